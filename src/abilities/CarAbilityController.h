#pragma once

#include "engine/physics/Contact.h"
#include "engine/scene/Template.h"

class AbilityCircleDrawer;
class Beam;
class Booster;
class CarController;
class ComboObserver;
class DriftAIControl;
class MeshEffectsController;
class Missile;
class MissileAbilityHelper;
class OpponentTouchObserver;
class OrderObserver;
class ParticleSystem;
class Perk;
class RageObserver;
class Sabotage;
class Shield;
class Shockmine;
class ShockmineHelper;
class ShockWaveAbility;
class SleepAbility;
class SlickAbility;
class SlickAbilityHelper;
class TurboAbility;
class TurboVisualManager;
struct ExposureRules;
struct PerkScriptableObject;
struct PlayerBoosterData;
struct Racer;
struct RoutePoint;

/// A race car's boosters, perks and rage. It runs both sides of every effect: the user's, on the car that fires, and
/// the victim's (`Expose...`), on the car that is hit. A car runs one routine at most for each kind and side.
///
/// Each topic below has its source file in controller/. An `ImplementSpecial...` fires on behalf of a perk.
class CarAbilityController : public Component {
    COMPONENT(CarAbilityController, Component)

public:
    using Cars = std::vector<Ref<::CarController>>;

    /// Seconds of a launch boost.
    static constexpr float perfectLaunchTime = 2;
    /// Seconds by which the ram, the push and the speed outlast a rage run.
    static constexpr float extraRageTime = 0.5f;

    /// Once the car is placed: makes the rage meter and the observers.
    void InitCarAbilities(std::shared_ptr<Racer> racer);
    /// Adds a booster in the next slot. It is unusable until a cooldown has ended.
    void SetAbility(const PlayerBoosterData& playerBoosterData);
    void AddPerk(std::shared_ptr<PerkScriptableObject> perkScriptableObject);
    /// A new booster of this car beneath `parent`, in no slot; empty for an unknown id.
    Ref<Booster> CreateBooster(const std::string& boosterId, Ref<Object> parent);
    void ShowAbility(Ref<Booster> booster);
    /// Whether the booster is usable is the caller's question.
    void ImplementAbility(Ref<Booster> booster);
    /// Cooldowns of 5, 10, 15 seconds, by slot.
    void InitAbilityUsage();
    /// The same short cooldown for every slot.
    void StartInitialCoolDown();
    void HandleFinishedRace(Ref<::CarController> car);
    void SetPerkParticleDuration(bool isPositive);
    /// Readies the drawing of what boosters leave on the road, which no scene holds before the race.
    void PrewarmProps() const;
    bool IsPlayer() const;

    // Who can be hit.
    /// Makes the car unhittable.
    void ExposableAndUsage();
    /// Makes it hittable again.
    void ActivateExposableAndUsage();
    void CancelExposeAndAbility();
    /// Ends the skid, sleep and sabotage that this car suffers.
    void CancelAllExposed(bool cancelTurbo);
    /// Whether a missile or a sabotage may choose this car.
    bool CanBeTargeted() const { return !inRageNotExpose && !nonExposeable && !shieldOpen && !inBeam; }
    /// The other race cars, the range itself included.
    Cars RivalsWithin(float range) const;
    Cars Rivals() const { return RivalsWithin(std::numeric_limits<float>::infinity()); }
    static Cars CarsWithin(Vec3 center, float range, const Ref<::CarController>& except);
    static bool IsFront(const Object& origin, const Object& target);

    // Observers.
    /// No race makes one, so standing first, last or in the middle earns nothing until this is called.
    void SetOrderObserver(std::shared_ptr<Racer> racer);
    void AddAreaOfEffectScore(int score);

    // Rage.
    void AutoFillRageStart();
    bool ShouldUseRage() const;
    /// Starts only the meter's cooldown; RageObserver::ActivateRage starts a run.
    void ActivateRage();
    void AntiCollisionActivator(bool activate);
    void SetRageTime(float seconds);

