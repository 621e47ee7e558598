#include "app/StartErrorPopup.h"

#include "engine/device/Device.h"
#include "support/GameScreen.h"
#include "support/Harness.h"

// Before any profile is open: the popup needs nothing of the game but its own template.
TEST(StartError, TellsWhyInTheGamesOwnPopupAndQuitsFromIt)
{
    StartErrorPopup::Show("The profile folder /tmp/profile is in use by another copy of the game.");
    RunFrames(2);
    EXPECT_TRUE(GameScreen::ShowsText("is in use by another copy of the game"));
    EXPECT_TRUE(GameScreen::CanReach("QuitStart"));
    EXPECT_FALSE(Device::QuitRequested());
    GameScreen::Press(Key::Return);
    EXPECT_TRUE(Device::QuitRequested());
}
