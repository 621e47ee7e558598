#pragma once

#include "engine/scene/Component.h"

class CarController;
struct BoosterPreset;
struct PerkScriptableObject;

/// Gives a car a booster at the player's level, or a perk.
class BoosterAndPerkController : public Component {
    COMPONENT(BoosterAndPerkController, Component)

public:
    /// It keeps no state, so a scene that lacks one is given one.
    static Ref<BoosterAndPerkController> Instance();

    void AddPlayerBooster(const std::shared_ptr<BoosterPreset>& selectedBooster, Ref<CarController> carController);
    void AddPlayerPerk(const std::shared_ptr<PerkScriptableObject>& perk, Ref<CarController> carController);

    /// For the view of the player's perks.
    inline static Event<std::shared_ptr<PerkScriptableObject>> OnPlayerPerkAdded;
};
