/*
 * Books a finished race. GiveRewards reads the selections in RaceSettings, works out coins and XP,
 * and passes them to the profile, the analytics, the tournament and the missions before it saves
 * the reward. Its last two steps may queue a car offer and the welcome chest; each leaves early
 * unless its conditions hold, and sets a shared flag once it has queued its message.
 */
#include "race/booking/RaceRewardBooking.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Collections.h"
#include "core/util/LogHelper.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "engine/base/Lists.h"
#include "events/tournaments/PlayfabTournamentsController.h"
#include "leagues/LeaguesProfile.h"
#include "leagues/ProgressRibbon.h"
#include "leagues/RegimeProfile.h"
#include "menu/home/RegimeSelect.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ProfileMessages.h"
#include "menu/notifications/RewardMessages.h"
#include "menu/notifications/ShopMessages.h"
#include "menu/notifications/WelcomeMessages.h"
#include "missions/menu/MissionController.h"
#include "online/analytics/AnalyticController.h"
#include "race/setup/RaceSettings.h"
#include "rewards/chests/LootProfile.h"
#include "shop/AppPurchaseController.h"

namespace {

constexpr int TutorialBoosterStock = 3;
constexpr int TutorialStars = 3;
constexpr int LastPodiumPlace = 3;

// The test is a dynamic_cast, so a message of a type derived from Kind counts too. An empty queue
// gives false.
template <class Kind>
bool IsQueued()
{
    return std::ranges::any_of(NotifyController::messages, [](const NotifyController::Message& message) {
        return bool(dynamic_cast<Kind*>(&*message));
    });
}

/// The XP message of an earlier race gives way to the one this booking queues.
void DropWaitingXpMessage()
{
    auto& queue = NotifyController::messages;
    const auto waiting = std::ranges::find_if(
        queue, [](const NotifyController::Message& message) { return bool(dynamic_cast<LevelXpMessage*>(&*message)); });
    if (waiting != queue.end())
        queue.erase(waiting);
}

bool HasWelcomeChest(const std::vector<LootData>& chests)
{
    return Lists::Contains(chests, ChestType::WelcomeChest, &LootData::ChestType);
}

} // namespace

// RaceSettings must already hold the regime, the league and the run with its player. The order
// matters: the tutorial fixes the result before coins and XP are worked out from it.
void RaceRewardBooking::GiveRewards(EndGameRewardData& rewards)
{
    LogHelper::LogDebug("Give Rewards Pressed");
    const RegimeSettings& regime = *RaceSettings::selectedRegime;
    const LeagueData& league = *RaceSettings::selectedLeague;
    RaceInfo& run = *RaceSettings::selectedLootInfo;
    Racer& player = *run.playerRace;
    const bool tutorial = RaceSettings::IsTutorial();
    AnalyticController& analytics = *AnalyticController::Instance();

    // Read before anything is booked, for the analytics event further down.
    const int level = RegimeProfile::GetRegimeTrophyLevel(RegimeProfile::GetRegimeData(regime.regimeId).regimeTrophy);
    // The tutorial counts as a first place with three stars, whatever happened on the track. The
    // place coins and the league win below follow from that, while its XP stays 0.
    if (tutorial) {
        PlayerProfile::SetPerfectLaunchBoosterCount(TutorialBoosterStock);
        PlayerProfile::SetInstantBoosterCount(TutorialBoosterStock);
        PlayerProfile::SetIsGameTutorialCompleted(true);
        player.resultPoll = 1;
        player.starCount = TutorialStars;
        analytics.FirstRaceTutorialEvent("Next");
        analytics.SendTutorialFinish("Race");
    }

    const int placeCoins = run.GetRaceCoin(player.resultPoll);
    const int xp = tutorial ? 0 : run.GetRaceXp(player, player.resultPoll, league.LeagueLevel);
    if (!tutorial)
        PlayfabTournamentsController::Instance()->SendScoreToTournament(xp);

    DropWaitingXpMessage();
    LevelXpMessage::adFirst = true;
    PlayerProfile::SetMemoryXpOfRegime(regime.regimeId, xp);
    analytics.SendGaineXp(xp);
    ProgressRibbon::plusXP = xp;

    rewards.starCount = tutorial ? TutorialStars : player.starCount;
    // Place coins of 100 and 20 from coinCross make 120; with a fee of 150 the real gain stored
    // below is -30.
    const int total = placeCoins + player.coinCross;
    // Added to what the caller has already put there, so booking the same object twice would count
    // the coins twice.
    rewards.coinAmount += total;

    PlayerProfile::SetCoinDouble(false);
    // Negative when the run paid less than its fee; that is what the offers read.
    PlayerProfile::SetRealGainAmountLastRace(total - league.leagueFee);
    PlayerProfile::SetBetAmountCompletedRaceBetAmount(league.leagueFee);
    // Only a run that paid nothing at all sets this offer; after any other run the stored one
    // stays.
    if (total == 0)
        PlayerProfile::SetOfferHalfCoinOfBetAmount(PlayerProfile::LastBetAmountOfRegimeCompletedRace() / 2);
    PlayerProfile::SetLastPlayedRegimeId(regime.regimeId);
    analytics.GAProgressionEventLevelCompleted(tutorial ? 0 : level, regime.regimeName, xp);

    if (!tutorial) {
        analytics.AddResultCoin(player.resultPoll, total);
        MissionController::Instance()->EvaluateMissions();
        PlayerProfile::SetMemoryCompletedRace(int(run.tracks.size()));
    }
    Leagues::SaveLastCompletedLeague(league.leagueId);

    const bool shortOfBoosters =
        PlayerProfile::PerfectLaunchBoosterCount() == 0 || PlayerProfile::InstantBoosterCount() == 0;
    // Fourth place with one booster at 0 and the other at 5 qualifies, given the level; third
    // place does not.
    if (player.resultPoll > LastPodiumPlace && RegimeProfile::PlayerLevel() >= InstantBoosterOfferLevel && !tutorial &&
        shortOfBoosters)
        NotifyController::Append<ShopInstantBoosterMessageEvent>();
    if (player.resultPoll == 1)
        LeaguesProfile::SaveLeagueWinResult(league.leagueId, 1);
    analytics.OverAllResult(league.LeagueName, player.resultPoll);

    PlayerProfile::SaveEndGameRewardData(rewards);
    CreateCarShopEvent();
    QueueWelcomeChest();
}

