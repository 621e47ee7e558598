#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Template.h"

class Booster;
class CarAbilityController;
class CustomAbilityView;

/// The booster panel: one button for each booster of the player's car, and the stock of instant boosters.
class PlayerCarAbilityViewController : public Component {
    COMPONENT(PlayerCarAbilityViewController, Component)

public:
    // From the player's timed passes.
    inline static std::vector<std::string> limitlessCountableBoosters;
    inline static bool limitlessInstant = false;
    inline static bool limitlessPerfect = false;

    void InitPlayerCarAbilityViewController(Ref<CarAbilityController> carAbilityController);
    void ResetBoosters();
    /// Empty for a booster without a button.
    Ref<CustomAbilityView> ViewOf(Ref<Booster> booster) const;
    /// Hides the perfect sticker and stops its sounds.
    void HidePerfectState();

    /// In the order the buttons were made.
    OrderedMap<Ref<CustomAbilityView>, Ref<Booster>> abilityViewCustom;
};
