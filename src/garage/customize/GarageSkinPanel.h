#pragma once

#include "data/cars/CarLooks.h"
#include "engine/scene/Template.h"

class Button;
class SkinTabSlot;

/// The shown car's skins. One that the player does not own is only tried on, until a rewarded ad opens it.
class GarageSkinPanel : public Component {
    COMPONENT(GarageSkinPanel, Component)

public:
    void SetScrollElements(const std::vector<CarSkin>& skins);
    void ClearScroll();
    /// Marks the tab of the stored skin, unless that takes paint: then the paint panel marks its colour.
    void EvaluateSelected();

    void HandlePressedPaintTabSlot(Ref<SkinTabSlot> slot);
    void OnPressedAd();

private:
    struct Tab {
        Ref<SkinTabSlot> slot;
        CarSkin skin;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Unlock(const Tab& tab);

    Prefab<SkinTabSlot> tabPrefab;
    Ref<Object> tabRow;
    Ref<Button> confirmButton;

    std::vector<Tab> tabs;
    std::optional<Tab> pressedTab;
};
