#pragma once

#include "engine/scene/Template.h"

class CarController;
class CarStatistic;
class GameEventController;
class LeagueGems;
class LeagueRoad;
class WaypointCircuit;
enum class RaceEventType;
struct CityScriptableObject;
struct Racer;

/// Starts, on a league track scene, the race that the set-up has handed over (`RaceSettings`): lays its laps on the
/// city's straight road, puts the player and the rivals on the poles, runs the race's kind and counts the race down.
/// A track scene opened on its own, as an author opens it, races the first track of its city: so does one that was
/// handed a track of another.
class LeagueRaceStart : public Component {
    COMPONENT(LeagueRaceStart, Component)

public:
    /// Road beyond the last lap's line, where the finished cars brake.
    static constexpr float RunOff = 200;
    /// Road laid beyond the run-off, so that the city goes on to the horizon.
    static constexpr float RoadBeyondRunOff = 600;
    /// A lap's trigger stands this far before the lap's end, so that the car touching it has covered the lap.
    static constexpr float FinishTriggerBefore = 25;
    /// The countdown's length when no interface shows one: 3, 2, 1 a second apart, and GO half a second later.
    static constexpr float CountdownSeconds = 3.5f;
    /// The grid's rows, the player's included.
    static constexpr size_t MaxRacers = 6;
    /// A developer's test race.
    static constexpr size_t MaxTestRacers = 10;

    /// A boss race drops the last car at each lap's end and the leader's finish sweeps away the rest, so it runs one
    /// lap fewer than it has cars, or its track's laps when those are more.
    static int EliminationLaps(int trackLaps, size_t racers);

    /// The start of the kind of race that the set-up names.
    static std::shared_ptr<GameEventController> RaceKind(RaceEventType type);
    /// Hands over a race on the scene's first track, as the developers' test race does; for a scene opened alone.
    static void HandOverFirstRace(const std::string& sceneName);

    /// The z of lap `lap`'s end, from 1.
    float LapEnd(int lap) const { return lapLength * float(lap); }
    float LapLength() const { return lapLength; }
    /// Once the cars have been released.
    bool Released() const { return released; }

    std::shared_ptr<CityScriptableObject> city;
    Ref<WaypointCircuit> route;
    Ref<LeagueRoad> road;
    /// A trigger tagged "finish".
    Prefab<> finishTrigger;
    /// Moved to the end of the last lap; the finish particles stand under it.
    Ref<Object> finishArch;
    Ref<LeagueGems> gems;
    /// Holds the steering of a race without an interface, which otherwise brings its own with its arrows. Hidden.
    Ref<Object> steering;
    /// Game seconds to wait for the race interface, which loads after the track; the race then runs without it.
    float interfaceWait = 0.5f;

    /// One for each lap, in order.
    std::vector<Ref<Object>> finishTriggers;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Routine Run();
    Routine CountDownAlone();
    Routine RevOnTheLine();
    void LayTrack();
    void SetLightAndWeather();
    void FormGrid();
    void SpawnPlayer();
    void SpawnOpponents();
    Ref<CarController> SpawnCar(const Racer& racer);
    void ReadyTrackers();
    void ReleaseCars();
    void GiveAgents(const std::vector<Ref<CarController>>& opponents);
    void HandleCarWrecked(Ref<CarController> car);
    void HandleGameFinished();
    void LayNextGems(const std::shared_ptr<CarStatistic>& player);
    void HandlePlayerFinished();
    Routine BrakeAfterFinish(Ref<CarController> car);

    float lapLength = 0;
    int laps = 0;
    bool released = false;
    std::vector<Ref<CarController>> wrecks;
};
