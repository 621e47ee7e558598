/*
 * Exercises the menu's notification popup, the notices it opens, and several small popups that
 * work without it. For the queue, a test places the notice under test in front of a NextNotice and
 * reopens the popup; the NextNotice::opened count then tells whether the first notice passed on or
 * held the queue. The other tests show their own screen and press its buttons. Queue, counter and
 * profile are static state, so a test sets what it depends on before opening anything.
 */
#include "core/profile/PlayerProfile.h"
#include "core/settings/SettingsProfile.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "leagues/LevelMessages.h"
#include "menu/home/RegimeSelect.h"
#include "menu/notifications/FrameRateMessageEventView.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ProfileMessages.h"
#include "menu/notifications/TextMessageBox.h"
#include "menu/popups/CoinLeaderBoardResultPopup.h"
#include "menu/popups/CoinSwapPopup.h"
#include "menu/popups/CollectablesView.h"
#include "menu/popups/NeedInternetConnectionForLogin.h"
#include "menu/popups/ShortagePopups.h"
#include "menu/popups/SmallViews.h"
#include "menu/tooltips/SlideInfoText.h"
#include "shop/ShopProfile.h"
#include "support/LeagueMenu.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class MenuPopups : public UiFixture {
protected:
    // The queue and the counter outlive a single test, so leftovers from an earlier one are
    // cleared before the screen is built.
    MenuPopups()
    {
        NotifyController::messages.clear();
        NextNotice::opened = 0;
    }

    /// The notification popup over the play tab's panel. A test shows one screen only.
    void ShowPopup()
    {
        Show(R"(<Object name="Panel"><Object id="play" name="PlayButton"/></Object>
                <Object use="Menu/NotifyPopup"><NotifyPopupController playButton="#play"/></Object>)");
        // The search includes hidden objects because the popup may be inactive until there is
        // something to show.
        popup = screen->GetComponentInChildren<NotifyPopupController>(Hidden::Include);
    }

    /// Opens the popup on these notifications.
    void Notify(std::vector<std::shared_ptr<MessageEvent>> queue) const
    {
        // The queue must be in place before activation, since the popup takes its notices when it
        // is switched on. Switching it off first makes the call work even when the popup is still
        // open from an earlier notice.
        NotifyController::messages = std::move(queue);
        popup->SetActive(false);
        popup->SetActive(true);
        RunSeconds(0.5f);
    }
    // The first check keeps a missing object from being dereferenced. The second looks at the
    // whole parent chain, so a view that is active itself inside a hidden popup does not count as
    // shown.
    bool Shows(std::string_view name) const { return Named(name) && Named(name)->IsActiveInHierarchy(); }
    bool PopupShown() const { return popup->GetObject()->IsActiveSelf(); }

    Ref<NotifyPopupController> popup;
};

} // namespace

TEST_F(MenuPopups, TheRatingRequestWaitsForARaceAndEndsOnceRated)
{
    ShowPopup();
    struct Case {
        std::string name;
        int races;
        bool rated;
        bool expectPopup;
        bool expectAsked;
    };
    // Without a race the request is skipped and not marked as asked, so it can come again. Once
    // rated it is skipped too, but it is still marked as asked and the play button flag is still
    // set.
    for (const Case& test : std::vector<Case>{{"before the first race", 0, false, false, false},
                                              {"after a race", 1, false, true, true},
                                              {"once rated", 3, true, false, true}}) {
        PlayerProfile::SetRaceCount(test.races);
        PlayerProfile::SetIsAndroidAppRated(test.rated);
        PlayerProfile::SetIsShowedAppRateMessageEvent(false);
        // Both flags are reset for each case, or a true left by the case before would pass as this
        // one's result.
        RegimeSelect::playButtonPressedAfter = false;
        Notify({std::make_shared<AppRateMessageEvent>(), std::make_shared<NextNotice>()});
        EXPECT_EQ(Shows("AndroidRateUsPopup"), test.expectPopup) << test.name;
        EXPECT_EQ(NextNotice::opened, test.expectPopup ? 0 : 1) << test.name;
        EXPECT_EQ(PlayerProfile::IsShowedAppRateMessageEvent(), test.expectAsked) << test.name;
        EXPECT_EQ(RegimeSelect::playButtonPressedAfter, test.expectAsked) << test.name;
        // The request is left unanswered, so its view is removed by hand; otherwise the next case
        // would find it by name. The frame run afterwards lets the destruction finish.
        if (const auto view = Named("AndroidRateUsPopup"))
            Destroy(view);
        popup->SetActive(false);
        RunFrames(1);
        NextNotice::opened = 0;
    }
}

