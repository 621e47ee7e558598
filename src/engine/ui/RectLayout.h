#pragma once

#include "engine/scene/Component.h"

/// Distances inwards from the edges of a rectangle. As text: "all", "sides top-and-bottom" or "left top right bottom".
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Rect Shrink(Rect rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// A place in a rectangle, 0..1 from its bottom left. As text: two numbers, or "center", "left", "top-right"...
struct Alignment {
    Vec2 share{0.5f};
};

template <>
struct TextForm<Insets> {
    static std::optional<Insets> Parse(std::string_view text);
};

template <>
struct TextForm<Alignment> {
    static std::optional<Alignment> Parse(std::string_view text);
};

/// The rectangle of an interface object; y is up. The object's origin is the pivot, so moving the object by any means
/// changes the anchored position and the other way round. Every change reaches the children at once, hidden or not.
class RectLayout final : public Component {
    COMPONENT(RectLayout, Component)
public:
    /// Null for an object that has none.
    static RectLayout* Find(const Object& object);
    /// Changes whenever the size of any rectangle does.
    static unsigned SizeVersion() { return sizeVersion; }

    /// Shares of the parent's rectangle. Changing them, or the pivot, keeps the anchored position and the size delta.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    void SetAnchorMin(Vec2 value) { SetAnchors(value, anchorMax); }
    void SetAnchorMax(Vec2 value) { SetAnchors(anchorMin, value); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return Vec2{GetObject()->LocalPosition()} - anchorPoint; }
    void SetAnchoredPosition(Vec2 value);
    /// The size, less the distance between the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);

    /// From the lower anchors to the bottom left corner, and from the upper anchors to the top right one.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Covers the parent exactly.
    void Stretch();

    /// In the object's own space.
    Rect LocalRect() const { return {-size * pivot, size * (1.0f - pivot)}; }
    Vec3 WorldCenter() const { return GetObject()->TransformPoint(Vec3{LocalRect().Center(), 0}); }
    /// Moves and sizes it to cover `rect`, given in the parent's space.
    void PlaceAt(Rect rect);

private:
    friend Ref<RectLayout> RectOf(Ref<Object> object);

    static void RefreshBeneath(Object& object);
    static const bool watchesParents;
    Rect ParentRect() const;
    void Refresh();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta;
    // As last worked out from the parent.
    Vec2 anchorPoint;
    Vec2 size;

    inline static unsigned sizeVersion = 0;
};

/// The object's rectangle. One that has none counts as filling its parent, and is given such a rectangle here.
Ref<RectLayout> RectOf(Ref<Object> object);
Ref<RectLayout> RectOf(Ref<Component> component);
