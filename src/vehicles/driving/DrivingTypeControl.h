#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class Button;
class DirectionInstructionPanel;

/// One to a race scene: decides whether swipes or the arrow buttons steer, and teaches the arrows once.
class DrivingTypeControl : public Component {
    COMPONENT(DrivingTypeControl, Component)

public:
    enum class DrivingType { Swipe, Touch, Arrow, None };

    inline static Ref<DrivingTypeControl> Instance;

    /// The scheme in force, and the one chosen in the settings, which comes into force when the race starts.
    DrivingType DriveType = DrivingType::None;
    DrivingType CurrentDriveType = DrivingType::Swipe;
    /// What the near-miss and overtake trackers cast their rays against.
    LayerMask OverTakeLayer;
    /// The arrows of an interface that has no stage hub, such as the league race's; the hub's win where it has them.
    Ref<Object> LeftRigthControlObject;
    Ref<Button> LeftArrowButton;
    Ref<Button> RightArrowButton;

    void SetPlayerDrivingType(bool isSwipe);
    /// Shows the controls that `DriveType` calls for.
    void DrivingTypeChanged();
    /// Shows the arrow buttons; the first time in a new game, with their lesson.
    void SetNormalArrow();
    void DeActivateArrows();
    void ArrowControl(bool isLeft);

private:
    void OnWake() override;
    void OnStart() override;

    void ShowArrows();
    /// The arrows in use: the stage hub's, or else this control's own; empty when there are none.
    Ref<Object> ArrowsParent() const;
    Ref<Button> Arrow(bool isLeft) const;
    void StopLesson();
    Routine TeachArrows();
    Routine TeachArrow(Ref<Button> arrow, std::string text);
    void EndInstruction();

    Ref<DirectionInstructionPanel> directionInstructionPanel;
    bool isMadeArrowTutorial = false;
    RoutineHandle swipeCorotine;
    /// The arrow that the lesson is waiting for.
    Ref<Button> awaitedArrow;
    bool isArrowPressed = false;
};
