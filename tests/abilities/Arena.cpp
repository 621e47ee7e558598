/*
 * Sets up small races for ability tests: a seeded road, cars with abilities and health, and
 * traffic. Arena's constructor prepares the shared state, Add then builds a car and ties it to a
 * Racer, and Fighter's methods act on that car, mostly through its CarAbilityController.
 * SecondsWhile measures effects by running the simulation.
 */
#include "abilities/Arena.h"

#include "abilities/boosters/AimedBooster.h"
#include "abilities/perks/Perk.h"
#include "core/profile/ZorvathsProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/content/PerkScriptableObject.h"
#include "engine/base/Random.h"
#include "race/entity/PositioningCar.h"
#include "race/road/RoadController.h"
#include "race/setup/Racer.h"
#include "race/traffic/DummyCar.h"
#include "vehicles/health/CarHealth.h"
#include "vehicles/health/CarHealthManager.h"

Ref<Booster> Fighter::Give(const std::string& boosterId) const
{
    (*this)->SetAbility(GameData::FindBooster(boosterId)->GetabilityDefaultValue());
    // SetAbility puts the new booster at the end of the list. It is made usable by hand below, so
    // tests need not wait for a first cooldown.
    const Ref<Booster> booster = (*this)->CarAbilities.back();
    booster->Usable = true;
    return booster;
}

Ref<Booster> Fighter::Fire(const std::string& boosterId) const
{
    const Ref<Booster> booster = Give(boosterId);
    Fire(booster);
    return booster;
}

void Fighter::Fire(const Ref<Booster>& booster)
{
    if (const Ref<AimedBooster> aimed = booster.As<AimedBooster>())
        aimed->CheckFast();
    // This goes through the booster's own controller, which is why the function needs no Fighter.
    booster->CarAbilityController->ImplementAbility(booster);
}

Ref<Perk> Fighter::AddPerk(const std::string& element) const
{
    // The counter gives each perk a file of its own, Fixtures/Perk1, Fixtures/Perk2 and so on, so
    // different markup does not share a path.
    static int count = 0;
    const std::string path = "Fixtures/Perk" + std::to_string(++count);
    WriteResource(path + ".xml", "<Object><" + element + "/></Object>");
    const auto asset = std::make_shared<PerkScriptableObject>();
    asset->perkGameObject = Prefab<Perk>::Load(path);
    (*this)->AddPerk(asset);
    return (*this)->perks.back();
}

void Fighter::StartRage() const
{
    (*this)->rageObserver->AddRageValue(RageObserver::MaximumRageValue);
    (*this)->rageObserver->ActivateRage();
}

int Fighter::Combo() const
{
    return racer->racerCurrentComboScore;
}

float Fighter::HealthLost() const
{
    return car->_carHealth->DefaultHealth() - car->_carHealth->Health();
}

Arena::Arena()
{
    // A fixed seed makes random choices repeat from one run to the next.
    Random::Seed(1);
    Instantiate("Game/Health");
    // Damage counts only in a running stage, and double in the first ones.
    RoadController::destroyRoad = true;
    ZorvathsProfile::SetIsOnboardingCompleted(true);
}

Fighter Arena::Add(int lane, float z, float speed)
{
    const Fighter fighter{AddCar({.lane = lane, .z = z, .speed = speed, .driving = speed > 0}),
                          std::make_shared<Racer>()};
    // Progress is held apart from the transform, so it is set to the same z by hand.
    fighter.car->PositioningCar()->SetSafeProgressDistance(z, true);
    // The player's health needs the race interface, and no booster lowers it.
    if (!fighter->IsPlayer())
        CarHealthManager::Instance()->CreateHealthHud(fighter.car, HealthType::Opponent);
    fighter->InitCarAbilities(fighter.racer);
    return fighter;
}

Ref<DummyCar> Arena::AddTraffic(int lane, float z)
{
    const Ref<DummyCar> traffic = Instantiate<DummyCar>("Traffic/Saloon");
    traffic->GetObject()->SetPosition({LaneX(lane), 0, z});
    traffic->SetLaneType(lane);
    traffic->HandleOnEnable(0);
    return traffic;
}

float SecondsWhile(const std::function<bool()>& condition)
{
    const float start = Time::Now();
    // The limit of 60 ends the wait for a condition that goes on holding, so a result near 60
    // means that it did not end by itself.
    RunUntil([&] { return !condition(); }, 60);
    return Time::Now() - start;
}
