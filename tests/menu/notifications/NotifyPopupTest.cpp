/*
 * Opens the notification popup over hand-filled queues and follows how it shows messages, passes
 * on, collects coins and closes. Test messages only write their name to a shared list, so the
 * popup stays on each until PassOn is called or, for collectables, until their completed flag is
 * set. The later tests ask the message kinds themselves whether they can show, first without a
 * menu and then under different tabs. The queue, the shown list and several flags are static, so
 * they are reset before each use.
 */
#include "core/profile/PlayerProfile.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "leagues/LevelMessages.h"
#include "leagues/boss/BossRaceInviteMessageEventView.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/notifications/AutomaticCollectMessageEventPopup.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/FrameRateMessageEventView.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ProfileMessages.h"
#include "menu/notifications/RewardMessages.h"
#include "menu/notifications/WelcomeMessages.h"
#include "menu/popups/CollectablesView.h"
#include "rewards/chests/LootOpenedMessage.h"
#include "shop/ShopProfile.h"
#include "tutorial/firstcar/SelectYourFirstCarMessageEventView.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::NotNull;
using testing::Pointer;
using testing::WhenDynamicCastTo;

namespace {

/// What the kinds did, in order.
std::vector<std::string> shown;

/// Holds the popup until the test passes on for it.
struct Held : MessageEvent {
    // Since ImplementMessage does nothing but note the name, the popup has no reason to move on by
    // itself.
    explicit Held(std::string name) : name(std::move(name)) {}
    bool CanShow() const override { return true; }
    void ImplementMessage(NotifyPopupController&) override { shown.push_back(name); }
    std::string name;
};

/// A collectable whose presentation ends only when the test says so.
struct SlowCoin : MessageEvent, ICollectableMessages {
    // The collectable base makes the popup treat this as a coin or star; the completed flag stays
    // false until the test sets it.
    explicit SlowCoin(std::string name) : name(std::move(name)) {}
    bool CanShow() const override { return true; }
    void ImplementMessage(NotifyPopupController&) override { shown.push_back(name); }
    std::string name;
};

class NotifyPopup : public UiFixture {
protected:
    NotifyPopup()
    {
        // The queue outlives a test, so whatever an earlier one left would be shown here.
        NotifyController::messages.clear();
        shown.clear();
        // The play button sits in a panel of its own, which lets the tests see when the popup
        // hides the panel and when it brings it back.
        Show(R"(<Object name="Panel"><Object id="play" name="PlayButton"/></Object>
                <Object name="Counter" use="Menu/CollectablesView"/>
                <Object use="Menu/NotifyPopup"><NotifyPopupController playButton="#play"/></Object>)");
        // Inactive objects are included, so the popup is found even while it is closed.
        popup = screen->GetComponentInChildren<NotifyPopupController>(Hidden::Include);
    }

    static void Queue(std::shared_ptr<MessageEvent> message)
    {
        // Writes straight to the queue, past the listener functions, so only Open makes the popup
        // look at it.
        NotifyController::messages.push_back(std::move(message));
    }
    void Open() const
    {
        // Activating the popup starts the queue; the frame gives it time to show or to close
        // again.
        popup->SetActive(true);
        RunFrames(1);
    }
    void PassOn() const
    {
        // Passes on without a view, so there is nothing to destroy or hide.
        popup->SkipNewNonCollectableMessage(nullptr, false);
        RunFrames(1);
    }
    bool PanelShown() const { return Named("Panel")->IsActiveSelf(); }
    bool PopupShown() const { return popup->GetObject()->IsActiveSelf(); }

    Ref<NotifyPopupController> popup;
};

} // namespace

