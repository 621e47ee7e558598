#pragma once

#include "data/stages/LightCondition.h"
#include "engine/base/Curve.h"
#include "engine/scene/Template.h"

class AudioSource;
class BallisticExplosionController;
class CarController;
class Image;
class LeagueRoad;
class ParticleSystem;
class TutorialCamera;
class TutorialMine;
class TutorialRocket;
class TutorialSlick;
class WaypointCircuit;
struct CityScriptableObject;

/// The steps of the first race's script, in order.
enum class TutorialSequence {
    SEQUENCE_1_START,
    Shockwave,
    ShockwaveNotPressed,
    Shockwave2,
    Slick,
    SlickNotPressed,
    Slick2,
    Slick3,
    Slick4,
    Slick5,
    Slick6,
    SEQUENCE_2_START,
    Beam,
    BeamNotPressed,
    Beam2,
    Mine,
    MineNotPressed,
    Mine2,
    Sequence2End,
    SEQUENCE_3_START,
    SlamLeft,
    SlamLeft2,
    SlamRight,
    SlamRight2,
    ShowMineIndicator,
    SlamDropMine,
    SlamDropMine2,
    EvadeMine,
    Sequence3End,
    SEQUENCE_4_START,
    Turbo,
    Sabotage,
    SabotageNotPressed,
    Sabotage2,
    EmptyRage,
    BeforeSleep,
    Sleep,
    Rage,
    RageNotPressed,
    Rage2,
    Rage3,
    Rocket,
    RocketSlowMotion,
    Explosion,
    Explosion2
};

/// One car of the introduction: a roster model put on a lane at a distance from the start line.
struct TutorialCar {
    std::string name;
    std::string carId;
    std::string skinId;
    /// 2 is the leftmost lane, -2 the rightmost.
    int lane = 0;
    /// Metres from the start line.
    float z = 0;
    RECORD(TutorialCar, name, carId, skinId, lane, z)
};

/// The scene of the scripted first race: its road, its six cars, the effects and sounds that its timeline drives, and
/// what the skip hides. It lays the road, puts the cars on it and sets them going; the timeline does the rest through
/// the handlers below.
class Tutorial : public Component {
    COMPONENT(Tutorial, Component)

public:
    static constexpr float TimescaleChangeDuration = 1.0f;
    static constexpr float AudioPitchChangeDuration = 1.0f;
    static constexpr float FadeInOutDuration = 0.5f;
    static constexpr float RageFillDuration = 7.25f;
    static constexpr float FovChangeDuration = 2.0f;
    static constexpr float CameraOffsetChangeDuration = 2.0f;
    static constexpr float CameraTargetChangeDuration = 1.5f;
    static constexpr float SwipeForce = 23000;
    /// Metres ahead of a car at which a slick or a mine is put down, and behind and above it that a rocket starts.
    static constexpr float DropAhead = 45;
    static constexpr float RocketBehind = 30;
    static constexpr float RocketHeight = 6;
    /// A rival's top speed changes by this share for each metre that it is away from its place, by at most the reach.
    static constexpr float FormationPull = 0.05f;
    static constexpr float FormationReach = 0.5f;

    /// Puts an oil slick, a mine or the rocket in the way of a car of `cars`, by its place there.
    void DropSlick(int car);
    void DropMine(int car);
    void FireRocket(int car);
    /// Points the scene's camera at a car of `cars`.
    void FollowCar(int car);
    /// Slows time to `scale` over the change's length, the music's pitch with it.
    void ChangeTimescale(float scale);
    /// The rocket has hit: a car that has an exploding double in the scene is swapped for it, which blows up.
    void HandleRocketHit(Ref<Object> target);
    /// Time at its pace again, and the sound as it was, for the race that follows.
    void RestoreTimeAndSound();
    /// The car that the camera and the name plate follow.
    Ref<CarController> PlayerCar() const { return CarZ; }

    bool IsPlaying = true;
    Ref<WaypointCircuit> Circuit;
    Ref<Object> TutorialCamera;
    Ref<AudioSource> MusicAudioSource;
    Curve TimescaleChangeCurve;
    bool IntroFinished = false;
    bool InOutro = false;

    Ref<CarController> Relic;
    Ref<CarController> CarZ;
    Ref<CarController> Discipline;
    Ref<CarController> Selam;
    Ref<CarController> ThePlane;
    Ref<CarController> Tank;

    Prefab<TutorialMine> MinePrefab;
    Prefab<TutorialRocket> RocketPrefab;
    Prefab<TutorialSlick> SlickPrefab;
    Ref<Object> NamePlate;
    Ref<Image> FadeInOutImage;
    Ref<Object> ExplodingRelic;
    Ref<BallisticExplosionController> ExplodingRelicController;
    Ref<Object> Intro;
    Ref<Object> Outro;
    bool SkipIntro = false;

    /// The city whose road the race runs on, and how much of it is laid.
    std::shared_ptr<CityScriptableObject> city;
    Ref<LeagueRoad> road;
    float roadLength = 1600;
    LightCondition light = LightCondition::Daylight;
    std::vector<TutorialCar> cars;

    /// The six cars, in the order of `cars`.
    std::vector<Ref<CarController>> _cars;

private:
    void OnStart() override;
    void OnFrame() override;
    Ref<CarController> SpawnCar(const TutorialCar& car);
    Ref<CarController> CarAt(int index) const;
    void KeepFormation();

    TutorialSequence _currentSequence = TutorialSequence::SEQUENCE_1_START;
    bool firstRocketFired = false;
};
