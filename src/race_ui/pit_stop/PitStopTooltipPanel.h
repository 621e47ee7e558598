#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class Sprite;
struct BoosterPreset;

/// Explains one of the pit stop's slots. `localX` is the slot's, for the arrow to point at.
class PitStopTooltipPanel : public Component {
    COMPONENT(PitStopTooltipPanel, Component)

public:
    void OpenBoosterToolTip(const BoosterPreset& booster, float localX);
    void OpenToolTipHealth(std::shared_ptr<Sprite> sprite, const std::string& name, const std::string& description,
                           float localX);
    void CloseToolTip();

private:
    void OnDisable() override { ClearRows(); }
    void Open(std::shared_ptr<Sprite> sprite, const std::string& name, const std::string& description, float localX);
    void ClearRows();

    Ref<Object> TooltipArrow;
    Ref<Object> ToolTipPopup;
    Ref<Object> pairParent;
    /// What only the health tooltip shows, and what only a booster's does.
    Ref<Object> MidPanel;
    Ref<Object> BottomPanel;
    /// The hidden model of a row, with the labels "info" and "label".
    Ref<Object> infoPairPrefab;
    Ref<Label> BoosterNameText;
    Ref<Label> BoosterDescriptionText;
    Ref<Image> BoosterImage;
    std::vector<Ref<Object>> specifPairs;
};