    // Turbo and launch boost.
    void TurboMode(Ref<TurboAbility> turbo);
    void ImplementSpecialTurboAbility(Ref<TurboAbility> turbo);
    void StopAndDisableTurbo();
    bool ShouldUseTurbo() const;
    /// A negative length means `perfectLaunchTime`.
    void StartDeparutere(float seconds);
    void ImplementExtraDepartureTurbo(float seconds);
    void SetDefaultExtraDeparuture();
    void StartPerfectLaunchStartCoroutine();
    void SetTurboColor(Color turboColor);

    // Shield and beam.
    void ImplementShieldAbility(Ref<Shield> shield);
    bool ShouldAiUsShield() const;
    void ImplementBeamAbility(Ref<Beam> beam);
    /// False while a beam runs.
    bool ImplementSpecialBeamAbility(Ref<Beam> beam);

    // Sleep.
    void SleepMode(Ref<SleepAbility> sleep);
    void ImplementSpecialSleepAbility(Ref<SleepAbility> sleep);
    void ShowSleepAbility(Ref<SleepAbility> sleep);
    void BreakShowAbility();
    bool ShouldUseSleep(Ref<SleepAbility> sleep) const;
    void ExposeSleep(Ref<SleepAbility> sleep);
    void SetNormalSleep();

    // Shock wave.
    void ShockWaveMode(Ref<ShockWaveAbility> wave);
    void ImplementSpecialShockWaveAbility(Ref<ShockWaveAbility> wave);
    void ShowShockWaveAbility(Ref<ShockWaveAbility> wave);
    void BreakShowShockWaveAbility();
    bool ShouldUseShockWave(Ref<ShockWaveAbility> wave) const;
    void ExposeShockWave(Ref<ShockWaveAbility> wave);

    // Mine.
    void ImplementShockMine(Ref<Shockmine> shockmine);
    bool ShouldUseShockMine() const;
    void ExposeShockMine(Ref<Shockmine> shockmine, Vec3 explosionPoint);

    // Oil slick.
    void SlickMode(Ref<SlickAbility> slick);
    void ImplementSpecialSlick(Ref<SlickAbility> slick);
    bool ShouldUseSlick() const;
    void ExposeSlickAbility(Ref<SlickAbility> slick);
    void SetNormalSlick();

    // Sabotage.
    /// The nearest car ahead that a sabotage can reach, if any.
    Ref<::CarController> ImplemeSantableSabotage() const;
    void SabotageMode(Ref<Sabotage> sabotage, Ref<::CarController> target);
    void ImplementSpecialSabotageAbility(Ref<Sabotage> sabotage, Ref<::CarController> target);
    void ExposeSabotage(Ref<Sabotage> sabotage);
    void SetNormalSabotage();

    // Missile.
    /// The nearest car ahead that a missile can lock on to, if any.
    Ref<::CarController> GetMissileCar() const;
    void ImplementMissileAbility(Ref<Missile> missile, Ref<::CarController> targetCar);
    void ExposeMissileBooster(Ref<Missile> missile, Vec3 position);
    void DoExposeMissileBooster(Ref<Missile> missile, Vec3 position);

    // For the scripted first race: the look of a booster without its rules.
    void TutorialRage(bool activate);
    void TutorialTurbo(bool activate, float power);
    void TutorialShield(bool active);
    void TutorialSleep(bool activate, Ref<::CarController> targetCarController);
    void TutorialSabotage(Ref<DriftAIControl> target, bool active);
    Routine TutorialShockwave();
    Routine TutorialBeam(float distance);

    inline static Event<Ref<::CarController>> TeleportUsed;
    inline static bool PlayerFinishedRace = false;

