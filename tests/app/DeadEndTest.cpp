// What the monkey has found, without the twenty minutes that it took.
#include "race_ui/FadeController.h"
#include "race_ui/GameUiController.h"
#include "support/ScriptedGame.h"

namespace {

TEST(DeadEnds, AFadeThatBeginsWithAPauseDoesNotStayOverItsPanel)
{
    ScriptedGame game;
    ASSERT_TRUE(game.Play("set isOnboardingCompleted 1\nuntil GarageButton"));
    GameUiController::Instance()->OnPressedSettingsButton();
    FadeController::Instance()->StartFade({}, 0.25f, 1);
    EXPECT_TRUE(game.Play("tap CloseSettings\ntap RaceButton\nuntil SwipePanel"));
}

} // namespace
