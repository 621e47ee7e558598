/*
 * Drives the chest bar, its slot popup and the notice queue as a player would, by calling button
 * handlers and running frames. Fixture tests seed slots through stored preferences, call ShowBar,
 * tap, and read the result from the visible widgets, LootProfile's slots and queue, and
 * NotifyController's messages. Chests stored before ShowBar are simply there, while one added
 * later can fly in over several frames, so the order of those steps decides what a test covers.
 * The tests outside the fixture check the time and price arithmetic and the path to the shop in
 * the menu scene.
 */
#include "rewards/chests/LootTab.h"

#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/RewardMessages.h"
#include "menu/popups/ShortagePopups.h"
#include "online/SignIn.h"
#include "online/ads/AdvertisementController.h"
#include "race/flow/GameController.h"
#include "rewards/chests/ChestClock.h"
#include "rewards/chests/LootOpenedMessage.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/chests/LootTabSlot.h"
#include "rewards/chests/OpenStarLootPopup.h"
#include "services/ads/Ads.h"
#include "services/clock/IndependentClock.h"
#include "shop/ShopScreen.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::ElementsAre;

// The prices fit one diamond per started ten minutes: 2 hours 5 minutes is 12.5 blocks and costs
// 13. The text keeps the two largest units, so 2:59:30 loses its seconds.
TEST(ChestClock, TheTimeAndThePriceFallTogether)
{
    struct Case {
        TimeSpan left;
        const char* text;
        int price;
    };
    const auto at = [](int hours, int minutes, int seconds) {
        return TimeSpan::FromSeconds(hours * 3600 + minutes * 60 + seconds);
    };
    // A three-hour Bronze chest started at 12:00:00, seen at 12:00:30, 14:50:01 and 14:59:30.
    for (const Case& c :
         {Case{at(2, 59, 30), "2H:59M", 18}, Case{at(0, 9, 59), "9M:59S", 1}, Case{at(0, 0, 30), "30S", 1},
          Case{at(2, 5, 0), "2H:5M", 13}, Case{at(23, 55, 0), "23H:55M", 144}, Case{at(0, 5, 0), "5M:0S", 1}}) {
        EXPECT_EQ(ChestClock::RemainingText(c.left), c.text);
        EXPECT_EQ(ChestClock::RunningPrice(c.left), c.price) << c.text;
    }
    // 179 minutes is 17.9 blocks, which rounds up to the 18 of three full hours.
    EXPECT_EQ(ChestClock::RunningPrice(at(0, 179, 0)), 18) << "a Bronze chest's first minute costs its full price";
}

namespace {

class LootTabTest : public UiFixture {
protected:
    LootTabTest()
    {
        UseSmallBalance();
        // The message list is static, so without this it would carry over from the test before.
        NotifyController::messages.clear();
        Display::SetSize(720, 1280);
    }

    void ShowBar()
    {
        Show(R"(<Object id="bar" use="Menu/Chests/LootTab" anchor="center"/><Object use="Menu/NotifyPopup"/>)");
        bar = screen->GetComponentInChildren<LootTab>();
        popup = bar->OpenStarLootPopup;
        // The notice popup may be inactive at this point, and Hidden::Include lets the search find
        // it all the same.
        notices = screen->GetComponentInChildren<NotifyPopupController>(Hidden::Include);
    }
    /// Gives the welcome chest's notice its turn; true when the notices have all ended.
    bool WelcomeChestNoticeEnds() const
    {
        // Only one frame runs before the answer, so a popup that is still active then means the
        // notice is holding the queue.
        NotifyController::Append<WelcomeChestMessageEvent>();
        notices->GetObject()->SetActive(true);
        RunFrames(1);
        return !notices->GetObject()->IsActiveSelf();
    }
    // A chest can be stored while its slot's frame is still hidden during the flight, so both must
    // hold. The search goes by loot.index because the list has no entries for empty slots.
    bool HoldsWelcomeChest(int index) const
    {
        const bool stored = std::ranges::any_of(LootProfile::GetAllStarLoot(), [index](const StarLoot& loot) {
            return loot.index == index && loot.lootData.ChestType == ChestType::WelcomeChest;
        });
        return stored && bar->slots.at(size_t(index))->frame->IsActiveSelf();
    }

