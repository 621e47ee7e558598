/*
 * Checks what a VIP member is owed and when, how a non-member is offered the membership, and what
 * the daily claim pays. Time passes by advancing IndependentClock, and StartSubscriptionEvents
 * then queues the messages that are due. Membership, dates and queue are shared state: the dates
 * have to be stored before the clock moves, and the queue is emptied before a check whose messages
 * are counted.
 */
#include "core/profile/PlayerProfile.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ShopMessages.h"
#include "online/cloud/PlayfabCloudStorageController.h"
#include "rewards/chests/LootProfile.h"
#include "services/clock/IndependentClock.h"
#include "shop/AppPurchaseController.h"
#include "shop/VipSubscriptionController.h"
#include "shop/vip/VipPopups.h"
#include "support/Harness.h"
#include "support/LeagueMenu.h"

namespace {

using Membership = VipSubscriptionController::Membership;

/// A member since `start`, checked `days` later.
void CheckAfter(Membership membership, double days)
{
    // Read before the clock advances and stored twice, as the last daily reward and as the start
    // of the monthly cycle, so both count from the same moment.
    const std::string start = IndependentClock::Now().ToString();
    VipSubscriptionController::SetMembership(membership);
    PlayerProfile::SetLastVipDate(start);
    PlayerProfile::SetVipCycle(start);
    IndependentClock::Advance(TimeSpan::FromDays(days));
    NotifyController::messages.clear();
    VipSubscriptionController::StartSubscriptionEvents({});
}

TEST(VipMembership, PaysDailyAndMonthlyOnTheMinuteAndACancelledMemberOnlyDaily)
{
    struct Case {
        Membership membership;
        double days;
        int daily;
        int monthly;
    };
    // A day has 1440 minutes, so 1 - 1.0 / 1440 is a minute short of a day and nothing is due yet.
    // Missed days do not add up: after 65 of them one daily message is queued.
    const Case cases[] = {
        {Membership::Renewing, 1 - 1.0 / 1440, 0, 0},  {Membership::Renewing, 1, 1, 0},
        {Membership::Renewing, 30 - 1.0 / 1440, 1, 0}, {Membership::Renewing, 30, 1, 1},
        {Membership::CancelledRunning, 65, 1, 0},      {Membership::None, 65, 0, 0},
    };
    for (const Case& test : cases) {
        CheckAfter(test.membership, test.days);
        EXPECT_EQ(QueuedCount<GiveVipRewardMessageEvent>(), test.daily) << test.days;
        EXPECT_EQ(QueuedCount<GiveMonthlyVipMessageEvent>(), test.monthly) << test.days;
        // A cancelled member whose time still runs counts as VIP, though no monthly reward comes.
        EXPECT_EQ(VipSubscriptionController::Instance()->IsVip(), test.membership != Membership::None);
    }
}

TEST(VipMembership, AMonthMissedTwiceIsOfferedOneMonthAtATime)
{
    CheckAfter(Membership::Renewing, 65);
    // The monthly message is the last one queued. The cast gives null for any other type, which
    // the next line catches.
    const auto first = std::dynamic_pointer_cast<GiveMonthlyVipMessageEvent>(NotifyController::messages.back());
    ASSERT_TRUE(first);
    const DateTime start = *DateTime::TryParse(PlayerProfile::GetVipCycle());
    EXPECT_EQ(first->vipCycleNumber, start.AddDays(30).ToString());
    // Records the first month as taken. Of the 65 days 35 are left, still more than 30, so the
    // next check finds another month due.
    PlayerProfile::SetVipCycle(first->vipCycleNumber);
    NotifyController::messages.clear();
    VipSubscriptionController::StartSubscriptionEvents({});
    EXPECT_EQ(QueuedCount<GiveMonthlyVipMessageEvent>(), 1) << "the second month is due as well";
}

TEST(VipMembership, ANonMemberPastLevelTwoIsOfferedItOnceARun)
{
    Preferences::SetInt("streetRegime_1_regime_trophy", 0);
    // A new controller stands for a new run. Its first check finds the level too low and that
    // answer holds, so the rise to 2000 trophies changes nothing until the next controller.
    VipSubscriptionController::CreateVipSubscriptionController();
    VipSubscriptionController::StartSubscriptionEvents({});
    Preferences::SetInt("streetRegime_1_regime_trophy", 2000);
    VipSubscriptionController::StartSubscriptionEvents({});
    EXPECT_EQ(QueuedCount<VipChanceMessageEvent>(), 0) << "the first check of the run found level 2 or below";

    VipSubscriptionController::CreateVipSubscriptionController();
    RunFrames(1);
    VipSubscriptionController::StartSubscriptionEvents({});
    // The second check of the same run must not add another offer.
    VipSubscriptionController::StartSubscriptionEvents({});
    EXPECT_EQ(QueuedCount<VipChanceMessageEvent>(), 1);
}

TEST(VipMembership, TheDailyClaimPaysTheDiamondsAndTheChestsItShowedAndMovesTheDay)
{
    // The adjacent strings join into one JSON text, from which the pack's 30 diamonds and its
    // chests are read.
    PlayfabCloudStorageController::Instance()->catalogItems = std::vector<CatalogItem>{
        {"vip", "",
         R"({"ProductId":"vip_membership","Diamond":30,"ProductType":"Subscription",)"
         R"("Chests":[{"key":"Bronze","value":2}],"VipChests":[{"key":"Platinum","value":1}]})"}};
    AppPurchaseController::SetPackFromPlayfab();
    const Ref<Object> holder = Object::Create("Holder");
    const Ref<VIPShopPackRewardPopup> popup = holder->AddComponent<VIPShopPackRewardPopup>();
    // The popup is a bare component here, so its labels and image have to exist before
    // SetShopBundlePopup fills them.
    for (Ref<Label>* label : {&popup->bundleNameText, &popup->lootCountText, &popup->coinAmountText,
                              &popup->cardTypeText, &popup->guarentedCarAmount, &popup->diamondAmountText})
        *label = Object::Create("Label", holder)->AddComponent<Label>();
    popup->lootImage = Object::Create("Image", holder)->AddComponent<Image>();
    // A fixed date, so the stored day can be seen to come from the popup and not from the clock.
    popup->cycleDate = "2030-01-02 03:04:05";
    popup->SetShopBundlePopup(*AppPurchaseController::GetVIPPack());
    // A copy made before the claim, so the comparison holds whatever the claim does to the pack's
    // own list.
    const std::vector<LootData> shown = AppPurchaseController::GetVIPPack()->lootDatas;
    ASSERT_EQ(shown.size(), 2u);

    popup->GiveVipPack();
    EXPECT_EQ(PlayerProfile::Diamond(), 30);
    EXPECT_EQ(PlayerProfile::GetLastVipDate(), "2030-01-02 03:04:05");
    EXPECT_TRUE(PlayerProfile::NOADS());
    const std::vector<LootData> chests = LootProfile::GetAllLoots();
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(chests[0].lootCollectableCar.lootObjects, shown[0].lootCollectableCar.lootObjects)
        << "the chests shown are the chests given";
    EXPECT_EQ(chests[0].rewardType, "VIP");
    EXPECT_EQ(PlayerProfile::Coin(), 0) << "the daily reward shows coins but never gives them";
}

} // namespace
