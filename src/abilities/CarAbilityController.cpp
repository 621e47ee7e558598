/*
 * Sets up a car's boosters, perks and observers, starts the cooldowns and takes listeners off
 * again after a race. A booster is made by CreateBooster, gets the player's data in SetAbility and
 * then holds a slot, from which its first cooldown may be counted. Perks report through events,
 * which replay a positive or a negative effect. OnWake finds the car that IsPlayer and PlaceOf
 * rely on.
 */
#include "abilities/CarAbilityController.h"

#include "abilities/boosters/AbilityCircleDrawer.h"
#include "abilities/boosters/Booster.h"
#include "abilities/boosters/MissileAbilityHelper.h"
#include "abilities/boosters/ShockmineHelper.h"
#include "abilities/boosters/SlickAbilityHelper.h"
#include "abilities/controller/BoosterFeedback.h"
#include "abilities/observers/OrderObserver.h"
#include "abilities/perks/Perk.h"
#include "abilities/rage/RageObserver.h"
#include "core/util/LogHelper.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/content/PerkScriptableObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "vehicles/effects/TurboVisualManager.h"
#include "vehicles/looks/MeshEffectsController.h"
#include "vehicles/physics/CarController.h"

REFLECT(CarAbilityController,
        FIELDS(EmitTurbo, shieldParticle, shieldBlockParticle, beamAura, rageAura, sleepParticle, shockWaveParticle,
               stunParticleForSleep, stunParticleForSlick, stunSabotageParticle, missileHitParticle,
               perkPositiveParticle, perkNegativeParticle, sleepAbilityCircleDrawer, shokcWaveAbilityCircleDrawer,
               slickPrefab, shockMineHelperPrefab, missileAbilityHelper, beamParticle),
        OPTIONAL(turboParticle, carHitDebris, speedLines, Fire, Smoke, SmokeMid, meshEffectsController,
                 turboVisualManager))

namespace {

constexpr float FirstCoolDown = 5;

} // namespace

void CarAbilityController::OnWake()
{
    // The member hides the type of the same name, hence the leading colons. A controller with no
    // car above it keeps its place, and IsPlayer then answers false.
    CarController = GetComponentInParent<::CarController>();
    if (CarController)
        GetObject()->SetPosition(CarController->Position());
}

void CarAbilityController::OnStart()
{
    if (turboVisualManager && IsPlayer())
        turboVisualManager->IsPlayerCar = true;
}

void CarAbilityController::OnDisable()
{
    StopListeningForTricks();
    if (slickParticle)
        Destroy(slickParticle->GetObject());
}

void CarAbilityController::InitCarAbilities(std::shared_ptr<Racer> racer)
{
    // rageObserver is empty until SetRageObserver has run, and the last step dereferences it. The
    // racer is moved into SetComboObserver, so nothing after that line may use it.
    SetRageObserver();
    SetComboObserver(std::move(racer));
    SetTouchObserver();
    rageObserver->HandeRageIntilized();
}

Ref<Booster> CarAbilityController::CreateBooster(const std::string& boosterId, Ref<Object> parent)
{
    const std::shared_ptr<BoosterPreset> preset = GameData::FindBooster(boosterId);
    if (!preset) {
        Log::Warning("there is no booster \"{}\"", boosterId);
        return nullptr;
    }
    const Ref<Booster> booster = Instantiate(preset->Ability, parent);
    booster->boosterId = preset->AbilityId;
    booster->CarAbilityController = this;
    return booster;
}

void CarAbilityController::SetAbility(const PlayerBoosterData& playerBoosterData)
{
    const Ref<Booster> booster = CreateBooster(playerBoosterData.boosterID, GetObject());
    if (!booster)
        return;
    // The data and the children are set before the booster is listed and announced, so listeners
    // meet one that already has its slot. An unknown id has returned above and takes no slot.
    booster->InitAbiltyData(playerBoosterData);
    booster->InitChild();
    CarAbilities.push_back(booster);
    OnNewBoosterAdded.SafeInvoke(booster);
}

