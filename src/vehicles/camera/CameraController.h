#pragma once

#include "engine/scene/Scenes.h"

class Camera;
class CameraClearing;
class ParticleSystem;

/// The chase camera. It is idle, and free for others to move, until it is given a target. It must sit on the race
/// camera's own object, so that a shake lasts only until the next frame's placement.
class CameraController : public Component {
    COMPONENT(CameraController, Component)

public:
    struct CameraSettings {
        float Distance = 0;
        float Height = 0;
        float HeightDamping = 0;
        float RotationDamping = 0;
        /// At rest; speed widens it.
        int ConstantFOV = 0;
        RECORD(CameraSettings, Distance, Height, HeightDamping, RotationDamping, ConstantFOV)
    };

    enum class CameraViewType { Rear, Front };

    static Ref<CameraController> Instance() { return Scenes::FindOnce(instance); }
    /// Asks for the wide view of a turbo or rage, or lets it go, if the scene has a camera.
    static void WidenView(bool wide);

    void SetNewTargetCar(Ref<Object> car);
    /// Lets go of the target.
    void SetDefaultToCamera();
    void SetCameraSettings(const CameraSettings& settings);
    /// Starts high and wide behind the target, from where the camera swoops in.
    void InitThirdPersonAngle();
    void InitSabotageAngle();
    void InitCameraHeight();

    /// The front view looks back at the car, and ends by itself after `duration`.
    void SwitchCameraDirection(CameraViewType direction);
    void CheckFrontCameraElapsedTime();
    /// State 0 brings the track's rain or snow.
    void SetWeatherConditionState(int state);
    /// Puts the time scale back to 1.
    void ResetActionSequence();
    void StopSpeedLines();

    Ref<Camera> carCamera;
    Ref<Camera> rearCamera;
    CameraSettings ThirdPersonSettings;
    CameraSettings TopDownSettings;
    /// The chase view of a phone held upright, which takes the place of `ThirdPersonSettings` when `Portrait` is set:
    /// higher and further back, so that five lanes fit the narrow frame.
    CameraSettings PortraitSettings;
    bool Portrait = false;
    /// Metres ahead of the car that the chase view looks at, which puts the car lower in the frame.
    float LookAhead = 0;
    /// Scales how much speed widens the view. A tall frame widens more for the same angle, so it takes less.
    float SpeedFovScale = 1;
    bool ThirdPerson = true;
    /// Places the camera after all else has moved, looking straight at the car.
    bool OldStyle = false;

    Ref<Object> target;
    float distance = 30;
    float height = 40;
    float heightDamping = 3;
    float rotationDamping = 0;
    int ConstantFieldOfView = 0;
    /// A turbo or rage wants the wide view.
    bool AbilityFovChange = false;
    bool isSlowMotion = false;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void HandleStageCompleted();

    Object& Lens() const;
    void Follow();
    void EaseAbilityFov();
    void ShakeWithSpeed(float speed);
    void UpdateSpeedLines(float speed);
    void FollowLate();
    void EndFrontView();
    bool TargetsPlayer() const;

    inline static Ref<CameraController> instance;

    Ref<CameraClearing> clearing;
    float ShakeMultiplier = 0.1f;
    float AbilityFovMultiplier = 5;
    float AbilityMaximumFov = 10;
    Curve FovChangeStartCurve;
    Curve FovChangeEndCurve;
    Ref<Object> rainParticle;
    Ref<Object> snowParticle;
    float duration = 5;

    bool _initialized = false;
    float _RotationAngle = 0;
    float _Height = 0;
    float currentRotationAngle = 0;
    float wantedRotationAngle = 0;
    float _CarAbilitySpeedFov = 0;
    Ref<ParticleSystem> speedLines;
    bool _isFrontView = false;
    float elapsedTime = 0;
};
