/*
 * Runs the real menu scene against messages about new and unlocked cars and boosters, and checks
 * when each reveal lets the player go on. A test first settles in the profile whether the guide
 * for that reveal has been shown, then opens the menu, queues a message, calls ShowNotify and
 * looks the view up in the scene. From there it steps time to just before and just after a wait,
 * because the buttons appear by time alone. Profile, message queue and scene are shared state, so
 * the profile has to be set before the message is shown.
 */
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "leagues/LevelMessages.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/home/RegimeSelect.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ShopMessages.h"
#include "menu/reveals/CarRevealViews.h"
#include "support/GameScreen.h"
#include "support/Harness.h"
#include "support/LeagueMenu.h"

namespace {

TEST(CarRevealNames, UpperCaseWithAPlainI)
{
    EXPECT_EQ(CarReveal::UpperName("Metro gt"), "METRO GT");
    // The two bytes are the UTF-8 form of the dotted capital I (U+0130). It must come out as a
    // plain one-byte I, so the result is pure ASCII.
    EXPECT_EQ(CarReveal::UpperName("\xC4\xB0stanbul"), "ISTANBUL");
    EXPECT_EQ(BoosterUnLockedMessageView::VideoPath("Shockwave"), "Videos/BoosterVideos/Shockwave_VideoClip");
}

class Reveals : public testing::Test, protected GameScreen {
protected:
    // The profile is made a returning player's before the scene loads, so the menu starts from it.
    // The second that follows lets the menu settle before a message is queued.
    void Open()
    {
        AsAReturningPlayer();
        Scenes::LoadNow("MenuScene");
        RunSeconds(1);
    }

    // The result can be empty, so callers test it before use; MenuController and its PlayScreen
    // must already exist, which means after Open.
    static Ref<Object> HomeCar() { return MenuController::Existing()->FindScreen<PlayScreen>()->regimeSelect->kesit; }
};

TEST_F(Reveals, TheNewCarBoxShowsItsDoneButtonAfterItsWaitsWhenTheGuideIsDone)
{
    // With this id stored the guide counts as done, and the box goes through its plain waits to
    // the done button.
    PlayerProfile::AddShowedRuzoveNotificationId(GameData::RuzoveNewCarDropChestNotificationId);
    Open();
    auto message = std::make_shared<HaveNewCarMessage>();
    message->carId = "s_20";
    NotifyController::PlayerProfileEventListener(message, true);
    MenuController::Existing()->ShowNotify();
    RunFrames(2);
    const Ref<HaveNewCarMessageBox> box = Scenes::Find<HaveNewCarMessageBox>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->carNameText->Text(), "PIP");
    if (const Ref<Object> car = HomeCar())
        EXPECT_FALSE(car->IsActiveSelf()) << "the home car does not show through";
    // Stops about 0.2 s short of the button's time; the 0.4 s further down then ends about 0.2 s
    // past it. The margins absorb the two frames already run.
    RunSeconds(HaveNewCarMessageBox::DoneButtonAfter - 0.2f);
    EXPECT_FALSE(box->lootDoneButton->IsActiveSelf());
    EXPECT_NE(box->speedText->Text(), "0") << "the stats are shown before the done button";
    RunSeconds(0.4f);
    ASSERT_TRUE(box->lootDoneButton->IsActiveSelf());
    box->OnPressedOk();
    RunFrames(2);
    EXPECT_FALSE(Scenes::Find<HaveNewCarMessageBox>());
}

TEST_F(Reveals, TheUnlockedViewsOpenTheirPadlocksThenOk)
{
    PlayerProfile::AddShowedRuzoveNotificationId(GameData::RuzoveUnlockedNewCarNotificationId);
    Open();
    NotifyController::Append<BoosterOpenedMessage>("shockwave_1");
    MenuController::Existing()->ShowNotify();
    RunFrames(2);
    const Ref<BoosterUnLockedMessageView> booster = Scenes::Find<BoosterUnLockedMessageView>();
    ASSERT_TRUE(booster);
    EXPECT_TRUE(booster->lockImage->GetObject()->IsActiveSelf());
    EXPECT_FALSE(booster->okButton->IsActiveSelf());
    EXPECT_FALSE(booster->boosterVideoPlayer->Children().empty()) << "Shockwave's preview plays";
    // The expected amount is read from the game data, so retuning the booster does not break the
    // test.
    EXPECT_EQ(booster->boosterDeafultAmountText->Text(),
              "+" + std::to_string(GameData::FindBooster("shockwave_1")->defaultAmount));
    RunSeconds(2.5f);
    EXPECT_TRUE(booster->okButton->IsActiveSelf());
    EXPECT_EQ(booster->boosterName->Text(), "Shockwave") << "its name comes from \"Shockwave_Titles\"";
    booster->OnPressedOk();
    RunFrames(2);

    // Two cars go through the same view one after the other. Each view must be closed and gone
    // before the next message, or Find could return the earlier one.
    for (const char* car : {"s_20", "s_4"}) {
        NotifyController::Append<CarOpenedMessage>(car);
        MenuController::Existing()->ShowNotify();
        RunFrames(2);
        const Ref<UnLockedCarMessageView> view = Scenes::Find<UnLockedCarMessageView>();
        ASSERT_TRUE(view) << car;
        EXPECT_FALSE(view->okButton->IsActiveSelf());
        RunSeconds(3);
        EXPECT_TRUE(view->okButton->IsActiveSelf()) << car;
        view->OnPressedOk();
        RunFrames(2);
        EXPECT_FALSE(Scenes::Find<UnLockedCarMessageView>());
    }
    if (const Ref<Object> car = HomeCar())
        EXPECT_TRUE(car->IsActiveSelf()) << "the home car is back";
}

TEST_F(Reveals, WhileTheGuideIsToComeTheUnlockedCarWaitsForItAndATapClosesItAtOnce)
{
    Open();
    NotifyController::Append<CarOpenedMessage>("s_20");
    MenuController::Existing()->ShowNotify();
    RunFrames(2);
    const Ref<UnLockedCarMessageView> view = Scenes::Find<UnLockedCarMessageView>();
    ASSERT_TRUE(view);
    // The tap comes two frames after the view opens, well before its OK button would show. At 1.5
    // s the guide is still not marked complete, and at 3 s, past its 2 s start, it is marked
    // although the view has gone.
    view->OnPointerClick({});
    RunSeconds(1.5f);
    EXPECT_FALSE(PlayerProfile::IsRuzoveCompletedNotification(GameData::RuzoveUnlockedNewCarNotificationId))
        << "the guide comes 2 s after the view";
    RunSeconds(1.5f);
    EXPECT_FALSE(Scenes::Find<UnLockedCarMessageView>()) << "the guide's end finds nothing to open";
    EXPECT_TRUE(PlayerProfile::IsRuzoveCompletedNotification(GameData::RuzoveUnlockedNewCarNotificationId));
}

} // namespace
