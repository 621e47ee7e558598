/*
 * Test shortcuts that put the profile into a wanted state without racing. Most of them write
 * waiting amounts, the "memory" values, rather than balances, so the menu's own collecting has
 * something to work on. Those that replace a waiting amount first drop a queued notice of the same
 * kind, and some then have the home card look at the queue again.
 */
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/TopHeader.h"
#include "menu/home/RegimeSelect.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ProfileMessages.h"
#include "rewards/chests/LootProfile.h"

#include <algorithm>

namespace {

constexpr int PendingCoinGift = 1000;
constexpr int CompletedRaces = 3;
/// The level-down button always lowers the street regime, whatever was raced last.
constexpr char StreetRegime[] = "streetRegime_1";

/// Takes the first queued notice of that kind out of the queue, if there is one.
template <class Kind>
void RemoveFirst()
{
    // The cast also matches kinds derived from Kind. At most one notice goes; a second of the same
    // kind would stay queued.
    auto& queue = NotifyController::messages;
    const auto found = std::ranges::find_if(
        queue, [](const NotifyController::Message& message) { return bool(std::dynamic_pointer_cast<Kind>(message)); });
    if (found != queue.end())
        queue.erase(found);
}

void EvaluatePlayButton()
{
    if (const Ref<RegimeSelect> carousel = Scenes::Find<RegimeSelect>())
        carousel->EvaluateAcceptButton();
}

} // namespace

void TopHeader::MakeFullGame()
{
    PlayerProfile::SetCoin(100000);
    PlayerProfile::SetDiamond(100000);
    // Each car is a copy, so the new amount counts only once it is saved. The cap depends on the
    // car's rarity, while boosters below share one cap.
    for (PlayerCarData car : GameData::AllPlayerCarData()) {
        car.carCollectedAmount = GameData::GetMaximumCollectableAmountOfCarCard(car.playerCarRaretiyValue());
        PlayerProfile::SavePlayerCarData(car, true);
    }
    for (PlayerBoosterData booster : GameData::AllPlayerAbilityDatas()) {
        booster.abilityCollected = GameData::GetBoosterMaximumCollectableCount();
        PlayerProfile::SavePlayerAbilityData(booster, true);
    }
    RegimeProfile::SetRegimeTrophy(GameData::StreetRegimeId, GameData::GetMaxTrophySum(), false);
}

void TopHeader::GiveStarLoot()
{
    LootProfile::AddStarLoot(targetLeagueLevel);
}

void TopHeader::OnPressedLevelUp()
{
    RemoveFirst<LevelXpMessage>();
    LevelXpMessage::adFirst = true;
    PlayerProfile::SetLastPlayedRegimeId(GameData::StreetRegimeId);
    PlayerProfile::SetMemoryXpOfRegime(GameData::StreetRegimeId, levelUpValue);
}

void TopHeader::OnPressedLevelDown()
{
    RemoveFirst<LevelXpMessage>();
    PlayerProfile::SetLastPlayedRegimeId(StreetRegime);
    PlayerProfile::SetMemoryXpOfRegime(StreetRegime, levelDownValue);
    EvaluatePlayButton();
}

void TopHeader::OnPressedCoin()
{
    RemoveFirst<CoinMessage>();
    // Adds to what already waits: two presses from zero leave 1000, then 2000.
    PlayerProfile::SetMemoryCoin(PlayerProfile::MemoryCoin() + PendingCoinGift);
    // Clears the mark that RegimeSelect sets when an ad has doubled the coins, since this gift is
    // not doubled.
    PlayerProfile::SetCoinDouble(false);
    EvaluatePlayButton();
}

void TopHeader::OnPressedStar()
{
    RemoveFirst<StarMessage>();
    PlayerProfile::SetMemoryStar(PlayerProfile::MemoryStar() + 1);
    EvaluatePlayButton();
}

void TopHeader::RaceCompleted()
{
    // Sets the count rather than adding to it, so pressing again still leaves 3.
    PlayerProfile::SetMemoryCompletedRace(CompletedRaces);
}

void TopHeader::OnPressedReset()
{
    PlayerProfile::ResetPlayerProfile();
}
