/*
 * Answers what is on the screen and what a press would land on. Each question about hits or
 * visibility gathers its own list from UiItems::Collect, in drawing order, and doesn't keep it,
 * since the pointers in it hold only until game code next runs. To find a point for a press,
 * SeenPart cuts an item down to what shows, FindPoint tries spots in it, TopmostAt says what each
 * spot hits, and PressTarget climbs from there to the object that handles presses. The conversions
 * between screen and object skip the list and go through the object's root canvas.
 */
#include "engine/ui/UiQuery.h"

#include "engine/base/Lists.h"
#include "engine/base/Text.h"
#include "engine/render/Display.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiItems.h"

namespace UiQuery {
namespace {

constexpr float FaintestAlpha = 0.02f;

using Items = std::vector<UiItem>;

Items ShownItems()
{
    return UiItems::Collect(UiItems::Purpose::Query);
}

bool StopsPresses(const UiItem& item)
{
    if (!item.blocksRaycasts)
        return false;
    // Plates that float in the scene must not swallow a touch meant for it.
    if (item.graphic)
        return item.graphic->raycastTarget && item.root->Mode() != CanvasMode::World;
    // An item without a graphic has to carry a control, since the pointer is used here unchecked.
    return item.control->IsInteractable();
}

bool IsHit(const UiItem& item, Vec2 point)
{
    // The mask is in screen pixels, so it is tested before the point is turned into the item's own
    // space. It also cuts off the extra reach below.
    if (!StopsPresses(item) || (item.mask && !item.mask->Contains(point)))
        return false;
    // Reach is in the item's own units and widens all four sides: with a reach of 10, a control
    // from 0 to 100 is hit from -10 to 110.
    const float reach = item.control ? item.control->reach : 0;
    const auto local = item.plane.ToLocal(point);
    return local && Rect{item.rect.min - reach, item.rect.max + reach}.Contains(*local);
}

Object* TopmostAt(const Items& items, Vec2 point)
{
    // What is drawn last lies on top, so the list is walked backwards.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (IsHit(*item, point))
            return item->object;
    return nullptr;
}

/// The part of a rectangle of the item that the masks and the screen leave.
std::optional<Rect> SeenPart(const UiItem& item, Rect local)
{
    const Rect screen{{}, Display::Size()};
    // A plane that gives no screen rectangle leaves an empty one, and so nothing is seen; a
    // missing mask stands for the whole screen.
    const Rect seen = Overlap(item.plane.ToScreen(local).value_or(Rect{}), Overlap(item.mask.value_or(screen), screen));
    return HasArea(seen) ? std::optional(seen) : std::nullopt;
}

const Label* LabelOf(const UiItem& item)
{
    return dynamic_cast<const Label*>(item.graphic);
}

bool CanBeSeen(const UiItem& item)
{
    const Label* label = LabelOf(item);
    // The two alphas multiply, so 0.1 on each gives 0.01 and counts as unseen. A label is judged
    // by where its text lies, not by its whole box.
    return item.graphic && item.alpha * item.graphic->Alpha() >= FaintestAlpha &&
           SeenPart(item, label ? label->TextRect() : item.rect);
}

bool TakesPresses(const Component& component)
{
    return component.IsActiveAndEnabled() && (dynamic_cast<const PointerDownHandler*>(&component) ||
                                              dynamic_cast<const PointerClickHandler*>(&component));
}

bool IsLocked(const Object& object)
{
    const auto controls = object.GetComponents<Control>();
    // An object with no control is not locked, and with several, one that accepts input is enough.
    return !controls.empty() && std::ranges::none_of(controls, [](const auto& one) { return one->AcceptsInput(); });
}

/// Tries the middle of an area, then points spread over it.
template <class Accept>
std::optional<Vec2> FindPoint(const Items& items, Rect area, Accept accept)
{
    // The order matters, as the first accepted point wins. An area of 200 by 100 at the origin is
    // tried at (100, 50), (60, 50), (140, 50), (20, 50) and (180, 50), then at height 30. No
    // result means that none of these 25 points was accepted, not that the area is wholly covered.
    static constexpr float Shares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : Shares) {
        for (const float x : Shares) {
            const Vec2 point = area.min + area.Size() * Vec2{x, y};
            if (Object* hit = TopmostAt(items, point); hit && accept(*hit))
                return point;
        }
    }
    return std::nullopt;
}

std::optional<ScreenPlane> PlaneOf(const Object& object)
{
    const Canvas* root = Canvas::RootOf(object);
    const auto projection = root ? root->Projection() : std::nullopt;
    return projection ? std::optional(ScreenPlane{*projection * root->ToWorld(object)}) : std::nullopt;
}

Rect LocalRectOf(const Object& object)
{
    for (const Object* at = &object; at; at = at->ParentOrNull())
        if (const RectLayout* rect = RectLayout::Find(*at))
            return rect->LocalRect();
    return {};
}

std::optional<Vec2> ReachablePointAmong(const Items& items, const Object& object)
{
    const Ref<Object> target = PressTarget(const_cast<Object*>(&object));
    // For a label inside a button, a hit on the button's background is accepted too, since both
    // climb to the same target. Where nothing takes presses, the hit must lie inside the object
    // itself.
    const auto accept = [&](Object& hit) { return target ? PressTarget(&hit) == target : hit.IsInside(object); };
    for (const UiItem& item : items) {
        const Label* label = LabelOf(item);
        if (item.object->IsInside(object))
            if (const auto area = SeenPart(item, label ? label->TextRect() : item.rect))
                if (const auto point = FindPoint(items, *area, accept))
                    return point;
    }
    return std::nullopt;
}

} // namespace

