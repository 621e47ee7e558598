#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

/// The lessons' pointing hand. It taps at the control it is placed on until it is taken away; given its two end points
/// it moves between them instead. In swipe mode it counts the player's sideways swipes, and goes after three.
///
/// A hand's child "Blocker" keeps presses off the rest of the screen; a copy that must let them through hides it.
class TutorialHand : public Component {
    COMPONENT(TutorialHand, Component)

public:
    static constexpr int SwipesToLearn = 3;
    /// Seconds that the hand rests after a counted swipe, and swipes released meanwhile do not count.
    static constexpr float RestSeconds = 2;
    /// The picture's turn for a swipe to the left, about the view axis.
    static constexpr float LeftAngle = 4010.7046f;
    static constexpr float DimmedSaturation = 0.08f;

    void CheckSwipeCount();
    Routine Timer();
    // The hand's animation calls these.
    void SetTargetGoLeft();
    void SetTargetGoRight();
    void RevertPostEffect();

    Ref<Object> rightBack;
    Ref<Object> rightNext;
    Ref<Object> leftBack;
    Ref<Object> leftNext;
    Ref<Object> target;
    Ref<Object> handImage;
    Ref<Object> infoText;
    Ref<Object> next;
    Ref<Object> back;
    Vec3 scaleNext{1};
    Vec3 scaleBack{1};
    bool left = false;
    bool swipeTutorial = false;
    /// Screen x of the last press and release, in pixels.
    float startPosX = 0;
    float endPosX = 0;
    /// Pixels that a swipe must travel sideways, and more.
    float swipeDistance = 50;
    int swipeCount = 0;
    /// A swipe was just counted and the hand rests.
    bool tutorialEnabled = false;

    /// How far the hand dips at each tap, and how long a tap or a stroke takes.
    float tapDepth = 18;
    float tapTime = 0.45f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Animate();
    void ShowHand(bool shown);
};
