// What the monkey has found, without the twenty minutes that it took.
#include "engine/scene/Template.h"
#include "playtest/Target.h"
#include "race_ui/FadeController.h"
#include "race_ui/GamePlayUi.h"
#include "race_ui/GameUiController.h"
#include "race_ui/results/StageFailedView.h"
#include "support/ScriptedGame.h"

namespace {

TEST(DeadEnds, WhatAppearsTogetherWithAPauseDoesNotStayOverItsPanel)
{
    ScriptedGame game;
    ASSERT_TRUE(game.Play("set isOnboardingCompleted 1\nuntil GarageButton"));
    // No frame runs from here until the script below, so the pause, the fade and the three views
    // all fall together.
    GameUiController::Instance()->OnPressedSettingsButton();
    FadeController::Instance()->StartFade({}, 0.25f, 1);
    for (const char* view : {"Popups/BossMissionViewer", "Popups/BossProfileViewer", "Popups/StageFailedView"})
        Instantiate(view)->SetActive(true);
    EXPECT_TRUE(game.Play("tap CloseSettings"));
}

TEST(DeadEnds, NoGameTimePassesInTheFrameOfAPause)
{
    ScriptedGame game;
    ASSERT_TRUE(game.Play("set isOnboardingCompleted 1\nuntil GarageButton"));
    // The press gets a frame of its own, so that the time is read just before the frame that
    // handles the release. Even a tiny step of the clock in that frame fails the exact comparison.
    InputFeed::FingerDown(Target("SettingsButton").Point().value());
    RunFrames(1);
    const double pressedAt = Time::PreciseNow();
    InputFeed::FingerUp();
    RunFrames(1);
    EXPECT_EQ(Time::PreciseNow(), pressedAt);
}

TEST(DeadEnds, TwoFingersAndAKeyOnOneButtonAnswerItsQuestionOnce)
{
    ScriptedGame game;
    ASSERT_TRUE(game.Play("set isOnboardingCompleted 1\nuntil GarageButton"));
    GamePlayUi::Instance()->SetChildState(true);
    const auto view = GamePlayUi::Instance()->GetStageFailedView();
    int answers = 0;
    view->pressedRestart.Set([&] {
        ++answers;
        Destroy(view->GetObject());
    });
    view->SetActive(true);
    // The button's position is taken only after the view has had a second to appear.
    RunSeconds(1);

    const Vec2 point = Target("RestartStage").Point().value();
    // Both fingers and the key go down before the next frame and come up together, so three
    // presses compete for one answer. The five frames after the release leave time for a second
    // answer to be counted.
    InputFeed::FingerDown(point, 1);
    InputFeed::FingerDown(point, 2);
    InputFeed::KeyDown(Key::Return);
    RunFrames(2);
    InputFeed::FingerUp(1);
    InputFeed::FingerUp(2);
    InputFeed::KeyUp(Key::Return);
    RunFrames(5);
    EXPECT_EQ(answers, 1);
}

} // namespace