TEST_F(NotifyPopup, PassesOnByTheQueuesOrderAndClosesWhenNothingIsLeft)
{
    struct Case {
        std::string name;
        // "coin" stands for a CoinMessage; each other name becomes a Held message of that name.
        std::vector<std::string> queue;
        bool trophyRoadRuns = false;
        bool starterPack = false;
        /// Pass-ons after the popup has opened.
        int passOns = 0;
        std::vector<std::string> expectShown;
        bool expectPopup = false;
        bool expectPanel = true;
        // Counts the messages still queued at the end. A message leaves the queue when it is
        // shown, so one that is being held is not counted.
        size_t expectLeft = 0;
    };
    // In the row with "coin" and "a", opening steps over the coin and shows "a", so one message is
    // left. With "a" and "b" and one pass-on, "b" is on show and none is left; a second pass-on
    // finds nothing, closes the popup and returns the panel.
    const std::vector<Case> cases = {
        {"an empty queue closes at once", {}, false, false, 0, {}, false, true, 0},
        {"an empty queue brings the panel back even for the trophy road", {}, true, false, 0, {}, false, true, 0},
        {"only coins close at once and wait", {"coin", "coin"}, false, false, 0, {}, false, true, 2},
        {"a coin in front waits for the collection", {"coin", "a"}, false, false, 0, {"a"}, true, false, 1},
        {"each pass-on shows the next", {"a", "b"}, false, false, 1, {"a", "b"}, true, false, 0},
        {"the last pass-on closes", {"a", "b"}, false, false, 2, {"a", "b"}, false, true, 0},
        {"the trophy road keeps the panel away", {"a"}, true, false, 1, {"a"}, false, false, 0},
        {"the starter pack closes with notices left", {"a", "b"}, false, true, 1, {"a"}, false, false, 1},
    };
    for (const Case& test : cases) {
        NotifyController::messages.clear();
        shown.clear();
        // The trophy road row leaves the panel hidden, so each row shows it again first.
        Named("Panel")->SetActive(true);
        NotifyController::activateAcceptButton = test.trophyRoadRuns;
        for (const std::string& name : test.queue)
            Queue(name == "coin" ? std::shared_ptr<MessageEvent>(std::make_shared<CoinMessage>(10))
                                 : std::make_shared<Held>(name));
        Open();
        // Set after the opening, so that it is the pass-on that meets it. The popup must have
        // cleared it by the end of the row.
        popup->starterPackMessage = test.starterPack;
        for (int pass = 0; pass < test.passOns; ++pass)
            PassOn();
        EXPECT_EQ(shown, test.expectShown) << test.name;
        EXPECT_EQ(PopupShown(), test.expectPopup) << test.name;
        EXPECT_EQ(PanelShown(), test.expectPanel) << test.name;
        EXPECT_EQ(NotifyController::messages.size(), test.expectLeft) << test.name;
        EXPECT_FALSE(popup->starterPackMessage) << test.name;
        // Open works by activating the popup, so a row that leaves it open has to close it for the
        // next one.
        popup->SetActive(false);
    }
    // The flag is static and would otherwise reach later tests in the same process.
    NotifyController::activateAcceptButton = false;
}

TEST_F(NotifyPopup, WhatTheStarterPackLeftIsShownAtTheNextOpening)
{
    Queue(std::make_shared<Held>("offer"));
    Queue(std::make_shared<Held>("next"));
    Open();
    // Makes the next pass-on close the popup although "next" is still queued.
    popup->starterPackMessage = true;
    PassOn();
    EXPECT_FALSE(PopupShown());
    // The flag was used up by the closing, so this opening goes on with the queue.
    Open();
    EXPECT_THAT(shown, ElementsAre("offer", "next"));
}

TEST_F(NotifyPopup, AViewIsDestroyedOrOnlyHiddenAsItAsks)
{
    for (const bool destroy : {true, false}) {
        Queue(std::make_shared<Held>("a"));
        Open();
        // The view is placed under the popup.
        const Ref<Object> view = Instantiate("Popups/NotifyPopups/NoAdPopup", Placement(popup->GetObject()));
        popup->SkipNewNonCollectableMessage(view, destroy);
        RunFrames(1);
        // The reference turns false once its object is destroyed, so it tells the two rounds
        // apart: gone when destroy is true, still there but inactive when it is false.
        EXPECT_EQ(bool(view), !destroy);
        if (view)
            EXPECT_FALSE(view->IsActiveSelf());
    }
}

