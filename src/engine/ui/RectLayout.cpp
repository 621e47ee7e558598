/*
 * Works out each rectangle from the nearest one above it: the share of the parent between the
 * anchors, plus the size delta. The results are kept in `anchorPoint` and `size`, and the setters
 * end in Refresh when an input has changed. Refresh works them out again and goes down the tree
 * only when the size did change.
 */
#include "engine/ui/RectLayout.h"

#include "engine/scene/ParentWatcher.h"

REFLECT(RectLayout, FIELDS(anchorMin, anchorMax, pivot, sizeDelta, anchorPoint, size))

const bool RectLayout::watchesParents = (parentWatcher = &RectLayout::RefreshBeneath);

namespace {

const RectLayout* NearestAbove(const Object& object)
{
    for (const Object* above = object.ParentOrNull(); above; above = above->ParentOrNull())
        if (const RectLayout* rect = RectLayout::Find(*above))
            return rect;
    return nullptr;
}

} // namespace

RectLayout* RectLayout::Find(const Object& object)
{
    // An exact comparison of types is enough, as the class is final.
    for (const auto& component : object.ComponentList())
        if (&component->Reflection() == &StaticReflection())
            return static_cast<RectLayout*>(component.get());
    return nullptr;
}

void RectLayout::SetAnchors(Vec2 min, Vec2 max)
{
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void RectLayout::SetPivot(Vec2 value)
{
    if (std::exchange(pivot, value) == value)
        return;
    Refresh();
    // Refresh goes down only on a change of size, but a new pivot shifts LocalRect, from which the
    // children take their anchor points: at size 100, pivot 0.5 to 0 turns -50..50 into 0..100.
    for (const auto& child : GetObject()->ChildList())
        RefreshBeneath(*child);
}

void RectLayout::SetAnchoredPosition(Vec2 value)
{
    GetObject()->SetLocalPosition({anchorPoint + value, GetObject()->LocalPosition().z});
}

void RectLayout::SetSizeDelta(Vec2 value)
{
    if (std::exchange(sizeDelta, value) != value)
        Refresh();
}

void RectLayout::SetSize(Vec2 value)
{
    // The reverse of the sum in Refresh: in a parent 200 wide with anchors 0 and 1, a width of 150
    // needs a delta of -50.
    SetSizeDelta(value - ParentRect().Size() * (anchorMax - anchorMin));
}

void RectLayout::SetOffsets(Vec2 min, Vec2 max)
{
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectLayout::Stretch()
{
    // Set directly, because SetAnchors refreshes in any case.
    sizeDelta = {};
    SetAnchors(Vec2{0}, Vec2{1});
    SetAnchoredPosition({});
}

void RectLayout::PlaceAt(Rect rect)
{
    // Rounding must not count as a change of size, or layouts would never settle.
    constexpr float Tolerance = 0.01f;
    if (glm::distance(size, rect.Size()) > Tolerance)
        SetSize(rect.Size());
    GetObject()->SetLocalPosition({rect.min + size * pivot, GetObject()->LocalPosition().z});
}

Rect RectLayout::ParentRect() const
{
    const RectLayout* parent = NearestAbove(*GetObject());
    return parent ? parent->LocalRect() : Rect{};
}

void RectLayout::Refresh()
{
    const Rect parent = ParentRect();
    const Vec2 span = parent.Size() * (anchorMax - anchorMin);
    // Read before `anchorPoint` is replaced, since it is measured from the old one; the object is
    // then moved to keep it.
    const Vec2 anchored = AnchoredPosition();
    const Vec2 newPoint = parent.min + parent.Size() * anchorMin + span * pivot;
    if (std::exchange(anchorPoint, newPoint) != newPoint)
        SetAnchoredPosition(anchored);
    if (std::exchange(size, span + sizeDelta) == span + sizeDelta)
        return;
    ++sizeVersion;
    for (const auto& child : GetObject()->ChildList())
        RefreshBeneath(*child);
}

void RectLayout::RefreshBeneath(Object& object)
{
    // The search ends at the first rectangle on each branch, whose own Refresh decides whether to
    // go deeper.
    if (RectLayout* rect = Find(object))
        return rect->Refresh();
    for (const auto& child : object.ChildList())
        RefreshBeneath(*child);
}

Ref<RectLayout> RectOf(Ref<Object> object)
{
    if (RectLayout* existing = RectLayout::Find(*object))
        return existing;
    const Ref<RectLayout> rect = object->AddComponent<RectLayout>();
    const RectLayout* parent = NearestAbove(*object);
    // With the parent's pivot and full anchors the anchor point falls on the parent's origin
    // (-size * pivot + size * pivot = 0).
    rect->pivot = parent ? parent->Pivot() : Vec2{0.5f};
    rect->SetAnchors(Vec2{0}, Vec2{1});
    return rect;
}

Ref<RectLayout> RectOf(Ref<Component> component)
{
    return RectOf(Ref<Object>(component->GetObject()));
}