    /// `time` is "-" for a chest whose timer has not started.
    static void PutChest(int index, ChestType type, const std::string& time)
    {
        // The date key takes the end of the timer, not its start. Contents are stored along with
        // the slot, since a slot without them would be refilled under another id.
        const std::string slot = std::to_string(index);
        LootData chest{.ChestType = type, .chestType = EnumName(type), .lootId = "chest" + slot, .giftCoin = 50};
        LootProfile::SetStarLootData(index, chest);
        Store({{slot + "StarLoot", index}, {slot + "StarLootDate", time}});
    }
    static std::string In(TimeSpan span) { return (IndependentClock::Now() + span).ToString(); }

    void TapSlot(int index) const
    {
        bar->slots.at(size_t(index))->OnPressedLootSlotTab();
        RunFrames(1);
    }
    // Takes the parents into account, so a button inside a hidden layout counts as not shown.
    bool Shown(const Ref<Button>& button) const { return button->GetObject()->IsActiveInHierarchy(); }
    // Names come in the order of this list, not of the screen; the tests compare them with
    // ElementsAre, which minds the order.
    std::vector<std::string> ShownButtons() const
    {
        std::vector<std::string> names;
        for (const auto& [name, button] : {std::pair{"unlock", popup->unlockButton},
                                           {"ad", popup->watchAdButton},
                                           {"adNow", popup->openNowBronzeChest},
                                           {"diamond", popup->openWithDiamondButton},
                                           {"shop", popup->goShopButton},
                                           {"open", popup->openButton}})
            if (Shown(button))
                names.emplace_back(name);
        return names;
    }
    static std::vector<std::string> QueuedChests()
    {
        std::vector<std::string> ids;
        for (const LootData& chest : LootProfile::GetAllLoots())
            ids.push_back(chest.lootId + " " + chest.rewardType);
        return ids;
    }

    // These are set by ShowBar, so TapSlot, ShownButtons and the welcome chest helpers work only
    // after it.
    Ref<LootTab> bar;
    Ref<OpenStarLootPopup> popup;
    Ref<NotifyPopupController> notices;
};

} // namespace

// The four layouts of the popup, and which buttons each leaves to the player.
TEST_F(LootTabTest, ThePopupOffersWhatTheOtherSlotsAllow)
{
    // 100 diamonds cover the Gold chest's 72 (12 hours at six an hour), so the popup offers
    // payment and not the shop.
    PlayerProfile::SetDiamond(100);
    PutChest(0, ChestType::WelcomeChest, In(TimeSpan::FromHours(5)));
    PutChest(1, ChestType::Gold, "-");
    ShowBar();

    TapSlot(1);
    EXPECT_THAT(ShownButtons(), ElementsAre("unlock", "diamond")) << "the welcome chest's clock blocks nothing";
    EXPECT_EQ(popup->neededDiamondTextForOpenWitDiamondButtonText->Text(), "72");
    EXPECT_EQ(popup->reaminingTimeText->Text(), "12H");

    // Unlocking starts the 12 hours. Moments later the text drops to 11H:59M, but a begun ten
    // minutes still counts in full, so the price stays 72.
    popup->OnPressedUnlockButton();
    RunFrames(2);
    EXPECT_THAT(ShownButtons(), ElementsAre("ad", "diamond"));
    EXPECT_EQ(popup->reaminingTimeText->Text(), "11H:59M");
    EXPECT_EQ(popup->neededDiamondTextForOpenWitDiamondButtonText->Text(), "72");

    PutChest(2, ChestType::Bronze, "-");
    PutChest(3, ChestType::Platinum, "-");
    // 20 diamonds cover the Bronze chest's 18 but not the Platinum chest's 144, so the next two
    // taps lead to the diamond button and to the shop.
    PlayerProfile::SetDiamond(20);
    TapSlot(2);
    EXPECT_THAT(ShownButtons(), ElementsAre("adNow", "diamond")) << "a waiting Bronze chest opens for an ad";
    TapSlot(3);
    EXPECT_THAT(ShownButtons(), ElementsAre("shop")) << "the Gold chest's clock runs";
    EXPECT_EQ(popup->neededDiamondToOpenShopButtonText->Text(), "144");

    TapSlot(1);
    // The timer runs out while the popup is open, so its layout must change without another tap.
    IndependentClock::Advance(TimeSpan::FromHours(12));
    RunFrames(1);
    EXPECT_THAT(ShownButtons(), ElementsAre("open"));
    EXPECT_EQ(popup->reaminingTimeText->Text(), "00M:00S");
    TapSlot(3);
    EXPECT_THAT(ShownButtons(), ElementsAre("shop")) << "a run-out chest still blocks the others";
}

