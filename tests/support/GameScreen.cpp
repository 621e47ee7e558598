/*
 * Looks at and presses the real game scene for tests. The looks go through a playtest target or
 * the shown UI texts, while the presses feed fingers and keys to the input and then let frames
 * pass so that the game can react. Hold and Release are the two halves of Tap, so a test that
 * holds must release too.
 */
#include "support/GameScreen.h"

#include "core/profile/PlayerBoosterData.h"
#include "core/profile/ZorvathsProfile.h"
#include "data/GameData.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiQuery.h"
#include "playtest/Hand.h"
#include "playtest/Target.h"

bool GameScreen::Shows(const std::string& target)
{
    return Target(target).IsShown();
}

bool GameScreen::ShowsText(std::string_view text)
{
    return std::ranges::any_of(UiQuery::Texts(), [&](const UiQuery::ShownText& shown) {
        return Text::Contains(Text::Lower(shown.text), Text::Lower(text));
    });
}

bool GameScreen::CanReach(const std::string& target)
{
    return Target(target).Point().has_value();
}

bool GameScreen::TakesAFinger(const std::string& name)
{
    constexpr float HalfAFinger = 43.5f;
    // A missing control or one without a screen centre returns false here, so the comparison below
    // never matches null with null.
    const Ref<Object> control = Scenes::FindObject(name);
    const std::optional<Vec2> centre = control ? UiQuery::ScreenCenter(*control) : std::nullopt;
    if (!centre)
        return false;
    // With a centre at y 600, the points 556.5 and 643.5 must both give their press to this very
    // control, not to a neighbour or a cover.
    return std::ranges::all_of(std::array{-HalfAFinger, HalfAFinger}, [&](float offset) {
        return UiQuery::PressTarget(UiQuery::HitAt(*centre + Vec2(0, offset))) == control;
    });
}

void GameScreen::Tap(const std::string& target)
{
    Hold(target);
    Release();
}

void GameScreen::Hold(const std::string& target)
{
    const std::optional<Vec2> point = Target(target).Point();
    // A fatal failure leaves only this method, so Tap still goes on to Release.
    ASSERT_TRUE(point) << Target(target).Obstacle() << "\n" << DescribeScreen();
    InputFeed::FingerDown(*point);
    RunFrames(2);
}

void GameScreen::Release()
{
    InputFeed::FingerUp();
    RunFrames(2);
}

void GameScreen::Press(Key key)
{
    Hand::PressKey(key);
}

void GameScreen::PressIfItActs(Key key)
{
    Hand::PressKeyIfItActs(key);
}

void GameScreen::SkipLessons()
{
    ZorvathsProfile::SetIsOnboardingCompleted(true);
    for (const char* lesson : {"OverTakeOnboarding", "NearMissOnboarding", "GarageOnboarding", "IsRageUsed"})
        Preferences::SetInt(lesson, 1);
    for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
        Preferences::SetInt("Instruction" + booster.boosterID, 1);
}