TEST_F(NotifyPopup, KindsThatOnlySteerTheQueuePassOnAtOnce)
{
    Queue(std::make_shared<EmptyMessageEvent>());
    Queue(std::make_shared<MissionCompletedTutorialEvent>());
    Queue(std::make_shared<Held>("after"));
    // One opening has to get through both steering messages and reach the held one, with no
    // pass-on from the test.
    Open();
    EXPECT_THAT(shown, ElementsAre("after"));
    EXPECT_TRUE(NotifyController::messages.empty());
}

TEST_F(NotifyPopup, CollectsCoinsAndStarsInOrderEachAfterTheLastThenShrinksTheCounter)
{
    const auto first = std::make_shared<SlowCoin>("coin 1");
    const auto second = std::make_shared<SlowCoin>("star");
    Queue(first);
    // This message starts the collection. It stands between the two collectables, so the test also
    // covers one queued behind it.
    Queue(std::make_shared<AutomaticCollectMessageEvent>());
    Queue(second);
    Queue(std::make_shared<Held>("after"));
    Named("Counter")->SetActive(true);
    Open();
    EXPECT_FALSE(popup->IsBackgroundEnabled());
    // Half a second is not enough to bring the star: the first coin has not been completed yet.
    RunSeconds(0.5f);
    EXPECT_THAT(shown, ElementsAre("coin 1"));
    // The collection takes both collectables and its own message out of the queue at the start,
    // though the star has still to be presented.
    EXPECT_THAT(NotifyController::messages, ElementsAre(Pointer(WhenDynamicCastTo<const Held*>(NotNull()))));

    first->completed = true;
    // Two frames suffice for the star to follow once the coin is completed.
    RunFrames(2);
    EXPECT_THAT(shown, ElementsAre("coin 1", "star"));
    second->completed = true;
    // The counter takes its time to go: still there after 0.4 seconds, gone after 0.8.
    RunSeconds(0.4f);
    EXPECT_TRUE(Named("Counter")->IsActiveSelf());
    RunSeconds(0.4f);
    EXPECT_FALSE(Named("Counter")->IsActiveSelf());
    // With the counter gone the popup becomes an ordinary one again and shows the message that
    // waited behind the collection.
    EXPECT_TRUE(popup->IsBackgroundEnabled());
    EXPECT_FALSE(popup->automaticCollectMessageEventPopup->GetObject()->IsActiveSelf());
    EXPECT_THAT(shown, ElementsAre("coin 1", "star", "after"));
}