TEST_F(MenuPopups, LaterAndRatePassOnAndOnlyRatingIsKept)
{
    ShowPopup();
    PlayerProfile::SetRaceCount(5);
    // The counter is not reset between the three rounds, so the expected values 1, 2 and 3 each
    // stand for one more notice passed on.
    Notify({std::make_shared<AppRateMessageEvent>(), std::make_shared<NextNotice>()});
    Tap("RateLater");
    EXPECT_EQ(NextNotice::opened, 1);
    EXPECT_FALSE(PlayerProfile::IsAndroidAppRated());

    Notify({std::make_shared<AppRateMessageEvent>(), std::make_shared<NextNotice>()});
    Tap("RateNow");
    EXPECT_EQ(NextNotice::opened, 2);
    EXPECT_TRUE(PlayerProfile::IsAndroidAppRated());
    RunFrames(1);
    EXPECT_FALSE(Named("AndroidRateUsPopup"));

    // The stored rating alone now skips the request, so NextNotice opens without a tap.
    Notify({std::make_shared<AppRateMessageEvent>(), std::make_shared<NextNotice>()});
    EXPECT_FALSE(Shows("AndroidRateUsPopup"));
    EXPECT_EQ(NextNotice::opened, 3);
}

TEST_F(MenuPopups, OnlyClosingTheUpdateNoticePassesOn)
{
    ShowPopup();
    Notify({std::make_shared<NewUpdateAvailableMessageEvent>(), std::make_shared<NextNotice>()});
    ASSERT_TRUE(Shows("NewUpdateAvailablePopup"));
    EXPECT_FLOAT_EQ(Named("NewUpdateAvailablePopup")->LocalScale().x, 0.6f);
    // Choosing to update leaves the notice up and the queue waiting; the Escape key below is what
    // closes it and lets the next notice open.
    Tap("UpdateNow");
    EXPECT_TRUE(Shows("NewUpdateAvailablePopup"));
    EXPECT_EQ(NextNotice::opened, 0);
    Press(Key::Escape);
    EXPECT_EQ(NextNotice::opened, 1);
    RunFrames(1);
    EXPECT_FALSE(Named("NewUpdateAvailablePopup"));
}

TEST_F(MenuPopups, ALevelNoticeNamesItsWayAndPassesOn)
{
    ShowPopup();
    // The second constructor argument picks the header: false gives the congratulation and true
    // the "TOO BAD !" text, while the message itself is shown unchanged. The count reaches 2 in
    // the second round because it carries over from the first.
    for (const bool down : {false, true}) {
        Notify({std::make_shared<LevelUpMessage>("Level 4", down), std::make_shared<NextNotice>()});
        const auto box = screen->GetComponentInChildren<TextMessageBox>();
        EXPECT_EQ(box->headerText->Text(), down ? "TOO BAD !" : "CONGRATULATIONS !");
        EXPECT_EQ(box->messageText->Text(), "Level 4");
        Tap("TextMessageOk");
        EXPECT_EQ(NextNotice::opened, down ? 2 : 1);
    }
}

TEST_F(MenuPopups, ANoAdBoxThatHoldsTheQueueClosesThePopupAndGivesBackThePlayButton)
{
    ShowPopup();
    for (const bool hold : {false, true}) {
        NextNotice::opened = 0;
        const auto noAd = std::make_shared<NoAdMessage>();
        // With the hold set, confirming the box closes the whole popup, brings the play button's
        // panel back and leaves one notice in the queue. Without it, NextNotice opens, the queue
        // is empty and the panel stays hidden behind the popup.
        noAd->dontPassNextMessage = hold;
        Notify({noAd, std::make_shared<NextNotice>()});
        EXPECT_FALSE(Named("Panel")->IsActiveSelf());
        Tap("NoAdOk");
        EXPECT_EQ(NextNotice::opened, hold ? 0 : 1) << hold;
        EXPECT_EQ(PopupShown(), !hold) << hold;
        EXPECT_EQ(Named("Panel")->IsActiveSelf(), hold) << hold;
        EXPECT_EQ(NotifyController::messages.size(), hold ? 1u : 0u) << hold;
        // Closes the popup that the first round leaves open, so the second round starts from the
        // same state.
        popup->SetActive(false);
    }
}

