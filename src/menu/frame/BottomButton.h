#pragma once

#include "engine/scene/Component.h"

class BaseScreen;
class Button;
class Label;

/// One tab button of the bottom bar. Without a tab it stands in place, grey and inert.
class BottomButton : public Component {
    COMPONENT(BottomButton, Component)

public:
    /// Below this height over width the separator stands further out.
    static constexpr float NarrowRatio = 1.5f;
    static constexpr float NarrowSeparatorX = 80;

    /// The selected look: raised, lit and labelled.
    void OpenButton();
    void CloseButton();
    bool IsOpen() const { return isOpen; }
    /// Shows the badge with the text, its picture tinted.
    void SetBottomButtonMessage(const std::string& text, float r, float g, float b, float a);
    void CloseBottomButtonMessage();
    void OnPressedBottomButton();

    Ref<BaseScreen> baseScreen;
    /// The first button among the children.
    Ref<Button> childButton;
    Ref<Label> buttonText;
    /// A tinted picture with a label child.
    Ref<Object> bottomButtonMessage;
    Ref<Object> buttonSeperator;
    /// Shown while the button is selected.
    Ref<Object> selectedView;
    /// How far a selected button stands up, in the canvas's units: the one unit of the camera-space menu.
    float raise = 14;
    float standartCanvasWidth = 720;
    float standartCanvasHeight = 1280;

private:
    void OnWake() override;
    void SetRaised(bool raised);

    bool isOpen = false;
    float restY = 0;
};
