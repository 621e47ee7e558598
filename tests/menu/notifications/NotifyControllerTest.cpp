/*
 * Checks which messages NotifyController queues, in what order, and when it holds one back. The
 * queue and its flags are static, so a helper clears them and runs InitCurrentMessages to stand
 * for the first menu of a new run. Tests write profile values or raw preference keys, call that
 * helper, and compare the queue by the dynamic type of its messages. Several tests step through
 * growing progress, so the values stored by earlier steps still count in later ones.
 */
#include "menu/notifications/NotifyController.h"

#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "menu/notifications/FrameRateMessageEventView.h"
#include "menu/notifications/ProfileMessages.h"
#include "menu/notifications/ShopMessages.h"
#include "menu/notifications/WelcomeMessages.h"
#include "rewards/chests/LootOpenedMessage.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/timed/WatchAndWinProfile.h"
#include "shop/ShopProfile.h"
#include "shop/VipSubscriptionController.h"

using namespace testing;

namespace {

// Matches a queued pointer by the kind it points to. A failed cast gives null, which the default
// NotNull rejects; another matcher can look into the message, as is done for raceCount.
template <class Kind>
auto Is(Matcher<const Kind*> content = NotNull())
{
    return Pointer(WhenDynamicCastTo<const Kind*>(content));
}

std::vector<NotifyController::Message> QueuedByANewRun()
{
    // A racer past the first race has its first car; one without is offered the choice again.
    if (!Preferences::HasKey("s_14carCollected"))
        Store({{"s_14carId", "s_14"}, {"s_14carCollected", 1}});
    NotifyController::messages.clear();
    // InitCurrentMessages fills the queue once per run, so without this reset a second call in the
    // same test would add nothing.
    NotifyController::messagesInit = ShopProfile::messageGived = false;
    NotifyController::InitCurrentMessages();
    return NotifyController::messages;
}

} // namespace

TEST(NotifyController, CollectablesStayQueuedUntilRemoved)
{
    int wakes = 0;
    // Counts the wake-ups: of the three messages below only the one passed with true raises the
    // event.
    NotifyController::OnNotifyAdded.Add([&] { ++wakes; });
    NotifyController::PlayerProfileEventListener(std::make_shared<CoinMessage>(5), false);
    NotifyController::PlayerProfileEventListener(std::make_shared<RaceCompletedMessageEvent>(1), true);
    // Goes in at the front, so the star is listed before the coin that came earlier.
    NotifyController::PlayerProfileEventListenerAddFirst(std::make_shared<StarMessage>(1), false);
    EXPECT_EQ(wakes, 1);
    EXPECT_THAT(NotifyController::GetCollectableMessages(), ElementsAre(Is<StarMessage>(), Is<CoinMessage>()));

    // Only the collectables are removed; the race message has to remain.
    std::ranges::for_each(NotifyController::GetCollectableMessages(), NotifyController::RemoveInfoMessage);
    EXPECT_FALSE(NotifyController::IsHaveCollectable());
    EXPECT_THAT(NotifyController::messages, ElementsAre(Is<RaceCompletedMessageEvent>()));
}

TEST(NotifyController, TheFirstMenuOfARunQueuesWhatTheLastRunLeft)
{
    LootData chest;
    chest.lootId = "chest";
    chest.giftCoin = 40;
    LootProfile::SaveGiftLootToIndex(chest, false);
    PlayerProfile::SetMemoryCoin(500);
    PlayerProfile::SetMemoryCompletedRace(3);
    PlayerProfile::SetMissionXp(20);
    PlayerProfile::SetRaceCount(6);
    // The three prompts set from here on do not all lead to a message: the boss invitation for
    // "disbanded" has no place in the expected queue.
    PlayerProfile::SetShowSelectedFirstCar(true);
    PlayerProfile::SetShowRuzoveWelcomeMessage(true);
    PlayerProfile::SetShowBossInviteMessage("disbanded");
    NotifyController::messages.clear();

    NotifyController::InitCurrentMessages();
    // The second call must change nothing, or each message would stand in the queue twice.
    NotifyController::InitCurrentMessages();
    EXPECT_THAT(NotifyController::messages,
                ElementsAre(Is<FrameRateMessageEvent>(), Is<RuzoveWelcomeSpeechMessageEvent>(),
                            Is<SelectYourFirstCarMessageEvent>(), Is<EndGameRewardMessageEvent>(),
                            Is<RaceCompletedMessageEvent>(testing::Field(&RaceCompletedMessageEvent::raceCount, 3)),
                            Is<LootOpenedMessage>(), Is<WelcomeCarClaimMessageEvent>(), Is<LevelXpMessage>()));
    // The coins remembered from the last run move into the reward, and the memory is emptied so
    // that they are not paid again.
    EXPECT_EQ(PlayerProfile::GetEndGameRewardData().coinAmount, 500);
    EXPECT_EQ(PlayerProfile::MemoryCoin(), 0);
}

