#pragma once

#include "engine/ui/Pointer.h"

class Button;
class Label;

/// A message from the guide during a race lesson. Its object's name is the key of its text. It runs on real time,
/// since the lessons stop the race.
class MessageBoxesAnim : public Component, public PointerClickHandler {
    COMPONENT(MessageBoxesAnim, Component)

public:
    void LaunchStart();
    void OnPointerClick(const PointerEvent& event) override;

    /// The text has been typed in.
    Event<> OnCompleted;
    Event<> OnPressedPass;

    /// It is passed with its button rather than by a tap.
    bool haveButton = false;
    bool canPass = false;
    bool notAnim = false;
    /// It can be passed after a second, while it is still growing in.
    bool canPassable = false;

private:
    void OnStart() override;
    void OnDisable() override;
    bool IsTurboLaunchBox() const { return GetObject()->Name() == "TurboLaunchMessageBox"; }
    void Grow(Ref<Object> part) const;
    Routine GrowIn();
    Routine Unlock();

    Ref<Label> infoText;
    Ref<Object> ruzoveImage;
    Ref<Button> launchButton;
    Ref<Object> speechBalon;
    Ref<Object> mainIcon;
    Ref<Object> infoIcon;
    Ref<Object> tapToContinue;
    Ref<Object> handImage;
    float scaleTime = 0.3f;
};
