#pragma once

#include "engine/scene/Component.h"

class CarController;
class ParticleSystem;

/// On the player's car: turns swipes into lane changes, and slams aside a race car that is hit during one.
class CarStrafing : public Component {
    COMPONENT(CarStrafing, Component)

public:
    /// A swipe counts in a frame in which the finger has moved between these shares of the screen's width.
    static constexpr float SwipeMinPixelDiffRatio = 0.025f;
    static constexpr float SwipeMaxPixelDiffRatio = 0.1f;
    static constexpr float SwipeCooldown = 0.025f;

    /// At every request, also one that the edge of the road refuses.
    inline static Event<> StrafeLeft;
    inline static Event<> StrafeRight;
    /// The race and its lessons keep these; swipes do not depend on them.
    inline static bool SwipeOverUIAllowed = false;
    inline static bool BypassSwipeTimer = false;
    inline static bool Enabled = false;

    Ref<ParticleSystem> CarHitDebrisFX;

    void Swipe(bool isleft);

private:
    void OnWake() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;

    void TrackSwipe();
    void ShowSlam(const Contact& contact, const Ref<CarController>& other);

    Ref<CarController> car;
    Vec2 _swipeInputStart;
    bool _detectingSwipes = false;
    bool _swipeCooldownActive = false;
    float _swipeElapsed = 0;
};
