#pragma once

#include "engine/scene/Component.h"

class GaragePaintPanel;
class GarageSkinPanel;

/// The choice between the paint panel and the skin panel.
class PaintAndSkinSection : public Component {
    COMPONENT(PaintAndSkinSection, Component)

public:
    void OnPressedPaint();
    void OnPressedSkin();
    /// Fills the open panel again, for the car now shown.
    void HandlePressedChangeCar();
    /// From the open panel back to the choice.
    void RollBack();
    bool IsPanelOpen() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowChoice(bool shown);
    void SlideChoice(float y);

    Ref<Object> paintButton;
    Ref<Object> skinsButton;
    Ref<Object> customizeBackButton;
    Ref<GaragePaintPanel> garagePaintPanel;
    Ref<GarageSkinPanel> garageSkinPanel;
};