TEST_F(LootTabTest, OpeningMovesTheChestToTheQueueAndChargesOnce)
{
    LootProfile::SaveGiftLoot(LootData{.lootId = "older", .giftCoin = 5, .rewardType = "DAILY"}, false, false, false);
    PutChest(0, ChestType::Platinum, "-");
    PutChest(1, ChestType::Bronze, In(-TimeSpan::FromMinutes(1)));
    PutChest(2, ChestType::Platinum, "-");
    ShowBar();

    PlayerProfile::SetDiamond(143);
    TapSlot(0);
    popup->OnPressedOpenWithDiamond();
    EXPECT_EQ(PlayerProfile::Diamond(), 143) << "one short";
    EXPECT_EQ(LootProfile::GetAllStarLoot().size(), 3u);

    // 150 less 144 leaves 6, which also shows that the refused attempt took nothing.
    PlayerProfile::SetDiamond(150);
    popup->OnPressedOpenWithDiamond();
    EXPECT_EQ(PlayerProfile::Diamond(), 6);
    EXPECT_FALSE(popup->GetObject()->IsActiveSelf());

    TapSlot(1);
    EXPECT_FALSE(popup->GetObject()->IsActiveSelf()) << "a run-out chest opens at a tap";
    EXPECT_THAT(QueuedChests(), ElementsAre("older DAILY", "chest0 STAR CHEST", "chest1 STAR CHEST"));
    // This local list hides the fixture's notices member. Its order differs from the stored queue:
    // chest0 is announced before older, though it is queued behind it.
    std::vector<std::string> notices;
    for (const auto& message : NotifyController::messages)
        if (const auto* chest = dynamic_cast<const LootOpenedMessage*>(message.get()))
            notices.push_back(chest->lootData.lootId);
    EXPECT_THAT(notices, ElementsAre("chest0", "older", "chest1")) << "the bought chest shows first";
    EXPECT_EQ(LootProfile::GetAllStarLoot().size(), 1u);
    EXPECT_EQ(PlayerProfile::Diamond(), 6);
}

TEST_F(LootTabTest, AnAdTakesThreeHoursOffOrOpensTheChest)
{
    GameController::haveInternet = true;
    std::function<void(bool)> closeAd;
    // Keeps the close callback instead of calling it, and returns true because the stored function
    // is not empty. The ad thus stays open until the test closes it.
    Ads::SetPresenter([&](bool, std::function<void(bool)> closed) { return bool(closeAd = closed); });
    const Ref<AdvertisementController> ads = AdvertisementController::Instance();
    PutChest(0, ChestType::Silver, In(TimeSpan::FromHours(5)));
    PutChest(1, ChestType::Bronze, In(TimeSpan::FromHours(2)));
    ShowBar();
    ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedVideoAvailable(); }, 10));

    TapSlot(0);
    popup->OnPressedWathcAd();
    ASSERT_TRUE(RunUntil([&] { return bool(closeAd); }, 2));
    // The exchange empties closeAd before the callback runs, so the next wait on it can only be
    // met by a new ad.
    std::exchange(closeAd, nullptr)(true);
    RunFrames(2);
    EXPECT_TRUE(popup->GetObject()->IsActiveSelf());
    EXPECT_EQ(popup->reaminingTimeText->Text(), "1H:59M");

    ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedVideoAvailable(); }, 10));
    // Two hours are left here, less than the three an ad takes off, so the chest opens instead of
    // showing a shorter time.
    TapSlot(1);
    popup->OnPressedWathcAd();
    ASSERT_TRUE(RunUntil([&] { return bool(closeAd); }, 2));
    std::exchange(closeAd, nullptr)(true);
    RunFrames(2);
    EXPECT_FALSE(popup->GetObject()->IsActiveSelf());
    EXPECT_THAT(QueuedChests(), ElementsAre("chest1 STAR CHEST"));

    // From here on no ad is shown. Replacing the presenter also lets go of the lambda that refers
    // to the local closeAd.
    Ads::SetPresenter([](bool, std::function<void(bool)>) { return false; });
    GameController::haveInternet = false;
    NotifyController::messages.clear();
    TapSlot(0);
    popup->OnPressedWathcAd();
    ASSERT_EQ(NotifyController::messages.size(), 1u);
    const auto* notice = dynamic_cast<const NoAdMessage*>(NotifyController::messages[0].get());
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->dontPassNextMessage);
    EXPECT_EQ(popup->reaminingTimeText->Text(), "1H:59M");
}

