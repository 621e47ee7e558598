#pragma once

#include "data/cars/CarLooks.h"
#include "engine/scene/Template.h"

class Button;
class ColorPicker;
class PaintTabSlot;

/// The shown car's colours and the colour chart. Paint is free, and is stored as it is chosen.
class GaragePaintPanel : public Component {
    COMPONENT(GaragePaintPanel, Component)

public:
    void SetScrollElements(const std::vector<CarColor>& colors);
    void ClearScroll();
    /// Marks the tab of the stored paint.
    void EvaluateSelected();

    void HandlePressedColorPickerTab();
    void HandlePressedPaintTabSlot(Ref<PaintTabSlot> slot);
    void HandleColorChanged(Color color);
    /// Records the last pressed colour as opened, for a rewarded ad.
    void HandlePressedAdButton();

private:
    struct Tab {
        Ref<PaintTabSlot> slot;
        CarColor color;
    };

    void OnEnable() override;
    void OnDisable() override;
    Ref<PaintTabSlot> AddSlot();
    void Paint(const std::string& colorId, const std::optional<std::string>& customColor);
    void Unlock(const Tab& tab);

    Prefab<PaintTabSlot> tabPrefab;
    Ref<Object> tabRow;
    Ref<ColorPicker> colorPicker;
    Ref<Button> confirmButton;

    Ref<PaintTabSlot> colorPickerSlot;
    std::vector<Tab> tabs;
    std::optional<Tab> pressedTab;
};