std::vector<Pack> RaceRewardBooking::CarPacksForSale()
{
    return ExtensionMethods::ShakeElements(AppPurchaseController::GetAllNonPurchasedandPurchasableCarPack());
}

// Offers at most one car pack after a race that was not won. The car must be one the player has no
// cards of, and must suit the league just raced.
void RaceRewardBooking::CreateCarShopEvent()
{
    // A reference to the message class's own flag, so setting it below also stops the offer after
    // later races.
    auto& offered = GetCarFromShopMessageEvent::isShowedGetCarFromShopPackMessageEvent;
    const Racer& player = *RaceSettings::selectedLootInfo->playerRace;
    if (player.resultPoll < 2 || PlayerProfile::GetPlayerLevel() < CarPackOfferLevel || offered)
        return;

    const auto& leagueTypes = RaceSettings::selectedLeague->leagueCarTypes;
    for (const Pack& pack : CarPacksForSale()) {
        for (const auto& cards : pack.shopcarPacks) {
            const auto car = PlayerProfile::GetPlayerCarData(cards.key);
            // Skips a car that the profile does not know or that the player has already collected.
            if (!car || car->carCollectedAmount != 0)
                continue;
            const auto types = car->CarTypes();
            // One type in common with the league is enough.
            if (std::ranges::none_of(types, [&](CarType type) { return Lists::Contains(leagueTypes, type); }))
                continue;
            // Set only when a fitting car is found, so a race without one leaves the offer open
            // for the next.
            offered = true;
            auto offer = std::make_shared<GetCarFromShopMessageEvent>();
            offer->packId = pack.packid;
            NotifyController::PlayerProfileEventListener(std::move(offer), true);
            return;
        }
    }
}

// Queues the chest only if there is no sign of it yet: not given, not waiting as a message, not in
// a slot or among the other loots, and none of its car collected.
void RaceRewardBooking::QueueWelcomeChest()
{
    if (PlayerProfile::WelcomeChestGived() || RegimeSelect::welcomeMessageAdded)
        return;
    if (IsQueued<WelcomeChestMessageEvent>() || IsQueued<WelcomeCarClaimMessageEvent>())
        return;
    const std::vector<StarLoot> slots = LootProfile::GetAllStarLoot();
    std::vector<LootData> slotChests;
    std::ranges::transform(slots, std::back_inserter(slotChests), &StarLoot::lootData);
    if (HasWelcomeChest(slotChests) || HasWelcomeChest(LootProfile::GetAllLoots()))
        return;
    const auto car = PlayerProfile::GetPlayerCarData(LootProfile::WelcomeChestCarId);
    if (car && car->carCollectedAmount > 0)
        return;
    // With every slot taken there is no room for the chest. The flag stays unset, so a later
    // booking can try again.
    if (int(slots.size()) >= LootProfile::SlotCount)
        return;
    NotifyController::PutInFront<WelcomeChestMessageEvent>();
    RegimeSelect::welcomeMessageAdded = true;
}