// The three first cars come back with the choice, as after the first race, to a player whose save lost them all.
TEST(NotifyController, APlayerWithoutACarChoosesTheFirstCarAgain)
{
    // Marks the frame rate question as already answered; otherwise it would stand in the queues
    // compared below.
    FrameRateMessageEventView::SetIsShowFrameRateMessage(true);
    PlayerProfile::SetRaceCount(2);
    // Storing 0 also creates the key, so the helper does not hand out the car.
    Store({{"s_14carId", "s_14"}, {"s_14carCollected", 0}});
    EXPECT_THAT(QueuedByANewRun(), IsEmpty()) << "no first car was ever chosen";
    // This key alone makes the difference: a first car was chosen once, yet none is owned now.
    Store({{"SelectedFirstCarId", 0.5f}});
    EXPECT_THAT(QueuedByANewRun(), ElementsAre(Is<SelectYourFirstCarMessageEvent>()));
    // The prompt flag is set again along with the message.
    EXPECT_TRUE(PlayerProfile::ShowSelectedFirstCar());

    Store({{"s_14carCollected", 1}});
    PlayerProfile::SetShowSelectedFirstCar(false);
    EXPECT_THAT(QueuedByANewRun(), IsEmpty());
}

TEST(NotifyController, TheStarterOfferGivesWayToTheWatchAndWinReminder)
{
    const auto queuedByANewRun = QueuedByANewRun;
    FrameRateMessageEventView::SetIsShowFrameRateMessage(true);
    AppPurchaseController::ShopPacks = {{"pack_1", "Starter"}};
    PlayerProfile::SetRaceCount(2);
    EXPECT_THAT(queuedByANewRun(), IsEmpty());
    // The offer starts with the third race; at 2 the queue was still empty.
    PlayerProfile::SetRaceCount(3);
    EXPECT_THAT(queuedByANewRun(), ElementsAre(Is<ShopCheapoppoutinityMessage>()));

    // Owning this car ends the starter offer, and the reminder takes its place.
    Store({{"s_30carCollected", 1}});
    EXPECT_THAT(queuedByANewRun(), ElementsAre(Is<WatchAndProfileRemiderMessageEvent>()));

    // Marks the reward of each slot as given, which leaves nothing to be reminded of.
    for (const std::string slot : {"0", "1", "2", "3"})
        Store({{slot + "GivenTimeWatchAndWinReward", 1}});
    Store({{"streetRegime_1_regime_trophy", 2000}, {"instantWelcomeGived", 1}});
    EXPECT_THAT(queuedByANewRun(), ElementsAre(Is<AppRateMessageEvent>()));
}

// The starter offer is queued before the membership's, and a member is reminded of watch-and-win without the starter
// car; the membership's own notices follow the starter offer.
TEST(NotifyController, AMemberIsRemindedOfWatchAndWinAfterTheStarterOffer)
{
    FrameRateMessageEventView::SetIsShowFrameRateMessage(true);
    AppPurchaseController::ShopPacks = {{"pack_1", "Starter"}};
    // The last key keeps the rating request out of the queue, so that the exact comparison below
    // holds.
    Store({{"streetRegime_1_regime_trophy", 450}, {"instantWelcomeGived", 1}, {"RatePopupShowed", 1}});
    PlayerProfile::SetRaceCount(3);
    VipSubscriptionController::CreateVipSubscriptionController();
    EXPECT_THAT(QueuedByANewRun(), ElementsAre(Is<ShopCheapoppoutinityMessage>(), Is<VipChanceMessageEvent>()));

    VipSubscriptionController::SetMembership(VipSubscriptionController::Membership::Renewing);
    // Contains is used because a member's queue may hold other notices too. The starter car is
    // still not owned here.
    EXPECT_THAT(QueuedByANewRun(), Contains(Is<WatchAndProfileRemiderMessageEvent>()));
}
