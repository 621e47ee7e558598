/*
 * Turns gestures into InputFeed events with frames run between them, so that the game sees a
 * finger or key down before it goes up. Each gesture ends with one more frame, in which the game
 * can act on the last event.
 */
#include "playtest/Hand.h"

#include "engine/render/Display.h"
#include "engine/ui/UiQuery.h"
#include "playtest/Frames.h"

namespace {

/// The quickest that a finger stays down.
constexpr float ShortestPress = 0.05f;
/// Long enough for a scroll view to measure the resting finger's speed as none.
constexpr float DragRest = 0.3f;

} // namespace

void Hand::Press(Vec2 point, float seconds)
{
    InputFeed::FingerDown(point);
    Frames::RunSeconds(std::max(seconds, ShortestPress));
    InputFeed::FingerUp();
    Frames::Run();
}

void Hand::Drag(Vec2 from, Vec2 to, float seconds, float restSeconds)
{
    InputFeed::FingerDown(from);
    Frames::Run();
    // At least one step, so that a duration of 0 still reaches the end and does not divide by
    // zero; 0.15 s gives 9 moves.
    const int steps = std::max(Math::RoundToInt(seconds / Frames::Length), 1);
    for (int step = 1; step <= steps; ++step) {
        InputFeed::FingerMove(Math::Lerp(from, to, float(step) / float(steps)));
        Frames::Run();
    }
    if (restSeconds > 0)
        Frames::RunSeconds(restSeconds);
    InputFeed::FingerUp();
    Frames::Run();
}

void Hand::DragAcross(Vec2 direction, float share, float seconds)
{
    // Half the way lies on each side of the middle: a vertical share of 0.5 on a height of 1000
    // covers 250 to 750.
    const Vec2 reach = 0.5f * share * direction * Display::Size();
    const Vec2 middle = 0.5f * Display::Size();
    Drag(middle - reach, middle + reach, seconds, DragRest);
}

void Hand::Swipe(int direction)
{
    const Vec2 reach{0.08f * float(direction), 0};
    Drag((Vec2{0.5f} - reach) * Display::Size(), (Vec2{0.5f} + reach) * Display::Size(), 0.15f);
}

void Hand::PressKey(Key key, float seconds)
{
    InputFeed::KeyDown(key);
    Frames::RunSeconds(std::max(seconds, ShortestPress));
    InputFeed::KeyUp(key);
    Frames::Run();
}

void Hand::PressKeyIfItActs(Key key)
{
    if (UiQuery::KeyTarget(key))
        return PressKey(key);
    // The same 3 + 1 frames as a press, so the time taken does not depend on whether the key
    // acted.
    Frames::RunSeconds(ShortestPress);
    Frames::Run();
}

void Hand::Type(std::string_view text)
{
    InputFeed::Type(text);
    Frames::Run();
}
