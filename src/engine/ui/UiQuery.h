#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

#include <functional>

/// What is on the screen and what a finger would meet. It needs no GL. Points are pixels from the bottom left. Each
/// call walks the shown interface, so ask when something happens rather than in every frame.
namespace UiQuery {

struct ShownText {
    /// As it reads: no tags, and in capitals if it is drawn so.
    std::string text;
    Ref<Object> object;
    Rect screenRect;
};

struct ReachableControl {
    Ref<Object> object;
    Vec2 point;
};

/// In drawing order; not those that are empty, faded out, scaled to 0, masked or off the screen. A text that something
/// is drawn over still counts.
std::vector<ShownText> Texts();
/// The objects that would act on a press, in drawing order, each with a point where it would.
std::vector<ReachableControl> Controls();
/// The same, but only of the objects that `wanted` accepts: finding a point on each of the others is most of the work.
std::vector<ReachableControl> Controls(const std::function<bool(const Object&)>& wanted);
/// Where a press of the key would go now: the topmost control with it that a finger could press, unless that is still
/// moving or fading in, or already on its way out.
std::optional<ReachableControl> KeyTarget(Key key);
/// Something at or beneath the object can be seen or pressed.
bool IsShown(const Object& object);

/// Nothing for an object that is under no canvas, or behind the camera.
std::optional<Rect> ScreenRect(const Object& object);
std::optional<Vec2> ScreenCenter(const Object& object);
/// Where a screen point meets the object's plane, in the object's own space.
std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 point);

/// The topmost object that stops a press there; empty when the press would reach the scene.
Ref<Object> HitAt(Vec2 point);
/// Topmost first.
std::vector<Ref<Object>> AllHitsAt(Vec2 point);
/// The object that takes a press on this one: itself or one above. Empty when none does.
Ref<Object> PressTarget(Ref<Object> object);
/// A point where a press lands on the object, on something inside it or on the control it is part of: its centre if
/// that will do. Nothing when it is covered.
std::optional<Vec2> ReachablePoint(const Object& object);
/// Whether a press at the point lands on the control, or else one can somewhere, as a key's release asks: looked up in
/// one pass over the interface, not two.
bool Reaches(const Object& control, Vec2 point);

} // namespace UiQuery
