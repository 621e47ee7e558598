#pragma once

#include "engine/base/Math.h"

#include <vector>

/// Geometry of lines and polylines. A line without length gives its start.
namespace ListMethods {

Vec3 GetClosestPointOnFiniteLine(Vec3 point, Vec3 line_start, Vec3 line_end);
Vec3 GetClosestPointOnInfiniteLine(Vec3 point, Vec3 line_start, Vec3 line_end);
/// The index at which the nearest segment begins, the first on a tie; 0 when there is no segment.
int GetBestValues(const std::vector<Vec3>& points, Vec3 point);

} // namespace ListMethods