std::vector<ShownText> Texts()
{
    std::vector<ShownText> texts;
    // CanBeSeen has already found a seen part of the same text rectangle, so the result of
    // SeenPart can be dereferenced without a check.
    for (const UiItem& item : ShownItems())
        if (const Label* label = LabelOf(item); label && CanBeSeen(item))
            if (std::string text = label->PlainText(); !Text::Trim(text).empty())
                texts.push_back({std::move(text), item.object, *SeenPart(item, label->TextRect())});
    return texts;
}

std::vector<ReachableControl> Controls()
{
    return Controls([](const Object&) { return true; });
}

std::vector<ReachableControl> Controls(const std::function<bool(const Object&)>& wanted)
{
    const Items items = ShownItems();
    std::vector<ReachableControl> controls;
    for (const UiItem& item : items) {
        const Ref<Object> target = StopsPresses(item) ? PressTarget(item.object) : nullptr;
        // An object is listed once, however many of its items stop presses. It is added only when
        // a point is found, so if its first item is covered, its later ones still get a try.
        if (!target || IsLocked(*target) || Lists::Contains(controls, target, &ReachableControl::object) ||
            !wanted(*target))
            continue;
        if (const auto area = SeenPart(item, item.rect))
            if (const auto point = FindPoint(items, *area, [&](Object& hit) { return PressTarget(&hit) == target; }))
                controls.push_back({target, *point});
    }
    return controls;
}

std::optional<ReachableControl> KeyTarget(Key key)
{
    const auto hasKey = [key](const Ref<Control>& control) {
        return Lists::Contains(control->key.keys, key) && control->AcceptsInput();
    };
    // Only the controls with that key are looked for a point on, which is most of the work of a press.
    const auto reachable =
        Controls([&](const Object& object) { return std::ranges::any_of(object.GetComponents<Control>(), hasKey); });
    if (reachable.empty())
        return std::nullopt;
    // Controls come in drawing order, so the last one is on top.
    const ReachableControl& topmost = reachable.back();
    // Growing or turning, it stays where the player saw it; moving or fading, it comes or goes.
    const auto isComingOrGoing = [&](const Object& changed, Tween::Look look) {
        // A change to a parent counts as well: while a panel slides or fades, the keys of the
        // buttons in it do nothing.
        return (look == Tween::Look::Place || look == Tween::Look::Opacity) && topmost.object->IsInside(changed);
    };
    if (Tween::IsChanging(isComingOrGoing))
        return std::nullopt;
    return topmost;
}

bool IsShown(const Object& object)
{
    return object.IsActiveInHierarchy() && std::ranges::any_of(ShownItems(), [&](const UiItem& item) {
               return item.object->IsInside(object) &&
                      (CanBeSeen(item) || (StopsPresses(item) && SeenPart(item, item.rect)));
           });
}

std::optional<Rect> ScreenRect(const Object& object)
{
    const auto plane = PlaneOf(object);
    return plane ? plane->ToScreen(LocalRectOf(object)) : std::nullopt;
}

std::optional<Vec2> ScreenCenter(const Object& object)
{
    const auto plane = PlaneOf(object);
    return plane ? plane->ToScreen(LocalRectOf(object).Center()) : std::nullopt;
}

std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 point)
{
    const auto plane = PlaneOf(object);
    return plane ? plane->ToLocal(point) : std::nullopt;
}

Ref<Object> HitAt(Vec2 point)
{
    return TopmostAt(ShownItems(), point);
}

std::vector<Ref<Object>> AllHitsAt(Vec2 point)
{
    std::vector<Ref<Object>> hits;
    const Items items = ShownItems();
    // Only repeats in a row are merged, so an object with another's item between two of its own is
    // listed twice.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (IsHit(*item, point) && (hits.empty() || hits.back() != item->object))
            hits.emplace_back(item->object);
    return hits;
}

Ref<Object> PressTarget(Ref<Object> object)
{
    // Starts at the object itself, and an empty reference falls straight through to an empty
    // result, which lets callers pass on a miss from TopmostAt.
    for (Object* at = object.Get(); at; at = at->ParentOrNull())
        for (const auto& component : at->ComponentList())
            if (TakesPresses(*component))
                return at;
    return nullptr;
}

std::optional<Vec2> ReachablePoint(const Object& object)
{
    return ReachablePointAmong(ShownItems(), object);
}

bool Reaches(const Object& control, Vec2 point)
{
    const Items items = ShownItems();
    // The search over the whole control runs only if the point itself misses.
    return PressTarget(TopmostAt(items, point)).Get() == &control || ReachablePointAmong(items, control);
}

} // namespace UiQuery
