/*
 * Projects points onto lines and finds the polyline segment nearest to a point.
 */
#include "race/road/ListMethods.h"

Vec3 ListMethods::GetClosestPointOnFiniteLine(Vec3 point, Vec3 line_start, Vec3 line_end)
{
    // along has length 1, so the dot product is a distance from line_start. On a line from z 0 to
    // z 10, a point at z 14 is clamped to 10.
    const Vec3 along = Math::Normalized(line_end - line_start);
    return line_start +
           along * Math::Clamp(glm::dot(point - line_start, along), 0, glm::distance(line_start, line_end));
}

Vec3 ListMethods::GetClosestPointOnInfiniteLine(Vec3 point, Vec3 line_start, Vec3 line_end)
{
    const Vec3 along = Math::Normalized(line_end - line_start);
    return line_start + along * glm::dot(point - line_start, along);
}

int ListMethods::GetBestValues(const std::vector<Vec3>& points, Vec3 point)
{
    int best = 0;
    float nearest = INFINITY;
    // Written as i + 1 because size() - 1 would wrap round on an empty list.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const float distance = glm::distance(point, GetClosestPointOnFiniteLine(point, points[i], points[i + 1]));
        if (distance < nearest) {
            nearest = distance;
            best = int(i);
        }
    }
    return best;
}
