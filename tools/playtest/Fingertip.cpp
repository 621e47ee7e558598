/*
 * Turns control names into presses: a name is looked up through Target at the moment of the call,
 * the point found goes to Hand, and frames then run for ReadingSeconds so that the game can answer
 * before the caller looks again. The waiting forms poll through Frames::RunUntil. Stuck only
 * builds an error, which its caller has to throw.
 */
#include "playtest/Fingertip.h"

#include "engine/base/Text.h"
#include "engine/ui/UiQuery.h"
#include "playtest/Frames.h"
#include "playtest/Hand.h"
#include "playtest/Target.h"

bool Fingertip::IsWithin(const Object& object, std::string_view outer)
{
    // Starts at the object itself, so a control counts as inside its own name.
    for (Ref<Object> at = const_cast<Object*>(&object); at; at = at->Parent())
        if (at->Name() == outer)
            return true;
    return false;
}

bool Fingertip::Reachable(std::string_view name)
{
    return Target(std::string(name)).Point().has_value();
}

bool Fingertip::Shown(std::string_view name)
{
    return Target(std::string(name)).IsShown();
}

bool Fingertip::Tap(std::string_view name)
{
    const auto point = Target(std::string(name)).Point();
    if (point) {
        Hand::Press(*point);
        Frames::RunSeconds(ReadingSeconds);
    }
    return point.has_value();
}

bool Fingertip::TapWhenThere(std::string_view name, float seconds)
{
    // A control that is already there is pressed without running a frame first. After a timeout
    // Tap is not called; otherwise it looks the point up again.
    return Frames::RunUntil([&] { return Reachable(name); }, seconds) && Tap(name);
}

bool Fingertip::TapInside(std::string_view outer)
{
    const auto controls = UiQuery::Controls([&](const Object& object) { return IsWithin(object, outer); });
    if (controls.empty())
        return false;
    Hand::Press(controls.front().point);
    Frames::RunSeconds(ReadingSeconds);
    return true;
}

bool Fingertip::Press(Key key)
{
    if (!UiQuery::KeyTarget(key))
        return false;
    Hand::PressKey(key);
    Frames::RunSeconds(ReadingSeconds);
    return true;
}

bool Fingertip::PressWhenItActs(Key key, float seconds)
{
    return Frames::RunUntil([key] { return UiQuery::KeyTarget(key).has_value(); }, seconds) && Press(key);
}

std::runtime_error Fingertip::Stuck(std::string_view waitingFor)
{
    fmt::print("{}", DescribeScreen());
    const auto controls = UiQuery::Controls();
    std::string screen = "a screen with nothing to press";
    if (!controls.empty()) {
        // The outer objects of its path name the tab or popup it belongs to.
        const auto parts = Text::Split(controls.back().object->Path(), '/');
        screen.clear();
        // Three parts at most: a path of Shop/Offers/List/Buy is reported as Shop/Offers/List.
        for (size_t part = 0; part < std::min<size_t>(parts.size(), 3); ++part)
            screen += (part == 0 ? "" : "/") + parts[part];
    }
    return std::runtime_error(fmt::format("the player is stuck on {} waiting for {}", screen, waitingFor));
}
