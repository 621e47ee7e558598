#pragma once

#include "engine/input/Input.h"
#include "support/Harness.h"

/// The eyes and hands of every test on the real game scene. A target is an object's name, or a text in double quotes.
class GameScreen {
public:
    static bool Shows(const std::string& target);
    /// Whether a text with this in it is on the screen, in whatever case.
    static bool ShowsText(std::string_view text);
    static bool CanReach(const std::string& target);
    /// Whether presses half a finger (44 px at 720 wide) above and below the named control's centre still land on it.
    static bool TakesAFinger(const std::string& name);

    // The target must be in reach at once.
    static void Tap(const std::string& target);
    static void Hold(const std::string& target);
    static void Release();
    static void Press(Key key);
    /// For a test that presses on through whatever comes: a key pressed into a changing screen would act on what comes.
    static void PressIfItActs(Key key);

protected:
    /// Makes the profile that of a player who has finished the onboarding and seen every lesson.
    static void SkipLessons();
};