TEST_F(MenuPopups, TheFrameRateChoiceIsKeptAndMarked)
{
    ShowPopup();
    // Stored before the view opens, because the marked button and the battery picture are first
    // drawn from this setting.
    SettingsProfile::SetIs30Fps(true);
    Notify({std::make_shared<FrameRateMessageEvent>(), std::make_shared<NextNotice>()});
    EXPECT_TRUE(FrameRateMessageEventView::IsShowFrameRateMessage());
    const auto view = screen->GetComponentInChildren<FrameRateMessageEventView>();
    // The chosen rate carries the selected colour and the other stays white. The battery is green
    // at 30 frames and red at 60, and must change with the tap and not just at the next opening.
    EXPECT_EQ(view->fps30Button->GetColor(), view->buttonSelectedColor);
    EXPECT_EQ(view->fps60Button->GetColor(), Colors::White);
    EXPECT_EQ(view->batteryImage->GetSprite(), view->greenBattery);

    Tap("Fps60");
    EXPECT_FALSE(SettingsProfile::Is30Fps());
    EXPECT_EQ(view->fps60Button->GetColor(), view->buttonSelectedColor);
    EXPECT_EQ(view->batteryImage->GetSprite(), view->redBattery);
    Tap("Fps30");
    EXPECT_TRUE(SettingsProfile::Is30Fps());

    Tap("FrameRateDone");
    EXPECT_EQ(NextNotice::opened, 1);
    RunFrames(1);
    // This view is hidden and kept when done, unlike the update notice, which no longer exists a
    // frame after closing.
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->GetObject()->IsActiveSelf());
}

TEST_F(MenuPopups, TheSwapNeedsAThousandCoinsAndShowsAgainAfterClosing)
{
    Show(R"(<Object use="Menu/CoinSwapPopup"/>)");
    const auto swap = screen->GetComponentInChildren<CoinSwapPopup>(Hidden::Include);
    // Balances are written before activation, so the button colour at opening reflects them. The
    // short run gives the popup time to open before it is tapped.
    const auto open = [&](int coins) {
        PlayerProfile::SetCoin(coins);
        PlayerProfile::SetDiamond(0);
        swap->SetActive(true);
        RunSeconds(0.3f);
    };
    // One coin short of the thousand: the button has the refusing colour, and a tap must change
    // neither balance.
    open(999);
    EXPECT_EQ(swap->swapButton->GetColor(), CoinSwapPopup::CannotSwapColor);
    Tap("SwapCoins");
    EXPECT_EQ(PlayerProfile::Coin(), 999);
    EXPECT_EQ(PlayerProfile::Diamond(), 0);

    Press(Key::Escape);
    // Closing must hide the popup and not destroy it, as the same reference is opened again below.
    ASSERT_TRUE(swap);
    EXPECT_FALSE(swap->GetObject()->IsActiveSelf());
    open(2500);
    EXPECT_EQ(swap->swapButton->GetColor(), CoinSwapPopup::CanSwapColor);
    // Each tap trades 1000 coins for one diamond, so 2500 coins go to 1500 and then 500 with 2
    // diamonds. The last 500 are too few, and the button changes colour without being reopened.
    Tap("SwapCoins");
    Tap("SwapCoins");
    EXPECT_EQ(PlayerProfile::Coin(), 500);
    EXPECT_EQ(PlayerProfile::Diamond(), 2);
    EXPECT_EQ(swap->swapButton->GetColor(), CoinSwapPopup::CannotSwapColor);
}

TEST_F(MenuPopups, TheCounterShowsTheFirstCoinAndStarNotices)
{
    Show(R"(<Object use="Menu/CollectablesView" active="true"/>)");
    const auto view = screen->GetComponentInChildren<CollectablesView>();
    const auto label = view->collectableCoin->GetComponentInChildren<Label>();
    // The star notice comes first and two coin notices follow, so the coin label has to skip a
    // notice of another kind and stop at 1500. Showing 9 or the sum 1509 would be wrong.
    NotifyController::messages = {std::make_shared<StarMessage>(3), std::make_shared<CoinMessage>(1500),
                                  std::make_shared<CoinMessage>(9)};

    label->SetText("500");
    view->SetView();
    EXPECT_EQ(label->Text(), "1500");

    // Puts the label back to a lower number, so the animated count has a visible distance to run.
    // After 0.5 s it must lie strictly between 500 and 1500, and after 1.1 s it must have arrived.
    label->SetText("500");
    view->CoinWithAnimation = true;
    view->SetView();
    RunSeconds(0.5f);
    const int halfway = std::stoi(label->Text());
    EXPECT_GT(halfway, 500);
    EXPECT_LT(halfway, 1500);
    RunSeconds(0.6f);
    EXPECT_EQ(label->Text(), "1500");
    const auto lit = std::ranges::count_if(view->stars, [](const Ref<Object>& star) { return star->IsActiveSelf(); });
    EXPECT_EQ(lit, 3);

    // With no coin notice in the queue the counter is hidden, not shown as zero.
    NotifyController::messages.clear();
    view->SetView();
    EXPECT_FALSE(view->collectableCoin->IsActiveSelf());
}

