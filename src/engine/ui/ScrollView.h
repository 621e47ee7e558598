#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectLayout.h"

/// Lets fingers and the wheel move `content` about within its parent, in real time. Content that is smaller than its
/// parent rests at the top left.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
    COMPONENT(ScrollView, Component)
public:
    /// With the normalised position, whenever the view has moved the content.
    Event<Vec2> OnValueChanged;
    Event<> OnDragBegan;
    Event<> OnDragEnded;

    Ref<RectLayout> Content() const { return RectOf(content); }
    /// (0, 0) shows the bottom left of the content and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return isDragging; }

    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// The content can be pulled past its ends, and springs back.
    bool elastic = true;

protected:
    /// The anchored positions that the content may rest at.
    virtual Rect Limits() const;
    /// Moves the content for one frame in which no finger holds it.
    virtual void Coast(float seconds);
    Rect ViewportRect() const;
    void MoveContent(Vec2 position);

private:
    void OnLateFrame() override;
    void OnDisable() override;
    Vec2 Axes() const { return {horizontal, vertical}; }
    Vec2 InViewport(Vec2 screenPoint) const;

    Ref<Object> content;
    Vec2 velocity;
    /// From the finger to the content.
    Vec2 grip;
    Vec2 lastPosition;
    bool isDragging = false;
};
