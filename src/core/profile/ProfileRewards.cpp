/*
 * Holds earnings in the save store until the menu has shown or paid them. A setter replaces the
 * waiting amount, it does not add to it, and most setters then queue a notification, so the amount
 * is already stored when the message goes out. Getters bound some amounts on reading and leave the
 * stored value alone. Mission XP takes a detour: it gathers under its own key until MergeMissionXp
 * moves it to the street regime. The end-of-race reward is a single JSON text, replaced whole by
 * each save.
 */
#include "core/profile/ProfileRewards.h"

#include "core/save/C.h"
#include "core/save/StoredValue.h"
#include "core/util/LogHelper.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "engine/base/Json.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ProfileMessages.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/chests/RaceChest.h"
#include "rewards/chests/StarChest.h"

namespace {

const StoredInt WaitingRaces{"MCompletedRace", Storage::Mirrored};
const StoredInt WaitingCoins{C::MCoin, Storage::Mirrored};
const StoredInt WaitingStars{C::MStar, Storage::Mirrored};
const StoredInt HalfFeeOffer{C::OfferHalfCoinOfBet};
const StoredInt WaitingMissionXp{"MissionXp"};
const StoredText EndGameRewards{ProfileRewards::EndGameRewardDataKey, Storage::Mirrored};
/// Stars beyond those that fill every chest slot earn nothing: more waiting can only be damage, and would keep the
/// menu flying stars for ever.
constexpr int MostWaitingStars = LootProfile::SlotCount * StarChest::StarsPerChest;

// One key for each regime: r1 gives r1_troph_xp_value_gained.
StoredInt WaitingXp(const std::string& regimeId)
{
    return {fmt::format("{0}_{1}", regimeId, C::TrophyXpValueVariable), Storage::Mirrored};
}

} // namespace

// A stored -2 reads as 0, and anything above the limit reads as the limit.
int ProfileRewards::MemoryCompletedRace()
{
    // One run waits to be counted at a time, and none is as long as a race chest's worth: more can only be damage,
    // which would otherwise grant chest after chest.
    return std::clamp(WaitingRaces.Get(), 0, RaceChest::RacesPerChest);
}

void ProfileRewards::SetMemoryCompletedRace(int value)
{
    // Stored before the checks below, so a run whose message is held back still waits to be
    // counted.
    WaitingRaces.Set(value);
    if (value <= 0 || RaceChest::DontSendNotification)
        return;
    // The flag only chooses the place in the queue: ahead of the waiting messages or behind them.
    if (RaceChest::AddFirstMessage)
        NotifyController::PutInFront<RaceCompletedMessageEvent>(value);
    else
        NotifyController::Append<RaceCompletedMessageEvent>(value);
}

// Only the top is bounded. A negative amount comes back as stored, and SetMemoryCoin announces any
// amount but 0.
int ProfileRewards::MemoryCoin()
{
    return std::min(WaitingCoins.Get(), MostStoredCount);
}

void ProfileRewards::SetMemoryCoin(int value)
{
    WaitingCoins.Set(value);
    if (value != 0)
        NotifyController::Append<CoinMessage>(value);
}

int ProfileRewards::MemoryStar()
{
    return std::clamp(WaitingStars.Get(), 0, MostWaitingStars);
}

void ProfileRewards::SetMemoryStar(int value)
{
    WaitingStars.Set(value);
    if (value != 0)
        NotifyController::Append<StarMessage>(value);
}

// Writes the same entry as SetMemoryStar, so MemoryStar returns these stars too; only the message
// is left out.
void ProfileRewards::MemoryStartWithNoMessage(int star)
{
    WaitingStars.Set(star);
}

int ProfileRewards::OfferHalfCoinOfBetAmount()
{
    return HalfFeeOffer.Get();
}

void ProfileRewards::SetOfferHalfCoinOfBetAmount(int value)
{
    HalfFeeOffer.Set(value);
    if (value > 0)
        NotifyController::Append<GetHalfOfBetCoinAmountMessage>(value);
}

// A stored 0 still returns the regime's id. It takes DeleteMemoryXp, not setting 0, to make the
// regime read as having none.
std::pair<std::string, int> ProfileRewards::GetMemoryXpOfRegime(const std::string& regimeId)
{
    const StoredInt xp = WaitingXp(regimeId);
    return {xp.Exists() ? regimeId : "", xp.Get()};
}

void ProfileRewards::SetMemoryXpOfRegime(const std::string& regimeId, int xpValue)
{
    WaitingXp(regimeId).Set(xpValue);
    if (xpValue != 0)
        NotifyController::Append<LevelXpMessage>(regimeId, xpValue);
}

void ProfileRewards::DeleteMemoryXp(const std::string& regimeId)
{
    WaitingXp(regimeId).Delete();
}

int ProfileRewards::MissionXp()
{
    return WaitingMissionXp.Get();
}

void ProfileRewards::SetMissionXp(int value)
{
    WaitingMissionXp.Set(value);
}

// Moves the XP once: 40 waiting for the street regime and 15 from missions become 55 and 0, and a
// second call stops at the check. That check also keeps an empty merge from creating the street
// entry, which would then read as present.
void ProfileRewards::MergeMissionXp()
{
    if (MissionXp() <= 0)
        return;
    // Written directly and not through SetMemoryXpOfRegime, which would queue a LevelXpMessage.
    const StoredInt streetXp = WaitingXp(GameData::StreetRegimeId);
    streetXp.Set(MathExtentions::SaturatingAdd(streetXp.Get(), MissionXp()));
    // Without this the next merge would add the same XP again.
    SetMissionXp(0);
}

// The data is saved even when it holds no reward, so it replaces whatever an earlier race left.
void ProfileRewards::SaveEndGameRewardData(const EndGameRewardData& endGameRewardData)
{
    SaveEndGameRewardDataWithNoEvent(endGameRewardData);
    if (HaveReward(endGameRewardData))
        NotifyController::PlayerProfileEventListener(std::make_shared<EndGameRewardMessageEvent>(endGameRewardData),
                                                     false);
    else
        LogHelper::LogDebug("No end game reward");
}

void ProfileRewards::SaveEndGameRewardDataWithNoEvent(const EndGameRewardData& endGameRewardData)
{
    EndGameRewards.Set(Json::Write(endGameRewardData));
}

// One positive amount or one non-empty list is enough. The amounts inside the lists are not looked
// at, and neither is noReward.
bool ProfileRewards::HaveReward(const EndGameRewardData& rewards)
{
    return rewards.coinAmount > 0 || rewards.diamondAmount > 0 || rewards.perfectLaunch > 0 ||
           rewards.instantBoosterAmount > 0 || rewards.starCount > 0 || !rewards.boosterGainedAmountsPairs.empty() ||
           !rewards.carGainedAmountsPairs.empty() || !rewards.countableBoosterGained.empty();
}

EndGameRewardData ProfileRewards::GetEndGameRewardData()
{
    // Three outcomes: empty text gives a default reward, text that does not parse gives one marked
    // noReward, and the rest comes back as saved.
    const std::string text = EndGameRewards.Get();
    EndGameRewardData owed = text.empty()
                                 ? EndGameRewardData{}
                                 : Json::Parse<EndGameRewardData>(text).value_or(EndGameRewardData{.noReward = true});
    // The same bound as in MemoryStar, since these stars come from the store as well.
    owed.starCount = std::clamp(owed.starCount, 0, MostWaitingStars);
    return owed;
}

void ProfileRewards::RemoveEndGameRewardData()
{
    EndGameRewards.Delete();
}
