#pragma once

#include "engine/scene/Component.h"

class CarController;
class PositioningCar;
class WaypointCircuit;

/// Holds the scene's route for the trackers and the drivers, and keeps the trackers it is given in order.
class PositioningSystem : public Component {
    COMPONENT(PositioningSystem, Component)

public:
    static Ref<PositioningSystem> Instance() { return instance; }
    /// Empty in a scene without a route.
    static Ref<WaypointCircuit> PositioningAndAiPath() { return instance ? instance->m_PositioningAndAiPath : nullptr; }
    Ref<WaypointCircuit> GetPathForVisual() const { return m_PathForVisual; }

    /// From 0; -1 for a car that is not among `OrderedCars`.
    static int GetCarPos(Ref<PositioningCar> tracker);
    static int GetCarPos(Ref<CarController> car);
    static void SortCars();

    inline static int LapsCount = 1;
    /// The leader first. The stage game lists no cars here.
    inline static std::vector<Ref<PositioningCar>> OrderedCars;

    bool TutorialModeOn = false;
    bool isEndlessRoad = false;

private:
    void OnWake() override;
    void OnStart() override { OrderedCars.clear(); }
    void OnFrame() override { SortCars(); }

    inline static Ref<PositioningSystem> instance;

    Ref<WaypointCircuit> m_PositioningAndAiPath;
    Ref<WaypointCircuit> m_PathForVisual;
};
