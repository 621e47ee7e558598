#pragma once

#include "data/rewards/LuckyWheelGiftData.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class Animator;
class AudioClip;
class AudioSource;
class Camera;
class Canvas;
class CanvasGroup;
class Label;
class LuckyWheelScreen;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;

/// The reward card of one group on the turntable: one of ten views shows the gift.
class LuckyWheelStep : public Component {
    COMPONENT(LuckyWheelStep, Component)

public:
    void SetLuckyWheelStep(const LuckyWheelGiftData& gift);
    static std::shared_ptr<class Sprite> GetLootSprite(const std::string& chestName);

    Ref<Object> coinReward;
    Ref<Object> diamondReward;
    Ref<Object> lootReward;
    Ref<Object> carCardReward;
    Ref<Object> boosterCardReward;
    Ref<Object> randomBooosterCards;
    Ref<Object> randomCarCards;
    Ref<Object> instantBoosterCard;
    Ref<Object> perfectLaunchBoosterCard;
    Ref<Object> countableBoosterView;

private:
    void CloseAll();
};

/// One group of the ring round the turntable: it lights up while the car points at it.
class SpinRewardGroup : public Component {
    COMPONENT(SpinRewardGroup, Component)

public:
    void SwitchLights(bool on);
    void ResetGroup();
    void LerpColor(float duration, float start, float end);
    void SetAlpha(float alpha);
    void SetEmission(int mesh, bool on, Color color = Color{0.5f, 0.5f, 0.5f, 1});

    Ref<LuckyWheelStep> rewardCanvas;
    std::vector<Ref<MeshRenderer>> groupMeshes;
    float scaleAmount = 2;
    int rewardIndex = 0;
    Vec3 defaultScale{1};
    /// The card's own scale, which the lit group's height leaves as it is.
    Vec3 cardScale{1};

private:
    void OnWake() override;
    void StretchCard(float height);

    RoutineHandle colorLerp;
};

/// The sweep of light round the ring, and the winner's shine.
class SpinPopulate : public Component {
    COMPONENT(SpinPopulate, Component)

public:
    void StartPopulate();
    void PopupulateWithNoCoroutine();
    void CloseAll();
    void FindNeighbours(Ref<SpinRewardGroup> group);
    void ResetSpinColors();

    std::vector<Ref<SpinRewardGroup>> spinRewardGroups;

private:
    void OnDisable() override;
    Routine Populate();
    Routine RewardShine(Ref<SpinRewardGroup> group);

    RoutineHandle rewardShine;
    RoutineHandle populating;
};

/// The turntable's camera: it widens for the spin and follows the winning group.
class SpinCamera : public Component {
    COMPONENT(SpinCamera, Component)

public:
    void ResetCamera();
    void StartCamera();
    void SetDefault();
    void RewardFollow(Ref<Object> group);

    Ref<Camera> spinCam;
    Ref<Object> target;
    float defaultFov = 0;
    Vec3 defaultPos{0};
    Quat defaultRotation{1, 0, 0, 0};
    Vec3 defaultOffset{0};
    Vec3 offset{0};
    float smoothTime = 0.5f;
    bool isFollow = false;
    bool isDefaultSet = false;

private:
    void OnStart() override;
    void OnLateFrame() override;

    Vec3 velocity{0};
};

/// One car of the turntable, with its tyre trails and smoke.
class SpinCar : public Component {
    COMPONENT(SpinCar, Component)

public:
    void Reset();
    void SetSmoke(bool on);

    Ref<TrailRenderer> trail1;
    Ref<TrailRenderer> trail2;
    Ref<ParticleSystem> smoke;
};

/// The pedal: held, the car spins; let go, it stops on the gift.
class PedalController : public Component, public PointerDownHandler, public PointerUpHandler {
    COMPONENT(PedalController, Component)

public:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void Press();
    void Release();

    Ref<Animator> animator;
    Ref<Camera> rayCam;
    Ref<AudioSource> engineSource;
    /// The model that the finger presses.
    Ref<Object> pedal;
    float checkDistance = 100;
    bool spinStarted = false;
    bool isSpinAvaliable = false;

private:
    void OnFrame() override;
};

/// The lucky wheel's turntable: a car among twelve reward groups, spun by the pedal and stopped on the drawn gift.
class CarSpinner : public Component {
    COMPONENT(CarSpinner, Component)

public:
    static Ref<CarSpinner> Instance() { return instance; }

    void ShowCarSpinner();
    void HideCarSpinner();
    void SetDefaultCarSpinner();
    void GrantSpin();
    void StartSpin();
    void StopSpin();
    /// As the reset, with the ring's sweep of light again. Nothing in the game calls it.
    void ResetSpin();
    /// Between the won gift being handed over and the turntable's reset after it: the pedal is not taken yet.
    bool IsSettling() const { return rewardHanded; }
    /// Let go and turning to its gift, which has not been handed over yet; it goes on while the wheel is left.
    bool IsLanding() const { return stopping.IsRunning() && !rewardHanded; }

    Ref<LuckyWheelScreen> luckyWheelScreen;
    float maxRotationSpeed = 270;
    float rotationSpeed = 0;
    Ref<Object> hitTransform;
    Ref<SpinRewardGroup> currentGroup;
    Ref<Object> carTransform;
    Ref<Object> ribbon;
    Ref<PedalController> pedalController;
    Ref<SpinCamera> spinCamera;
    Ref<SpinPopulate> spinPopulate;
    bool isSpinning = false;
    Vec3 defaultCarPos{0};
    std::vector<Ref<SpinCar>> spinCars;
    int currentCarIndex = 0;
    Ref<Object> menuLighting;
    Ref<Object> spinnerObj;
    std::vector<Ref<CanvasGroup>> canvasGroups;
    Ref<Canvas> mainCanvas;
    /// The menu's own backdrop, which would cover the turntable's picture.
    Ref<class Graphic> menuBackdrop;
    Ref<Object> holdTxt;
    Ref<AudioSource> spinnerSource;
    std::shared_ptr<AudioClip> hitSpinClip;
    std::shared_ptr<AudioClip> rewardSpinClip;

    Event<> OnSpinStarted;

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnFrame() override;
    void SetMenuShown(bool shown);
    void StartSpinner();
    void ShowRandomCar();
    void SetHoldText(const char* key);
    Routine Ramp();
    Routine LerpCarPosition();
    Routine Stop(int target);

    inline static Ref<CarSpinner> instance;
    RoutineHandle ramp;
    RoutineHandle wobble;
    RoutineHandle stopping;
    int frameRateBefore = 0;
    bool rewardHanded = false;
    /// A spin granted while the turntable settled, armed once it has been reset.
    bool grantAfterReset = false;
};

/// The screen's area over the pedal: a finger held on it holds the pedal.
class PedalButton : public Component, public PointerDownHandler, public PointerUpHandler {
    COMPONENT(PedalButton, Component)

public:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
};

/// The home tab's lucky wheel button.
class LuckyWheelOpener : public Component {
    COMPONENT(LuckyWheelOpener, Component)

public:
    void Open();
};
