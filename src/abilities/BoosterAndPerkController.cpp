/*
 * Passes boosters and perks on to a car's own ability controller. For a booster, the preset
 * supplies only the id: the player's record with that id is what reaches the car. A perk is passed
 * on as it is, and is announced only when the player drives the car.
 */
#include "abilities/BoosterAndPerkController.h"

#include "abilities/CarAbilityController.h"
#include "core/profile/PlayerBoosterData.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "engine/scene/Scenes.h"
#include "vehicles/physics/CarController.h"

REFLECT(BoosterAndPerkController)

Ref<BoosterAndPerkController> BoosterAndPerkController::Instance()
{
    static Ref<BoosterAndPerkController> instance;
    if (!Scenes::FindOnce(instance))
        instance = Object::Create("BoosterAndPerkController")->AddComponent<BoosterAndPerkController>();
    return instance;
}

void BoosterAndPerkController::AddPlayerBooster(const std::shared_ptr<BoosterPreset>& selectedBooster,
                                                Ref<CarController> carController)
{
    const std::vector<PlayerBoosterData> records = GameData::AllPlayerAbilityDatas();
    const auto record = std::ranges::find(records, selectedBooster->AbilityId, &PlayerBoosterData::boosterID);
    // Without a record for the id, the car is left unchanged and nothing is reported.
    if (record != records.end())
        carController->CarAbilityController()->SetAbility(*record);
}

void BoosterAndPerkController::AddPlayerPerk(const std::shared_ptr<PerkScriptableObject>& perk,
                                             Ref<CarController> carController)
{
    carController->CarAbilityController()->AddPerk(perk);
    if (carController->IsDrivenByPlayer())
        OnPlayerPerkAdded.SafeInvoke(perk);
}
