#pragma once

#include "engine/scene/Component.h"

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    /// What `pointerId` is for a key that stands in for a finger.
    static constexpr int KeyPointer = -1;

    int pointerId = 0;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    /// Wheel notches; up and right are positive.
    Vec2 scroll;
    /// The topmost object under the pointer.
    Ref<Object> hit;
    /// On the release of a press that the window's losing the focus ended: it ends what the press began, and does
    /// nothing that a release would do.
    bool cancelled = false;
};

// A component takes part by deriving from these, publicly. An event goes from the object that was hit to the nearest
// object at or above it that has an enabled handler for it, and there to every such component.

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Goes to the object that took the press, wherever the pointer is by then.
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// After the release, if that was over the pressed object and nothing else took the press as a drag.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Entering and leaving are told to every object from the one hit upwards.
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

struct DragHandler {
    virtual ~DragHandler() = default;
    /// Declining lets the drag go to a handler further up.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};