TEST_F(MenuPopups, ASlidingMessageStartsOverAndHidesTwoSecondsAfterItArrives)
{
    Show(R"(<SlideInfoText name="Slide" info="#info" borPoint="#from" targetPosition="#to"/>
            <Object id="from" at="-600 0"/><Object id="to" at="0 0"/><Label id="info" size="400 60" active="false"/>)");
    const auto slide = The<SlideInfoText>("Slide");
    slide->SetAnimation("first");
    RunSeconds(2);
    // Sent 2 s after the first message, while that one is still due to hide. The text must go back
    // to the starting point, so 0.1 s later it is still more than 100 units left of its target.
    slide->SetAnimation("second");
    RunSeconds(0.1f);
    EXPECT_LT(slide->info->Position().x, slide->targetPosition->Position().x - 100);
    // Now 1.3 s into the second message and 3.3 s after the first. The last check shows that a
    // message is gone within 2.7 s, so a hide left over from the first would already have fired.
    RunSeconds(1.2f);
    EXPECT_TRUE(slide->info->GetObject()->IsActiveSelf()) << "the first message's hide was not cancelled";
    EXPECT_EQ(slide->info->Text(), "second");
    RunSeconds(1.4f);
    EXPECT_FALSE(slide->info->GetObject()->IsActiveSelf());
}

TEST_F(MenuPopups, TheSmallPiecesDoWhatTheirButtonsSay)
{
    // The raw string needs its own delimiter because the markup contains a closing bracket
    // followed by a quote, which would end a plain raw string early.
    Show(R"xml(<Object name="Panel"><Object id="play" name="PlayButton"/></Object>
            <Object use="Menu/NotifyPopup"><NotifyPopupController playButton="#play"/>
              <CoinLeaderBoardResultPopup name="Result"/></Object>
            <NeedInternetConnectionForLogin name="Login"/>
            <InfoBox name="Info" size="300 200" at="600 300"/>
            <BasicButton name="Down" size="200 100" at="-600 300" PointerDownEvent="#mark.Object.SetActive(true)"/>
            <Object id="mark" name="Mark" active="false"/>
            <Object name="Shortage" use="Popups/MenuScenePopups/NeedCardPopup"/>)xml");
    popup = screen->GetComponentInChildren<NotifyPopupController>(Hidden::Include);

    // Opens the popup first, so that finding it closed and the panel back after the claim proves
    // the claim did both.
    Notify({std::make_shared<NextNotice>()});
    int claims = 0;
    The<CoinLeaderBoardResultPopup>("Result")->HandleClaim = [&] { ++claims; };
    The<CoinLeaderBoardResultPopup>("Result")->OnPressedClaim();
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(Named("Result")->IsActiveSelf());
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(Named("Panel")->IsActiveSelf());

    The<NeedInternetConnectionForLogin>("Login")->OnPressedTryAgain();
    EXPECT_FALSE(Named("Login")->IsActiveSelf());

    InputFeed::FingerDown(CenterOf("Down"));
    RunFrames(1);
    // Checked while the finger is still down, so the event has to come from the press and not from
    // the release.
    EXPECT_TRUE(Named("Mark")->IsActiveSelf());
    InputFeed::FingerUp();
    RunFrames(1);
    Tap("Info");
    EXPECT_FALSE(Named("Info")->IsActiveSelf());

    Named("Shortage")->SetActive(true);
    const auto shortage = The<NeedCardPopup>("Shortage");
    std::vector<std::string> pressed;
    // The popup just reports its buttons through these two handlers. Escape counts as exit, and
    // neither handler hides the popup, so it has to be still active at the end.
    shortage->OnPressedGotoShop = [&] { pressed.push_back("shop"); };
    shortage->OnPressedExit = [&] { pressed.push_back("exit"); };
    RunSeconds(0.3f);
    Tap("NeedCardShop");
    Press(Key::Escape);
    EXPECT_THAT(pressed, ElementsAre("shop", "exit"));
    EXPECT_TRUE(Named("Shortage")->IsActiveSelf()) << "the opener takes it away";
}