TEST_F(LootTabTest, AChestWonWhileTheBarShowsFliesIntoTheLowestFreeSlot)
{
    PutChest(0, ChestType::Bronze, "-");
    PutChest(2, ChestType::TutorialChest, "-");
    ShowBar();
    ASSERT_EQ(NotifyController::messages.size(), 1u) << "the lesson's chest asks for its message";
    // Hiding and showing the screen brings the bar back with the tutorial chest still in its slot,
    // which must not queue a second message.
    screen->SetActive(false);
    screen->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(NotifyController::messages.size(), 1u) << "and only once while it waits";

    // Slots 0 and 2 are taken, so the chest goes to slot 1. During the flight that slot's frame
    // stays hidden and the button of slot 0 is locked; landing undoes both.
    LootProfile::AddStarLoot(1);
    RunFrames(2);
    const Ref<LootTabSlot> slot = bar->slots[1];
    EXPECT_FALSE(slot->frame->IsActiveSelf()) << "still in the air";
    EXPECT_FALSE(bar->slots[0]->lootButton->IsInteractable());
    ASSERT_TRUE(RunUntil([&] { return slot->frame->IsActiveSelf(); }, 3));
    EXPECT_TRUE(slot->lootAnimation->IsActiveSelf());
    EXPECT_TRUE(bar->slots[0]->lootButton->IsInteractable());
}

// The lesson's notice opens the slot that holds the lesson's chest, whichever it is.
TEST_F(LootTabTest, TheLessonOpensTheLessonsChest)
{
    // With a Gold chest in the lower slot, opening simply the first filled slot would fail the
    // test.
    PutChest(0, ChestType::Gold, "-");
    PutChest(2, ChestType::TutorialChest, "-");
    ShowBar();
    bar->OpenTutorialChestFreely();
    ASSERT_EQ(LootProfile::GetAllLoots().size(), 1u);
    EXPECT_EQ(LootProfile::GetAllLoots().front().lootId, "chest2");
    EXPECT_EQ(LootProfile::GetAllStarLoot().size(), 1u);
}

// The welcome chest's notice holds the queue while its chest flies in, and ends when it lands.
TEST_F(LootTabTest, TheWelcomeChestsNoticeWaitsForItsLanding)
{
    ShowBar();
    EXPECT_FALSE(WelcomeChestNoticeEnds());
    // On an empty bar the chest takes slot 0, and it must be visible there by the time the notice
    // is gone.
    ASSERT_TRUE(RunUntil([&] { return !notices->GetObject()->IsActiveSelf(); }, 5));
    EXPECT_TRUE(HoldsWelcomeChest(0));
}

