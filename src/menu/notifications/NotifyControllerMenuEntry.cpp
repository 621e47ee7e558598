/*
 * Fills the notification queue when the menu starts, from what the profile and the other stores
 * have kept. InitCurrentMessages runs the steps below once in a run, and their order shapes the
 * queue: most steps append, while some put their message in front and so overtake what earlier
 * steps queued. The frame-rate choice comes last and goes in front, ahead of everything already
 * there. The steps mostly read stored values and leave them in place, so a notice that was not
 * dealt with can be queued again in the next run.
 */
#include "menu/notifications/NotifyController.h"

#include "core/profile/PlayerProfile.h"
#include "core/save/SaveSystem.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "engine/base/Lists.h"
#include "engine/storage/Preferences.h"
#include "events/remote/EventRemoteController.h"
#include "leagues/ProgressRibbon.h"
#include "leagues/RegimeProfile.h"
#include "menu/home/RegimeSelect.h"
#include "menu/notifications/FrameRateMessageEventView.h"
#include "menu/notifications/ProfileMessages.h"
#include "menu/notifications/WelcomeMessages.h"
#include "online/login/PlayFabLoginController.h"
#include "rewards/chests/LootOpenedMessage.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/timed/WatchAndWinProfile.h"
#include "shop/ShopProfile.h"
#include "shop/VipSubscriptionController.h"
#include "shop/offers/LimitedTimeOfferPopup.h"