void CarAbilityController::AddPerk(std::shared_ptr<PerkScriptableObject> perkScriptableObject)
{
    const Ref<Perk> perk = Instantiate(perkScriptableObject->perkGameObject, GetObject());
    perks.push_back(perk);
    perk->SetScriptable(perkScriptableObject);
    perk->InitPerk(this);
    perk->Used.Add(this, &CarAbilityController::OnPerkUsed);
    // Only the first perk subscribes, since the event belongs to the car and not to a perk. If
    // each of three perks did so, one hit could replay the negative effect three times.
    if (perks.size() == 1)
        OnExposedOtherCarPerk.Add(this, &CarAbilityController::HandleExposedOtherCarPerk);
    LogHelper::LogDebug("New Perk Added " + perkScriptableObject->perkName);
}

void CarAbilityController::ShowAbility(Ref<Booster> booster)
{
    booster->ShowAbility();
}

void CarAbilityController::ImplementAbility(Ref<Booster> booster)
{
    booster->ImplementAbility();
}

void CarAbilityController::InitAbilityUsage()
{
    // Counting from slot + 1 keeps the first slot from starting with a cooldown of 0.
    for (size_t slot = 0; slot < CarAbilities.size(); ++slot)
        CarAbilities[slot]->StartCoolDown(FirstCoolDown * float(slot + 1));
}

void CarAbilityController::StartInitialCoolDown()
{
    for (const Ref<Booster>& booster : CarAbilities)
        booster->StartCoolDown(FirstCoolDown);
}

void CarAbilityController::HandleFinishedRace(Ref<::CarController> car)
{
    // The flag is shared by all cars and stays set: if the player finishes second, the car that
    // comes third still finds it true and hides the sticker again. OnEnable clears it.
    PlayerFinishedRace = PlayerFinishedRace || car->IsDrivenByPlayer();
    if (PlayerFinishedRace)
        BoosterFeedback::HidePerfectSticker();
    if (orderObserver)
        for (Event<>* event :
             {&orderObserver->OnLastPosition, &orderObserver->OnNotLastPosition, &orderObserver->OnOrderFirstInSecond,
              &orderObserver->OnPositionUp, &orderObserver->OnOrderMiddleForTwoSecond})
            event->RemoveAll(this);
    for (const Ref<Perk>& perk : perks)
        perk->Used.RemoveAll(this);
    OnExposedOtherCarPerk.RemoveAll(this);
}

void CarAbilityController::SetPerkParticleDuration(bool isPositive)
{
    BoosterFeedback::Replay(isPositive ? perkPositiveParticle : perkNegativeParticle);
}

void CarAbilityController::PrewarmProps() const
{
    for (const auto& prop : {missileAbilityHelper.Source(), shockMineHelperPrefab.Source(), slickPrefab.Source()})
        Renderer::Prewarm(prop->Prototype());
}

bool CarAbilityController::IsPlayer() const
{
    return CarController && CarController->IsDrivenByPlayer();
}

void CarAbilityController::Restart(RoutineHandle& handle, Routine routine)
{
    // Stopping comes first because the assignment overwrites the handle; the old routine could
    // otherwise run on beside the new one, with nothing left here to stop it.
    handle.Stop();
    handle = StartRoutine(std::move(routine));
}

Vec3 CarAbilityController::PlaceOf(std::string_view child) const
{
    return CarController->GetObject()->Find(child)->Position();
}

std::optional<Vec3> CarAbilityController::RoadBeneath() const
{
    constexpr float Reach = 100;
    // The car's origin is on the ground, and dips below it as the springs work.
    constexpr float Clearance = 1;
    static const LayerMask road = LayerMask::Only(Layers::Find("Road").value());
    // The ray starts 1 above the origin and is 101 long, so it still ends 100 below the origin. A
    // road 0.3 above a dipped car is hit, which a ray from the origin itself would miss.
    const auto hit = Physics::Raycast(Position() + Axis::Up * Clearance, -Axis::Up, Reach + Clearance, road);
    return hit ? std::optional(hit->point) : std::nullopt;
}