// With nothing to fly in, the notice passes on at once: the bar is busy with another chest, or places the chest
// straight into its slot. The chest still reaches its slot.
TEST_F(LootTabTest, TheWelcomeChestsNoticeEndsWhenNothingFliesIn)
{
    PutChest(0, ChestType::Bronze, "-");
    ShowBar();
    // This chest keeps the bar busy on its way to slot 1, so the welcome chest has to wait its
    // turn and then takes slot 2.
    LootProfile::AddStarLoot(1);
    RunFrames(1);
    ASSERT_FALSE(bar->slots[1]->frame->IsActiveSelf()) << "the star chest is in the air";
    EXPECT_TRUE(WelcomeChestNoticeEnds()) << "while another chest flies";
    ASSERT_TRUE(RunUntil([&] { return HoldsWelcomeChest(2) && !bar->IsWelcomeChestInFlight(); }, 8))
        << "it flies in after the star chest";

    // Without this object there is nothing to fly, so the chest appears in slot 3, the last one
    // free, within a single frame. The wait above makes sure the earlier welcome chest has landed
    // first.
    bar->StarChest = {};
    EXPECT_TRUE(WelcomeChestNoticeEnds()) << "placed without a flight";
    EXPECT_TRUE(HoldsWelcomeChest(3));
}

// A welcome chest whose time has run out stays in its slot below the second level; from it on a tap opens it first.
TEST_F(LootTabTest, AWelcomeChestOpensFromTheSecondLevel)
{
    // The timer ended a minute ago, so the player's level is what holds the chest back at the
    // first tap.
    PutChest(0, ChestType::WelcomeChest, In(-TimeSpan::FromMinutes(1)));
    ShowBar();
    ASSERT_EQ(RegimeProfile::PlayerLevel(), 1);
    TapSlot(0);
    EXPECT_EQ(LootProfile::GetAllStarLoot().size(), 1u);
    EXPECT_TRUE(QueuedChests().empty());

    Store({{"streetRegime_1_regime_trophy", 100}});
    ASSERT_EQ(RegimeProfile::PlayerLevel(), 2);
    // The same tap now opens the chest, and it is queued as WELCOME CHEST, not as the STAR CHEST
    // used for the Platinum and Bronze slots.
    TapSlot(0);
    EXPECT_TRUE(LootProfile::GetAllStarLoot().empty());
    EXPECT_THAT(QueuedChests(), ElementsAre("chest0 WELCOME CHEST"));
}

// Short of a chest's diamonds, the slot popup's way to the shop ends at the diamond packs.
TEST(ChestSlotPopup, ShortOfDiamondsTheShopOpensAtTheDiamondPacks)
{
    // No fixture prepares this test, so it writes its own state: an unstarted Platinum chest with
    // contents, and 20 diamonds against a price of 144.
    Store({{"IsFirstOpenGame", "No"},
           {"isFramteRateMessageShow", 1},
           {"RACECOUNT", 2},
           {"RatePopupShowed", 1},
           {"Diamond", 20},
           {"0StarLoot", 0},
           {"0StarLootDate", "-"},
           {"0StarLootContentLootId", "gold"},
           {"0StarLootContentChestType", "Platinum"},
           {"0StarLootContentNewLootCoin", 40}});
    // The shop opens only to a signed-in player.
    SignIn();
    Scenes::LoadNow("MenuScene");
    RunSeconds(1);
    const Ref<LootTab> bar = Scenes::Find<LootTab>();
    ASSERT_TRUE(bar);
    const Ref<OpenStarLootPopup> popup = bar->OpenStarLootPopup;
    bar->slots.at(0)->OnPressedLootSlotTab();
    RunFrames(1);
    ASSERT_TRUE(popup->goShopButton->GetObject()->IsActiveInHierarchy()) << "144 diamonds are more than 20";

    popup->OnPressedGoToShop();
    RunFrames(1);
    // The shortage popup opens inside the slot popup, so it is looked up among that object's
    // children, before the shop button closes the slot popup.
    const Ref<NeedDiamondPopup> shortage = popup->GetObject()->GetComponentInChildren<NeedDiamondPopup>();
    ASSERT_TRUE(shortage);
    shortage->HandlePressedGoToShop();
    RunFrames(2);
    EXPECT_FALSE(popup->GetObject()->IsActiveSelf());
    const Ref<MenuController> menu = MenuController::Existing();
    EXPECT_EQ(menu->currentBaseScreen, Ref<BaseScreen>(menu->FindScreen<ShopScreen>()));
    // Reaching the shop screen is not enough; the static target section must also point at the
    // diamonds.
    EXPECT_EQ(ShopScreen::ShopTargetSection, ShopScreen::Section::DiamondSection);
}
