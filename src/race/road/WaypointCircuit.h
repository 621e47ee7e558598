#pragma once

#include "engine/scene/Component.h"
#include "race/road/RoutePoint.h"

/// The route that cars, traffic and coins share: straight along z, with its centre line at x = 0. A lane's offset is
/// `laneDistance` times its index, and lies on the negative side, so lane 2 is the leftmost.
class WaypointCircuit : public Component {
    COMPONENT(WaypointCircuit, Component)

public:
    static constexpr int minIndex = -2;
    static constexpr int maxIndex = 2;
    static constexpr float laneDistance = 5.26f;
    /// How far the route reaches beyond the laid road.
    static constexpr float Overrun = 50;

    static float GetRoutePointProgressDistance(Vec3 currentPosition) { return currentPosition.z; }
    static Vec3 GetRoutePosition(float dist) { return {0, 0, dist}; }
    static RoutePoint GetRoutePoint(float dist) { return {Axis::Forward, GetRoutePosition(dist)}; }
    static Vec3 GetCircuitPositionWithOffset(float distance, float manualDriveOffset)
    {
        return {-manualDriveOffset, 0, distance};
    }

    /// Ends the route beyond the last of these.
    void SetWayPoints(const std::vector<Ref<Object>>& points);
    void HandleNeedMoreCar() { NeedMoreRoad.SafeInvoke(); }
    /// Authored landmarks; the live route does not follow them.
    const std::vector<Ref<Object>>& Waypoints() const { return waypointList; }

    /// The z of the route's far end.
    float Length = 0;
    /// Raised by a car that comes near the far end.
    Event<> NeedMoreRoad;
    /// Whenever `Length` has been worked out again.
    Event<> OnWayPointReset;

private:
    std::vector<Ref<Object>> waypointList;
};
