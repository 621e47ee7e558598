/*
 * Ties the route's checkpoints to the observers that time cars through them, and tells listeners
 * by event how the timing ended.
 */
#pragma once

#include "engine/scene/Template.h"
#include "race/checkpoints/CheckPoint.h"

class WaypointCircuit;

/// Spreads checkpoints evenly along the route and times the player through them. The race goes on either way.
class CheckPointController : public Component {
    COMPONENT(CheckPointController, Component)

public:
    static constexpr int checkPointCount = 5;

    void CreateCheckPoinsts(WaypointCircuit& route);
    void CreateCheckPointObservers(std::shared_ptr<CarStatistic> record);

    Event<> PlayerFailedPassCheckPoints;
    Event<> PlayerSuccessPassCheckPoints;
    // In order of distance: a completed checkpoint leads to the element after it, and the last
    // element ends the timing.
    std::vector<Ref<CheckPoint>> checkPoints;

private:
    void OnStart() override;
    void OnFrame() override;
    void HandleRaceStarted();
    void HandleRemainingTimeChanged(CheckPointObserver* observer, float time);
    void HandleCompletedCheckPoint(CheckPointObserver* observer, Ref<CheckPoint> checkPoint);
    void HandleFailedCheckPoint(CheckPointObserver* observer);

    Prefab<CheckPoint> checkPointPrefab;
    std::vector<std::unique_ptr<CheckPointObserver>> checkPointObservers;
    // Points into checkPointObservers, so an entry must leave this list before its owner is
    // destroyed.
    std::vector<CheckPointObserver*> nonCompletedCheckPointsObservers;
};
