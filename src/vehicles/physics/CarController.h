#pragma once

#include "engine/physics/Contact.h"
#include "vehicles/physics/CarConfig.h"
#include "vehicles/physics/CarDriftConfig.h"
#include "vehicles/physics/Wheel.h"

class CarAbilityController;
class CarHealth;
class CarHealthHud;
class CarHud;
class CarResetter;
class CarSoundController;
class CarTransparentMaker;
class DriftAIControl;
class MeshRenderer;
class NearMissControl;
class OverTakeControl;
class ParticleSystem;
class Perk;
class PlayerRankHUD;
class PositioningCar;
class SetColorForMaskMaterial;
struct CarColorPreset;
struct CarPreset;
struct CarSkin;
struct PlayerCarData;
struct RacerCarSkinSettings;

/// The physics of one race car: engine, gearbox, steering and brakes on four wheel colliders. It reads no input; its
/// driver calls UpdateControls in every physics step.
class CarController : public Component {
    COMPONENT(CarController, Component)

public:
    static constexpr char CarTag[] = "Car";
    static constexpr float MinRearWheelSidewaysStiffness = 6;
    static constexpr float MaxRearWheelSidewaysStiffness = 6;
    static constexpr float MinRearWheelSidewaysStiffnessOffroad = 2;
    static constexpr float MinRearWheelSidewaysStiffnessDrift = 2.5f;
    /// The rear stiffness last chosen for an opponent.
    inline static float NPCCarHandlingStiffness = MaxRearWheelSidewaysStiffness;

    /// At the start of every contact.
    Event<Ref<CarController>, Contact> CollisionAction;
    /// These three at the start of a contact with a race or traffic car. The last leaves out the player's side contacts
    /// with race cars.
    Event<float> OnCrashedOtherCarWithImpulse;
    Event<> OnCrashedOtherCar;
    Event<Contact> OnCrashedOtherCarCollision;
    /// At each up-shift.
    Event<> BackFireAction;
    Event<Ref<CarController>> CarFinishedRace;
    Event<> ResetCarAction;
    Event<Ref<CarController>> OnDisabledOrDestroyed;

    bool TutorialModeOn = false;
    bool IsBossCar = false;
    bool IsPlayerCar = false;
    ::CarConfig CarConfig;
    ::CarDriftConfig CarDriftConfig;
    /// The body's renderer.
    Ref<MeshRenderer> BaseView;
    Ref<Object> ShadowPlane;
    Ref<Object> CarLights;
    Ref<Object> CarSkinParent;

    /// For each drive wheel, before the multipliers below.
    float m_MaxMotorTorque = 0;
    float TurboMutiplier = 1;
    float RageSpeedCross = 1;
    /// Limits the product of the two above.
    float MaximumExternalCross = 2;
    float SleepMultiplier = 1;
    float CatchupMultiplier = 1;
    float ThirdPersonMultiplier = 1;

    /// Forces the steer help to its tutorial value.
    bool maxSteerHelp = false;
    /// The car's handling: the share of a slide by which the front wheels steer into it.
    float maxSteerHelpValue = 0;
    /// The wheels raise dust.
    bool ContiounusParticle = false;

    // Found when the car wakes.
    Ref<DriftAIControl> DriftAIControlComponent;
    Ref<::CarSoundController> CarSoundController;
    Ref<::CarTransparentMaker> CarTransparentMaker;
    Ref<CarResetter> CarResetterInstance;
    // Set by the race, on the player's car.
    Ref<OverTakeControl> OverTakeController;
    Ref<NearMissControl> NearMissController;
    Ref<PlayerRankHUD> PlayerRankHud;
    /// Its name plate, in a league race.
    Ref<::CarHud> CarHud;
    // Given with its health. Only an opponent has a bar.
    Ref<CarHealth> _carHealth;
    Ref<::CarHealthHud> CarHealthHud;

    /// Steering and throttle run from -1 to 1; `brake` is the hand brake.
    void UpdateControls(float horizontal, float vertical, bool brake);
    /// Releases the progress tracker and the driver.
    void StartToRace();
    /// Brakes, ends the routines of the car and its driver, and takes the wheels away until ResetCar.
    void StopCar();
    /// On the start line, with the clutch out: the throttle revs the engine while the brakes hold the wheels.
    void RevOnLine(bool revving) { revvingOnLine = revving; }
    bool IsRevvingOnLine() const { return revvingOnLine; }
    void ResetCar();
    void RacerFinishedRace();
    /// The speed is in metres a second, straight ahead.
    void ResetPhysicsAndTransform(Vec3 position, Quat rotation, float speed);
    void InvokeResetAction() { ResetCarAction.SafeInvoke(); }

    /// Each drive wheel gets half of it.
    void SetCarConfig(float levelTorque);
    /// Takes a share of the torque away for some seconds, unless a slow-down at least as strong is running.
    void DownGradeNearPerkEffect(Ref<Perk> perk, float share, float duration);

    /// Replaces the body. A colour code, "RRGGBB", wins over the racer's colour.
    void SetCarSkin(const CarSkin& carSkin, const CarPreset& carPreset, const RacerCarSkinSettings& settings,
                    const std::optional<std::string>& targetColorHexCode = std::nullopt);
    void SetCarSkinPlayerCarData(const CarSkin& carSkin, const CarPreset& carPreset, const PlayerCarData& playerCarData,
                                 bool isMenuScene);
    void SetBaseView();
    void SetColor(const CarColorPreset& color);
    /// Found once and kept.
    const std::vector<Ref<SetColorForMaskMaterial>>& SetColorMeshes();