namespace {

constexpr int RacesBeforeWatchAndWin = 2;
constexpr int RacesBeforeWelcomeCar = 6;
constexpr int InstantBoosterLevel = 3;

// Set by the membership check's completion: a member is reminded of watch-and-win without the starter car.
bool showWatchAndWin = false;

void AllowWatchAndWinForMembers()
{
    if (VipSubscriptionController::isVip)
        showWatchAndWin = true;
}

void QueueOffers()
{
    ShopProfile::SendStartPackNotify();
    // Assigned before the membership check starts, so that a completion that sets the flag to true
    // is not overwritten here.
    showWatchAndWin = ShopProfile::OwnsStarterCar();
    VipSubscriptionController::StartSubscriptionEvents(&AllowWatchAndWinForMembers);
    ShopProfile::SendRateUsPopup();
    // The race limit is inclusive: the reminder can come from the second race on.
    if (showWatchAndWin && WatchAndWinProfile::IsClaimable() && PlayerProfile::RaceCount() >= RacesBeforeWatchAndWin)
        NotifyController::Append<WatchAndProfileRemiderMessageEvent>();
}

void QueueBossInvitation()
{
    const Leagues::List leagues = GameData::GetLeagues()->BossLeagues();
    // Looks for the league by the id kept in the profile. An id that matches no boss league queues
    // nothing.
    const auto league = std::ranges::find(leagues, PlayerProfile::ShowBossInviteMessage(), &LeagueData::leagueId);
    if (league != leagues.end())
        NotifyController::Append<BossRaceInviteMessageEvent>(*league);
}

void QueueRewards()
{
    if (const int races = PlayerProfile::MemoryCompletedRace(); races > 0)
        NotifyController::Append<RaceCompletedMessageEvent>(races);
    // Each unopened chest gets its own message, so three chests make three notices.
    for (const LootData& chest : LootProfile::GetAllLoots())
        NotifyController::Append<LootOpenedMessage>(chest);
    // Stars won before a restart still fly in.
    const bool starsQueued = std::ranges::any_of(NotifyController::messages, [](const NotifyController::Message& m) {
        return dynamic_cast<const StarMessage*>(m.get()) != nullptr;
    });
    // The queue may already hold a star notice when this runs, and a second one would announce the
    // same stars twice.
    if (const int stars = PlayerProfile::MemoryStar(); stars > 0 && !starsQueued)
        NotifyController::Append<StarMessage>(stars);

    EndGameRewardData rewards = PlayerProfile::GetEndGameRewardData();
    if (const int coins = PlayerProfile::MemoryCoin(); coins > 0) {
        PlayerProfile::SetMemoryCoin(0);
        // Coins put aside for the menu join the race rewards in one record: 200 owed and 50 put
        // aside become 250 in a single pay-out. The put-aside amount is set to 0 so that a later
        // run does not add it again.
        rewards.coinAmount = MathExtentions::SaturatingAdd(rewards.coinAmount, coins);
        PlayerProfile::SaveEndGameRewardDataWithNoEvent(rewards);
    }
    if (const int refund = PlayerProfile::OfferHalfCoinOfBetAmount(); refund > 0)
        NotifyController::Append<GetHalfOfBetCoinAmountMessage>(refund);
    // Tests the merged record, so put-aside coins alone are enough for a pay-out notice.
    if (PlayerProfile::HaveReward(rewards))
        NotifyController::PutInFront<EndGameRewardMessageEvent>(rewards);
}

// Due from the sixth race on, while the welcome chest has neither been given nor lies unopened,
// and the car it holds is known and not yet collected.
bool IsWelcomeCarDue()
{
    if (PlayerProfile::RaceCount() < RacesBeforeWelcomeCar || PlayerProfile::WelcomeChestGived())
        return false;

    std::vector<LootData> unopened = LootProfile::GetAllLoots();
    // Star chests are kept in a list of their own; their loot is added so that one search covers
    // both.
    std::ranges::transform(LootProfile::GetAllStarLoot(), std::back_inserter(unopened), &StarLoot::lootData);
    const auto car = PlayerProfile::GetPlayerCarData(LootProfile::WelcomeChestCarId);
    return !Lists::Contains(unopened, ChestType::WelcomeChest, &LootData::ChestType) && car && !car->isCollected();
}

/// The profile's record of the first car chosen: its key stays whatever its id has become.
constexpr char ChosenFirstCarKey[] = "SelectedFirstCarId";

bool OwnsACar()
{
    return std::ranges::any_of(GameData::AllPlayerCarData(), &PlayerCarData::isCollected);
}

void QueueWelcomes()
{
    // A player who chose a first car always has a car: one whose cars were all lost to a damaged save chooses again,
    // as after the first race, and the choice gives back the three first cars.
    if (!PlayerProfile::ShowSelectedFirstCar() && Preferences::HasKey(ChosenFirstCarKey) && !OwnsACar())
        PlayerProfile::SetShowSelectedFirstCar(true);
    // Each of these goes to the very front, so the later one is seen first: the welcome speech
    // comes before the choice of a car, and both come before the pay-out that QueueRewards put in
    // front.
    if (PlayerProfile::ShowSelectedFirstCar())
        NotifyController::PutInFront<SelectYourFirstCarMessageEvent>();
    if (PlayerProfile::ShowRuzoveWelcomeMessage())
        NotifyController::PutInFront<RuzoveWelcomeSpeechMessageEvent>();
    if (IsWelcomeCarDue()) {
        NotifyController::Append<WelcomeCarClaimMessageEvent>();
        RegimeSelect::welcomeMessageAdded = true;
    }
    if (PlayerProfile::RaceCount() > 0 && RegimeProfile::PlayerLevel() >= InstantBoosterLevel &&
        !PlayerProfile::InstantWelcome())
        NotifyController::Append<InstantWelcomeMessageEvent>();
}

void QueueFeedbackReply()
{
    const std::string& id = PlayFabLoginController::UniqePlayfabId;
    const auto& replies = NotifyController::feedbackReplyDatas;
    // Takes the first reply addressed to this player; further ones are not looked at in this run.
    const auto reply = std::ranges::find(replies, id, &FeedbackReplyData::playfabID);
    // The reply's view stores this key once it has been read.
    if (reply != replies.end() && !SaveSystem::HasKey(id + std::to_string(reply->replyNumber)))
        NotifyController::Append<FeedbackReplyMessageEvent>();
}

void QueueTrophies()
{
    // Merged first, so that the amount read next includes the mission XP.
    PlayerProfile::MergeMissionXp();
    const auto [regimeId, xp] = PlayerProfile::GetMemoryXpOfRegime(GameData::StreetRegimeId);
    // Zero means nothing to tell, but a loss is told: -40 queues a notice and leaves the ribbon's
    // gain alone, while 40 does both.
    if (regimeId.empty() || xp == 0)
        return;
    LevelXpMessage::adFirst = true;
    if (xp > 0)
        ProgressRibbon::plusXP = xp;
    NotifyController::Append<LevelXpMessage>(regimeId, xp);
}

void QueueFrameRateChoice()
{
    using View = FrameRateMessageEventView;
    // The flag is only raised when the choice is still open, and it keeps later menu starts in the
    // same run from queueing it twice.
    if (!View::IsShowFrameRateMessage() && !std::exchange(View::addedFrameRateMessage, true))
        NotifyController::PutInFront<FrameRateMessageEvent>();
}

} // namespace

void NotifyController::InitCurrentMessages()
{
    // The exchange raises the flag before any step runs, so a second call skips straight to the
    // frame-rate choice.
    if (!std::exchange(messagesInit, true)) {
        QueueOffers();
        QueueBossInvitation();
        QueueRewards();
        QueueWelcomes();
        QueueFeedbackReply();
        QueueTrophies();
        LimitedTimeOfferPopupManager::CheckLimitedTimeOfferPopups();
        EventRemoteController::EventStartedMessage();
    }
    QueueFrameRateChoice();
}
