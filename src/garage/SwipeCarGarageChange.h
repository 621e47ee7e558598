#pragma once

#include "engine/ui/Pointer.h"

class GarageView;

/// The area over the car in which a swipe browses the roster. A swipe that is held keeps browsing.
class SwipeCarGarageChange : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
    COMPONENT(SwipeCarGarageChange, Component)

public:
    void CarChange(bool isRightSwipe);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { travel = {}; }

private:
    void OnFrame() override;
    void OnDisable() override { travel = {}; }

    Ref<GarageView> garageView;
    Vec2 dragStartPosition;
    /// In pixels, from where the finger went down; zero without a finger.
    Vec2 travel;
    float nextChangeTime = 0;
};
