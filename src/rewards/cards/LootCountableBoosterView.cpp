/*
 * Shows a countable booster as a number of uses or as unlimited use with a time. The two
 * SetLootCountableBoosterView overloads fill in amount and picture, and the one taking a loot
 * entry adds the title. SetCountaBoosterTimingSet replaces the amount with the infinity sign and
 * starts CountDown, which writes two times and does not tick.
 */
#include "rewards/cards/LootCountableBoosterView.h"

#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/chests/LootData.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/clock/IndependentClock.h"

REFLECT(LootCountableBoosterView, FIELDS(collectedAmount, boosterName, boosterView, timeText, timingParent))

namespace {

/// The time left before the reward stands this long before it turns to the time after.
constexpr float BeforeSeconds = 2;
constexpr float PunchSize = 1.2f;
constexpr float PunchSeconds = 1.5f;
constexpr int PunchVibrato = 4;

} // namespace

void LootCountableBoosterView::OnWake()
{
    CollectAnimations(yoyoAnimation, animations, Hidden::Include);
}

void LootCountableBoosterView::SetLootCountableBoosterView(const BoosterPreset& boosterPreset, int, int countedAmount)
{
    collectedAmount->SetText("+ " + std::to_string(countedAmount));
    boosterView->SetSprite(boosterPreset.abilitySprite);
}

void LootCountableBoosterView::SetLootCountableBoosterView(const LootObject& lootObject, int)
{
    const auto preset = GameData::FindBooster(lootObject.collectableId);
    if (!preset)
        throw std::runtime_error("there is no booster " + lootObject.collectableId);
    SetLootCountableBoosterView(*preset, 0, lootObject.collectAmount);
    RequestBoosterTitle(preset->AbilityName, boosterName);
}

void LootCountableBoosterView::SetCountaBoosterTimingSet(const std::string& time, int givingMinute)
{
    collectedAmount->SetText("∞");
    timingParent->SetActive(true);
    StartRoutine(CountDown(time, givingMinute));
}

// The text is taken by value so that it outlives the caller's string. If it cannot be parsed, the
// routine ends and the time label keeps its old text.
Routine LootCountableBoosterView::CountDown(std::string time, int givingMinute)
{
    const auto end = DateTime::TryParse(time);
    if (!end)
        co_return;
    const DateTime now = IndependentClock::Now();
    // With the end 50 minutes away and 30 of them just given, the label shows 20 minutes first and
    // 50 afterwards. If nothing was left before the reward, the difference can fall below zero and
    // is shown as zero.
    TimeSpan before = (*end - TimeSpan::FromMinutes(givingMinute)) - now;
    if (before.Ticks() < 0)
        before = {};
    SetTimeSpanToText(timeText, before);
    co_await Seconds(BeforeSeconds);
    SetTimeSpanToText(timeText, *end - now);
    Tween::PunchScale(timeText, {PunchSize, PunchSize, PunchSize}, PunchSeconds, PunchVibrato, 1);
}

// Hours here exclude whole days: 26 hours read "1D 2H" and 90 minutes "1H 30M". Exactly one minute
// is not above the limit, so it reads "1M 0S".
std::string LootCountableBoosterView::TimeSpanText(TimeSpan timeSpan)
{
    if (timeSpan.Days() > 0)
        return fmt::format("{}D {}H", timeSpan.Days(), timeSpan.Hours());
    if (timeSpan.TotalMinutes() > 1)
        return fmt::format("{}H {}M", timeSpan.Hours(), timeSpan.Minutes());
    return fmt::format("{}M {}S", timeSpan.Minutes(), timeSpan.Seconds());
}

void LootCountableBoosterView::SetTimeSpanToText(const Ref<Label>& text, TimeSpan timeSpan)
{
    text->SetText(TimeSpanText(timeSpan));
}
