#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

class CarController;
class CarStatistic;
class CheckPointController;
class GameEventController;
class OpponentAbilityAgent;
class OpponentCarSpawnController;
class Point;
class PositioningSystem;
class RaceEntity;
struct BossScriptableObject;
struct Racer;
enum class ShareResult;

/// The controller of a race scene: its cars, their standings and the race's events. In the stage game one of these
/// lives through the whole play period, and every stage is set up again in place.
class GameController : public Component {
    COMPONENT(GameController, Component)

public:
    using Cars = std::vector<Ref<CarController>>;
    using CarMap = OrderedMap<std::shared_ptr<Racer>, Ref<CarController>>;
    using Record = std::shared_ptr<CarStatistic>;

    /// Empty outside a race scene; the static questions below then answer false or nothing.
    static Ref<GameController> Instance();
    static bool RaceIsStarted();
    static bool RaceIsEnded();
    static Ref<CarController> PlayerCar();
    static const Cars& AllCars();
    static bool InGameScene() { return bool(Instance()); }
    static bool InMainMenuScene();
    static bool InPause() { return Math::Approximately(Time::Scale(), 0); }

    Ref<::PositioningSystem> PositioningSystem() const { return m_PositioningSystem; }
    const CarMap& CarDictionary() const { return m_CarDictionary; }

    /// Sets up a stage.
    void InitGame();

    // The steps of a set-up, which each race-start strategy calls in its own order.
    void InitiliazePlayerCar();
    void SetBodyTiltDefaultPlayerCar();
    void InitiliazeCarSound();
    void InitRaceEntity();
    void InitiliazePlayerCarHandlingAndStrafing();
    void InitiliazeOpponentsHandling();
    void SetEmojiState();
    void InitiliazeSpeedCross();
    void SpawnCarOnSpawnPoints(const CarMap& cars);
    /// Where the car of a pole (from 1) stands. Poles beyond `CarPositions`, which only a developer's test race has,
    /// stand in further rows behind the grid, one car a row `ExtraRowGap` metres apart, in the lanes of poles 2 on.
    struct GridPlace {
        Vec3 position;
        Quat rotation;
        /// Null for a place without a lane of its own.
        Ref<Point> point;
    };
    GridPlace PlaceOfPole(int pole) const;
    static constexpr float ExtraRowGap = 8;
    void AssignDepartureTimesToOpponents(const CarMap& cars);
    void AdjustWheelHandlingForOvercastWeather(const Cars& cars);
    void SetStartRaceMissionEvents();
    /// Ends the race and its abilities when the player's car finishes, and readies the finish particles.
    void ListenForRaceEnd();
    void SpawnCheckPointController();
    void SpawnOpponentCarSpawnController();

    /// At once.
    void HandleRaceStart();
    /// After the loading screen and a countdown.
    void StartRace();
    void StartPerfectLaunchForPlayerCar();
    void MakeTurboLaunchTutorial();
    void StartCarAbilities();
    void ActivateAbilities() { AbilitiesActivated = true; }
    void DeActivateAbilities() { AbilitiesActivated = false; }

    /// Turns on lap elimination: the last car drops out each lap.
    void SetBossRaceStates(const Cars& cars);
    /// Whether laps eliminate cars; such a race ends in the elimination result, not the league's result screen.
    bool IsEliminationRace() const { return eliminationRace; }
    void HandleRacerFinishedLap(Record record);
    void DiscremenateRacer(Record record, bool evaluate);
    void EvaluateElimination();
    void CarEliminated(const Record& record);
    void PlayerCarEliminated();
    void PlayerWonElimination(const Record& record);

    void HandlePlayerPassSuccesfullyCheckPoints();
    void HandlePlayerFailedCheckPointPass();

    void StopGame(bool stop) { Time::SetScale(stop ? 0 : 1); }
    void SetFastForward(float scale) { Time::SetScale(scale); }
    float CurrentFastForwardValue() const { return Time::Scale(); }
    void SetDefaultStaticVariables() { Time::SetScale(1); }
    void SetAsNeverSleep();
    void TriggerParticles();
    /// `completed` runs in a later frame.
    void Share(const std::string& text, std::function<void(ShareResult)> completed);
    std::string GetAppLink() const;

    inline static std::shared_ptr<::RaceEntity> RaceEntity;
    inline static bool IsRaceAfterTutorial = false;
    inline static bool IsApplicationQuitting = false;
    inline static bool firstNormalRace = false;
    /// As of the last probe, at most ten seconds ago.
    inline static bool haveInternet = false;
    inline static Event<> PlayerEliminated;
    inline static Event<Record> OpponentCarEliminated;

    Event<> OnStartRaceAction;
    Event<> OnEndGameAction;
    Event<> OnFinishParticleStart;
    Event<> RatingOfPlayersChanged;
    /// The standings subscribe to it, but the stage game ranks cars by itself and never raises it.
    Event<> FixedUpdateAction;

    /// The player's comes first.
    Cars m_AllCars;
    Ref<CarController> m_PlayerCar;
    CarMap m_CarDictionary;
    std::vector<std::pair<Ref<CarController>, std::shared_ptr<BossScriptableObject>>> bossPairList;
    std::vector<Record> eliminatedCars;
    std::shared_ptr<::GameEventController> GameEventController;
    Ref<::CheckPointController> CheckPointController;
    Ref<::OpponentCarSpawnController> OpponentCarSpawnController;
    Ref<::OpponentAbilityAgent> OpponentAbilityAgent;

    /// Neither goes back to false between stages.
    bool m_RaceIsStarted = false;
    bool m_GameIsEnded = false;
    bool AbilitiesActivated = false;
    bool spawnCompleted = false;
    bool IsInitRaceEntity = false;
    bool CountDownCompleted = false;

    /// Pole 1 first.
    std::vector<Ref<Object>> CarPositions;
    Ref<Object> cameraStartPosition;
    Ref<Object> particleParents;
    Ref<Object> SkyDome;
    bool isOvercast = false;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnQuit() override { IsApplicationQuitting = true; }

    Routine OpenScene();
    void OpenHub();
    void OpenFirstStage();
    Routine ProbeConnectivity();
    Routine CountDownAndStart();
    void BeginRace();
    void HandleGameEnded();
    std::vector<Record> ActiveByDistance() const;
    bool IsEliminated(const Record& record) const;
    void EndElimination();
    Routine RemoveEliminated(Record record);
    Routine ShowFinishParticles();

    Ref<::PositioningSystem> m_PositioningSystem;
    /// Whether this is the stage game's scene, with its hub and endless road, rather than a league track.
    bool hostsStageGame = false;
    /// The player's place by distance while a finished leader sweeps the rest away; 0 at other times.
    int sweptPlayerPlace = 0;
    bool eliminationEnded = false;
    bool eliminationRace = false;
};
