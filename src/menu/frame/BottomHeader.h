#pragma once

#include "engine/scene/Component.h"

#include <vector>

class BottomButton;
struct PlayerBoosterData;
struct PlayerCarData;

/// The bar of tab buttons along the bottom of the menu, with the garage's and the events' badges.
class BottomHeader : public Component {
    COMPONENT(BottomHeader, Component)

public:
    struct Badge {
        /// 0 hides it.
        int count = 0;
        /// Red when something is new, else green.
        bool isNew = false;
    };
    /// New items (cards of a car or booster never looked at) and upgradeable ones, the new ones first.
    static Badge GarageBadge(const std::vector<PlayerCarData>& cars, const std::vector<PlayerBoosterData>& boosters);

    void UpdateGarageButton();
    void UpdateEventButton();
    void UpdateShopButton() {}
    void CloseAllButton();
    void OpenAllButtons();
    void OnPressedBottomButton(Ref<BottomButton>) {}

    /// The button of the current tab; set by the menu.
    Ref<BottomButton> currentBottomButton;
    /// In child order.
    std::vector<Ref<BottomButton>> bottomButtons;

private:
    void OnWake() override;
    void OnEnable() override;
    Ref<BottomButton> ButtonOf(int tab) const;
};
