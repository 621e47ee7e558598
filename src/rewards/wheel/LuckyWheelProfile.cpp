/*
 * Loads the wheel's record from its saved JSON, changes a copy and writes the whole record back,
 * so two copies held at once would overwrite each other's changes.
 */
#include "rewards/wheel/LuckyWheelProfile.h"

#include "core/save/SaveSystem.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "services/clock/IndependentClock.h"

#include <algorithm>

LuckyWheel LuckyWheelProfile::GetLuckyWheelData()
{
    LuckyWheel luckyWheel = Json::Parse<LuckyWheel>(SaveSystem::GetString(SpinWheelData)).value_or(LuckyWheel{});
    // The clamp keeps later arithmetic in range: a saved 0 becomes 1, so no price is negative.
    luckyWheel.currentOrder = std::clamp(luckyWheel.currentOrder, 1, SpinsInACycle);
    return luckyWheel;
}

void LuckyWheelProfile::SaveLuckyWheel(const LuckyWheel& luckyWheel)
{
    SaveSystem::SetString(SpinWheelData, Json::Write(luckyWheel), true, true);
}

void LuckyWheelProfile::ResetLuckWheel()
{
    // Starting from the saved record keeps havePayment, so a paid spin outlives the end of its
    // cycle.
    LuckyWheel luckyWheel = GetLuckyWheelData();
    luckyWheel.currentOrder = 1;
    luckyWheel.nextOpenTime.clear();
    SaveLuckyWheel(luckyWheel);
}

void LuckyWheelProfile::IncreaseLuckyWheelOrder()
{
    LuckyWheel luckyWheel = GetLuckyWheelData();
    if (luckyWheel.currentOrder == 1)
        luckyWheel.nextOpenTime = IndependentClock::Now().AddDays(1).ToString();
    // Order 3 gives 4, and 12 gives 12 % 12 + 1 = 1.
    luckyWheel.currentOrder = luckyWheel.currentOrder % SpinsInACycle + 1;
    SaveLuckyWheel(luckyWheel);
}

int LuckyWheelProfile::GetDiamondAmount()
{
    return DiamondsPerSpin * GetLuckyWheelData().currentOrder - DiamondsPerSpin;
}

bool LuckyWheelProfile::IsClaimable()
{
    const auto end = DateTime::TryParse(GetLuckyWheelData().nextOpenTime);
    return !end || IndependentClock::Now() >= *end;
}