    void InitializePlayerHandling();
    void InitializeNPCHandling();
    void InitializeTutorialHandling();
    void SetActiveTutorialSlickEffects(bool active);
    /// Gives both rear tyres the left one's sideways curve with this stiffness.
    void SetRearSidewaysStiffness(float stiffness);

    /// Whether it is the race controller's player car.
    bool IsDrivenByPlayer() const;
    /// Whether the player is at its wheel and still racing: only then do its blows shake the camera and the phone.
    bool FeelsBlows();
    /// Metres a second, as of the last physics step.
    float CurrentSpeed() const { return currentSpeed; }
    float SpeedInKPH() const;
    /// In the unit that the player chose.
    float SpeedInHour() const;
    /// The top speed shown for its torque.
    int GetCarSpeed() const;
    /// Degrees from the nose to the velocity; positive to the right.
    float VelocityAngle() const { return velocityAngle; }
    /// 1 forwards, -1 backwards, 0 when nearly standing.
    int CarDirection() const;
    float CurrentSteerAngle() const { return currentSteerAngle; }
    float CurrentAcceleration() const { return currentAcceleration; }
    float CurrentBrake() const { return currentBrake; }
    bool InHandBrake() const { return inHandBrake; }
    float HelpSteerPower() const;

    /// -1 is reverse and 0 neutral.
    int CurrentGear() const { return currentGear; }
    int CurrentGearIndex() const { return currentGear + 1; }
    float EngineRPM() const { return engineRpm; }
    bool InCutOff() const { return inCutOff; }
    float GetMaxRPM() const { return CarConfig.MaxRPM; }
    float GetMinRPM() const { return CarConfig.MinRPM; }
    float GetInCutOffRPM() const { return CarConfig.CutOffRPM - CarConfig.CutOffOffsetRPM; }
    /// For each drive wheel, with every multiplier.
    float MaxMotorTorque() const;
    float GetExternalSpeedCross() const;

    /// Front left, front right, rear left, rear right.
    std::array<Wheel, 4>& Wheels() { return wheels; }
    Wheel& GetFrontLeftWheel() { return wheels[0]; }
    Wheel& GetFrontRightWheel() { return wheels[1]; }
    Wheel& GetRearLeftWheel() { return wheels[2]; }
    Wheel& GetRearRightWheel() { return wheels[3]; }
    bool AnyWheelGrounded() const;
    float CurrentMaxSlip() const { return wheels[size_t(maxSlipWheel)].CurrentMaxSlip(); }
    int CurrentMaxSlipWheelIndex() const { return maxSlipWheel; }

    const ::CarConfig& GetCarConfig() const { return CarConfig; }
    bool CarIsVisible() const;
    /// Also answers on a template.
    const Ref<Rigidbody>& RB() const;
    /// Added at first use.
    const Ref<::PositioningCar>& PositioningCar();
    const Ref<::CarAbilityController>& CarAbilityController() const { return abilities; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

    void BuildDriveTrain();
    std::span<Wheel> DriveWheels();
    float GearRatio(int gear) const { return AllGearsRatio[size_t(gear + 1)]; }
    void EaseRpmTowards(float target);
    void UpdateEngine();
    void RevStanding();
    void ApplyThrottle(float wheelRpm);
    void ShiftGears();
    void SelectDirection();
    Routine EndDownGrade(float duration);

    void UpdateSteering();
    void HelpYaw();
    void Fishtail();
    void UpdateSlipAndBrakes();
    void SlowOnBrakingGround();
    void AlignInTheAir();
    void RaiseDust();

    void ReplaceBody(const CarSkin& carSkin, const CarPreset& carPreset);

    void ShowHit(Vec3 point);
    void JoltPlayer(float amount);
    void EnterSlick(Collider& patch);

    Vec3 CenterOfMassPosition;
    Wheel FrontLeftWheel;
    Wheel FrontRightWheel;
    Wheel RearLeftWheel;
    Wheel RearRightWheel;
    std::vector<Ref<ParticleSystem>> BackFireParticles;
    /// How hard a tail without grip is thrown from side to side, in radians a second squared.
    float fishtailPower = 0;

    std::array<Wheel, 4> wheels;
    mutable Ref<Rigidbody> body;
    Ref<::PositioningCar> m_PositioningCar;
    Ref<::CarAbilityController> abilities;
    std::vector<Ref<SetColorForMaskMaterial>> colorMeshes;

    /// Reverse, neutral, then the forward gears, each with the final drive.
    std::vector<float> AllGearsRatio;
    int FirstDriveWheel = 0;
    int LastDriveWheel = 0;
    int currentGear = 0;
    float engineRpm = 0;
    bool inCutOff = false;
    bool revvingOnLine = false;
    float CutOffTimer = 0;
    float downGradeSpeedPercentage = 0;
    RoutineHandle downGradeTimer;

    float currentSteerAngle = 0;
    float currentAcceleration = 0;
    float currentBrake = 0;
    bool inHandBrake = false;
    float currentSpeed = 0;
    float velocityAngle = 0;
    float fishtailTime = 0;
    int maxSlipWheel = 0;
};
