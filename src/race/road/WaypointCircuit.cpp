/*
 * Ends the route a fixed overrun past the last waypoint, then announces the new length.
 */
#include "race/road/WaypointCircuit.h"

REFLECT(WaypointCircuit, OPTIONAL(waypointList, Length))

void WaypointCircuit::SetWayPoints(const std::vector<Ref<Object>>& points)
{
    // With the last point at z 300, `Length` becomes 350. An empty list throws.
    Length = GetRoutePointProgressDistance(points.at(points.size() - 1)->Position()) + Overrun;
    OnWayPointReset.SafeInvoke();
}