    Event<Ref<Booster>> OnNewBoosterAdded;
    /// With the new value of `nonExposeable`.
    Event<bool> OnExposedStateChanged;
    /// Every aim preview should be dropped.
    Event<> OnCancelUsage;
    /// Another car's perk, or a booster that it fired, has hit this car.
    Event<Ref<Perk>> OnExposedOtherCarPerk;
    Event<> OnTurboFinish;
    Event<> OnSlickAbilityStart;
    Event<> OnSlickAbilityFinish;
    Event<> OnSleepAbilityStart;
    Event<> OnSleepAbilityFinish;
    Event<> OnShockWaveAbilityStart;
    Event<> OnShockWaveAbilityFinish;
    Event<bool> OnUsingSabatage;
    Event<Ref<CarAbilityController>> OnPerfectLauncTimeStarted;
    Event<Ref<CarAbilityController>> OnPerfectLaunchTimeFinished;

    Ref<::CarController> CarController;
    /// In slot order.
    std::vector<Ref<Booster>> CarAbilities;
    std::vector<Ref<Perk>> perks;
    // Empty until InitCarAbilities.
    Ref<RageObserver> rageObserver;
    Ref<ComboObserver> comboObserver;
    Ref<OpponentTouchObserver> opponentTouchObserver;
    Ref<OrderObserver> orderObserver;

    bool shieldOpen = false;
    /// During a turbo or a launch boost.
    bool turboActive = false;
    bool inDeparture = false;
    bool PerfectLaunchActive = false;
    /// Skidding on oil.
    bool sliceActive = false;
    bool isUsingSlick = false;
    bool isExposeSleep = false;
    bool inRageNotExpose = false;
    bool nonExposeable = false;
    /// For a second after a launch, during which no second rocket leaves.
    bool inMissile = false;
    bool inBeam = false;
    /// Whether a turbo starts with an extra burst of flame.
    bool EmitTurbo = true;
    /// Seconds banked for the next turbo by perks that fired during one.
    float extraTurboTime = 0;
    /// Launch boosts granted to an opponent by the race set-up.
    int PerfectLaunchCount = 0;

    // The car's own effects, which the steering, the camera and the health also play. A bare car may lack them.
    Ref<ParticleSystem> turboParticle;
    Ref<ParticleSystem> carHitDebris;
    Ref<ParticleSystem> speedLines;
    Ref<ParticleSystem> Fire;
    Ref<ParticleSystem> Smoke;
    Ref<ParticleSystem> SmokeMid;
    Ref<MeshEffectsController> meshEffectsController;
    Ref<TurboVisualManager> turboVisualManager;

    // The boosters' effects, each hidden until it is needed.
    Ref<Object> shieldParticle;
    Ref<Object> shieldBlockParticle;
    Ref<Object> beamAura;
    Ref<Object> rageAura;
    Ref<Object> sleepParticle;
    Ref<Object> shockWaveParticle;
    Ref<Object> stunParticleForSleep;
    Ref<Object> stunParticleForSlick;
    Ref<Object> stunSabotageParticle;
    /// It burns out by itself.
    Ref<Object> missileHitParticle;
    Ref<Object> perkPositiveParticle;
    Ref<Object> perkNegativeParticle;
    Ref<AbilityCircleDrawer> sleepAbilityCircleDrawer;
    Ref<AbilityCircleDrawer> shokcWaveAbilityCircleDrawer;
    /// The patch of oil that the car has on the road, if any. It never skids on this one.
    Ref<SlickAbilityHelper> slickParticle;
    Prefab<SlickAbilityHelper> slickPrefab;
    Prefab<ShockmineHelper> shockMineHelperPrefab;
    Prefab<MissileAbilityHelper> missileAbilityHelper;
    Prefab<Object> beamParticle;

private:
    /// Of a rage run and of a launch boost, before the car's cap.
    static constexpr float RageSpeedFactor = 2;

    void OnWake() override;
    void OnEnable() override { PlayerFinishedRace = false; }
    void OnStart() override;
    void OnDisable() override;

    void Restart(RoutineHandle& handle, Routine routine);
    /// A named child of the car, such as its exhaust.
    Vec3 PlaceOf(std::string_view child) const;
    std::optional<Vec3> RoadBeneath() const;
    void OnPerkUsed() { SetPerkParticleDuration(true); }
    void HandleExposedOtherCarPerk() { SetPerkParticleDuration(false); }

