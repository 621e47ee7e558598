#pragma once

#include "engine/scene/Component.h"

class CarController;
class Point;
struct Racer;

/// Puts a stage's opponents on the start layout, releases every car at the first swipe, and takes out opponents that
/// are wrecked or left behind.
class OpponentSpawnController : public Component {
    COMPONENT(OpponentSpawnController, Component)

public:
    static constexpr size_t MaxOpponents = 5;
    /// How long a wreck stays on the road.
    static constexpr float WreckSeconds = 3;

    static Ref<OpponentSpawnController> Instance();

    void SpawnRacer();
    void SpawnOpponentRacerCar(const std::shared_ptr<Racer>& racer, Ref<Point> spawnPoint);
    void OnStartedRace();
    void HandleOpponentHealtFinished(Ref<CarController> opponentRacer);
    void HandleOpponentStayBack(Ref<CarController> carController);
    /// Removes the wrecks at once and reports no boss, so that neither reaches into the next stage.
    void ClearWrecks();

    /// When a boss's wreck is removed.
    inline static Event<> OnBossRacerDead;

    /// Filled by the race start.
    std::vector<std::shared_ptr<Racer>> opponentInfos;

private:
    Routine RemoveWreck(Ref<CarController> car, bool wasBoss);

    std::vector<Ref<CarController>> wrecks;
};
