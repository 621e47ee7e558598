#pragma once

#include "engine/scene/Component.h"

class PaintAndSkinSection;

/// The garage's corner for restyling an owned car.
class CustomaztionPanelView : public Component {
    COMPONENT(CustomaztionPanelView, Component)

public:
    static bool IsCarHavePaintAndColor();

    void SetDefault();
    /// Follows a step to another car.
    void PressedChange();
    /// Steps back, and takes off a skin that was only tried on. `OnCloseable` learns whether there was no panel to
    /// leave.
    void RollBack(const std::function<void(bool)>& OnCloseable = {});
    /// Dresses the shown car in its stored look.
    void SetPlayerCarDefault();

    // The base buttons, whose row stays hidden while paint and skins are all there is to choose.
    void OnPressedPaintAndSkin();
    void OnPressedWheels();
    void OnPressedSpoiler() { OnPressedWheels(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void SlideBaseButtons(float y);
    bool IsSectionShown() const;

    Ref<Object> bottomMaskBG;
    Ref<Object> baseButtonsParent;
    Ref<::PaintAndSkinSection> PaintAndSkinSection;
    Ref<Object> confirmButton;
};