    bool AcceptsHit(const Booster& booster, const ExposureRules& rules);
    /// What every accepted hit begins with: the perk's notice, rage for this car and a combo point for the attacker.
    void RegisterHit(const Booster& booster);
    /// Above the roof.
    void ShowMark(const Ref<Object>& mark) const;
    void TakeDamage(const Booster& booster);
    void TellPerksUsed(const Booster& booster);
    void TellPerksExposed(const Booster& booster);
    /// The nearest by road among the cars that can be targeted and that `inRange` accepts.
    Ref<::CarController> NearestTarget(const std::function<bool(::CarController&)>& inRange) const;
    bool IsRivalCloserThan(float distance) const;
    void ShowRange(AbilityCircleDrawer& drawer, const Booster& booster);

    void SetComboObserver(std::shared_ptr<Racer> racer);
    void SetTouchObserver();
    void HandleStartOnLastPosition();
    void HandleEndOnLastPosition() { lastPositionReward.Stop(); }
    void HandleFirstPositionInSecond();
    void HandUpPosition();
    void HandleOnMiddlePosition();

    void SetRageObserver();
    void StopListeningForTricks();
    void AddRage(float amount);
    void HandleCarCrashed(float impulse);
    void HandleMakeNearMiss();
    void HandleMakeOverTake();
    void HandleRageActivated();
    void HandleTouchEffectOfRageObser(const Contact& collision);
    void SetRageLook(bool shown);
    Routine RunAutoFill();
    Routine RunRage();
    Routine RunRageTimer(float seconds);

    void LightFlame(bool isPerfect, bool withBurst);
    void PutOutFlame();
    void EndTurbo();
    void EndDeparture();
    Routine RunTurbo(Ref<TurboAbility> turbo);
    Routine RunSpecialTurbo(Ref<TurboAbility> turbo);
    Routine RunDeparture(float seconds);
    Routine RunPerfectLaunchWindow();

    Routine RunShield(Ref<Shield> shield);
    Routine BeamAbilityCoroutine(Ref<Beam> beam);
    Routine SpecialBeamCoroutine(float distance);
    /// Moves the car between two flashes, and gives the second.
    Ref<Object> Teleport(const RoutePoint& landing);

    Routine RunSleep(Ref<SleepAbility> sleep);
    void CastSleep(float range);
    void PutToSleep(const Cars& victims, Ref<SleepAbility> sleep);
    Routine SufferSleep(Ref<SleepAbility> sleep);

    Routine ShockWaveCoroutine(Ref<ShockWaveAbility> wave);
    Routine HideWaveLater();
    void HitWithWave(Ref<ShockWaveAbility> wave, float range);
    Routine ShockWaveCoroutineExpose(Ref<ShockWaveAbility> wave);

    Routine ShockMineMode(Ref<Shockmine> shockmine);

    Routine SlickCoroutine(Ref<SlickAbility> slick);
    Ref<SlickAbilityHelper> LayPatch(Ref<SlickAbility> slick, std::optional<float> x);
    Routine ExposeSlickAbilityCoroutine(Ref<SlickAbility> slick);

    Routine SabotageCoroutine(Ref<Sabotage> sabotage, Ref<::CarController> target);
    Routine ExposeSabotageCorotuine(Ref<Sabotage> sabotage);

    Routine MissileAbilityCoroutine(Ref<Missile> missile, Ref<::CarController> targetCar);

    /// Rage pushes away the cars that this one touches, as a launch boost does.
    bool ragePushes = false;
    RoutineHandle rageAutoFill, rageRun, rageTimer, lastPositionReward;
    RoutineHandle turboRun, specialTurboRun, departureRun, perfectLaunchWindow;
    RoutineHandle shieldRun, beamRun, sleepRun, waveRun, slickRun, sabotageRun;
    RoutineHandle sleepSuffered, waveSuffered, slickSuffered, sabotageSuffered;
};