TEST_F(NotifyPopup, ABossInvitationGivesWayAtMostThreeTimesInARow)
{
    struct Case {
        std::string name;
        std::vector<std::string> queue;
        std::vector<std::string> expectShownFirst;
    };
    // The coin can always show but never opens the popup, so the invitation gives way to it until it stops.
    const std::vector<Case> cases = {
        {"alone it is shown at once", {"boss"}, {}},
        {"it comes after what can show", {"boss", "a", "b"}, {"a", "b"}},
        {"a fourth time it does not wait", {"boss", "coin"}, {}},
    };
    for (const Case& test : cases) {
        LogCapture log;
        NotifyController::messages.clear();
        shown.clear();
        // The counter is static, so a row must not start with the turns given way in the row
        // before.
        BossRaceInviteMessageEvent::looped = 0;
        for (const std::string& name : test.queue)
            if (name == "boss")
                Queue(std::make_shared<BossRaceInviteMessageEvent>(nullptr));
            else if (name == "coin")
                Queue(std::make_shared<CoinMessage>(5));
            else
                Queue(std::make_shared<Held>(name));
        Open();
        // Looks for the view under the popup, hidden ones included, because the invitation does
        // not write to the shown list.
        const auto invited = [this] {
            return popup->GetComponentInChildren<BossRaceInviteMessageEventView>(Hidden::Include).Get() != nullptr;
        };
        // Passes on until the invitation appears. With "boss", "a" and "b", opening shows "a", one
        // pass-on shows "b" and the next brings the invitation. The limit of one more than
        // expected ends the loop if it fails to come, and rows that expect nothing before the
        // invitation do not enter it.
        while (!shown.empty() && shown.size() < test.expectShownFirst.size() + 1 && PopupShown() && !invited())
            PassOn();
        EXPECT_EQ(shown, test.expectShownFirst) << test.name;
        EXPECT_TRUE(invited()) << test.name;
        // Destroyed at once, as the next row would otherwise find this view and take it for its
        // own.
        if (const auto view = popup->GetComponentInChildren<BossRaceInviteMessageEventView>(Hidden::Include))
            DestroyNow(view->GetObject());
        // Showing the invitation sets the count back, so a later one may give way again.
        EXPECT_EQ(BossRaceInviteMessageEvent::looped, 0) << test.name;
        // Giving way must not leave a second copy of the invitation in the queue.
        EXPECT_FALSE(std::ranges::any_of(NotifyController::messages, [](const auto& message) {
            return dynamic_cast<BossRaceInviteMessageEvent*>(message.get()) != nullptr;
        })) << test.name;
        popup->SetActive(false);
    }
}

TEST(MessageKinds, OnlyTheKindsThatNeedNoTabCanShowOutsideTheMenu)
{
    // The same kind appears twice below, since this flag alone decides whether a gift can show
    // outside the menu.
    const auto gift = [](bool dontPass) {
        auto message = std::make_shared<CollectableGiftMessageEvent>();
        message->dontPassNextMessage = dontPass;
        return message;
    };
    // No menu is loaded here, so kinds that ask for a tab have none to find and must answer false.
    const std::vector<std::pair<std::shared_ptr<MessageEvent>, bool>> cases = {
        {std::make_shared<NoAdMessage>(), true},
        {std::make_shared<AppRateMessageEvent>(), true},
        {std::make_shared<CoinMessage>(1), true},
        {std::make_shared<StarMessage>(1), true},
        {std::make_shared<GetHalfOfBetCoinAmountMessage>(10), true},
        {std::make_shared<LootOpenedMessage>(LootData{}), true},
        {std::make_shared<WathcAndWinRewardClaimed>(), true},
        {std::make_shared<CoinGiftMessage>(), true},
        {gift(true), true},
        {gift(false), false},
        {std::make_shared<FrameRateMessageEvent>(), false},
        {std::make_shared<NewUpdateAvailableMessageEvent>(), false},
        {std::make_shared<BossRaceInviteMessageEvent>(nullptr), false},
        {std::make_shared<RuzoveFirstTimeLeagueOpenedScreen>(), false},
        {std::make_shared<RegimeTrophyUpdatedMessageEvent>(RegimeProgressData{}), false},
        {std::make_shared<EmptyMessageEvent>(), false},
    };
    for (const auto& [message, expected] : cases) {
        // Through a reference typeid yields the dynamic type, so a failure names the message kind
        // and not the base.
        const MessageEvent& kind = *message;
        EXPECT_EQ(kind.IsReadyToShow(), expected) << typeid(kind).name();
    }
}

namespace {

/// A tab of the kind it is told.
class KindOfTab : public BaseScreen {
    COMPONENT(KindOfTab, BaseScreen)

public:
    // Opening and closing do nothing, so the tab can be made current without side effects.
    void OpenScreen() override {}
    void CloseScreen() override {}
    MenuTab Tab() const override { return kind; }

    MenuTab kind = MenuTab::Other;
};

REFLECT(KindOfTab)

} // namespace

TEST(MessageKinds, EachWaitsForItsTab)
{
    // Keeps the frame rate question from being queued as the menu starts.
    FrameRateMessageEventView::SetIsShowFrameRateMessage(true);
    Scenes::LoadNow("MenuScene");
    RunFrames(3);
    const auto menu = MenuController::Instance();
    // A new object carries the test tab, so the menu's own screens stay as they are.
    const Ref<Object> other = Object::Create("Other", menu->gamepPlayScreen);
    const Ref<KindOfTab> tab = other->AddComponent<KindOfTab>();

    const auto gift = std::make_shared<CollectableGiftMessageEvent>();
    const auto frameRate = std::make_shared<FrameRateMessageEvent>();
    const auto guide = std::make_shared<RuzoveFirstTimeLeagueOpenedScreen>();
    const auto trophy = std::make_shared<RegimeTrophyUpdatedMessageEvent>(RegimeProgressData{});
    struct Case {
        // Empty means the screen the menu starts with. That row has to come first, because later
        // rows replace the current screen and do not put it back.
        std::optional<MenuTab> current;
        // Whether each kind can show under that tab. The gift accepts two of them, the starting
        // screen and the shop, while the others accept one each.
        bool play, gift, raceSetup, trophy;
    };
    for (const Case& test : std::vector<Case>{{std::nullopt, true, true, false, true},
                                              {MenuTab::Shop, false, true, false, false},
                                              {MenuTab::RaceSetup, false, false, true, false},
                                              {MenuTab::Other, false, false, false, false}}) {
        if (test.current) {
            // One tab object serves all the later rows; only its kind changes.
            tab->kind = *test.current;
            menu->currentBaseScreen = tab;
        }
        SCOPED_TRACE(test.current ? int(*test.current) : -1);
        EXPECT_EQ(frameRate->CanShow(), test.play);
        EXPECT_EQ(gift->CanShow(), test.gift);
        EXPECT_EQ(guide->CanShow(), test.raceSetup);
        EXPECT_EQ(trophy->CanShow(), test.trophy);
    }
    // Being the current screen is not enough: the play screen is current here but inactive, and
    // the trophy message still has to wait.
    menu->FindScreen<PlayScreen>()->SetActive(false);
    menu->currentBaseScreen = menu->FindScreen<PlayScreen>();
    EXPECT_FALSE(trophy->CanShow()) << "the trophy road waits for the play tab to be shown";
}

TEST(MessageKinds, TheMenuKeepsPlayAwayWhileANoticeShows)
{
    // Back from the scripted first race with the first-car prompt still set.
    Preferences::SetString("GameTutorialCompleted", "Yes");
    Preferences::SetString("IsFirstOpenGame", "No");
    // Queues the first-car choice, which has to wait behind the frame rate question.
    PlayerProfile::SetShowSelectedFirstCar(true);
    Scenes::LoadNow("MenuScene");
    RunFrames(3);
    const auto choice = Scenes::Find<FrameRateMessageEventView>();
    ASSERT_TRUE(choice) << "a new profile is asked the frame rate first";
    // The button is not found while a notice is up, because its panel is hidden.
    EXPECT_FALSE(Scenes::FindObject("PlayButton"));
    // Answering passes on to the next message, and one frame brings up its view.
    choice->ONPressedDone();
    RunFrames(1);
    const auto firstCar = Scenes::Find<SelectYourFirstCarMessageEventView>();
    ASSERT_TRUE(firstCar) << "then the first car";
    EXPECT_FALSE(Scenes::FindObject("PlayButton"));
    // A car is selected before the choice is confirmed.
    firstCar->SelectRight();
    firstCar->OnPressedDone();
    RunFrames(1);
    // With the last notice answered the popup closes and the panel returns with its button.
    EXPECT_TRUE(Scenes::FindObject("PlayButton"));
}
