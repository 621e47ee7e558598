/*
 * Scans for other cars with rays cast from a point before the sensor's object. Three narrow rays
 * decide the result and fill in the car seen, and three wider pairs only mark whether the sides
 * are taken. Both groups go through one helper that filters the hits.
 */
#include "vehicles/driving/Sensor.h"

#include "engine/physics/Physics.h"
#include "vehicles/physics/CarController.h"

namespace {

constexpr float SensorHeight = 0.5f;
constexpr int ReportedLane = 2;

} // namespace

Vec3 Sensor::GetSensorPoint(const Object& transform) const
{
    return transform.Position() + transform.Forward() * float(sensorOffset) + transform.Up() * SensorHeight;
}

bool Sensor::UpdateEscapeSensor(EscapeSensorInfo& escapeSensorInfo, SensorInfo& sensorInfo,
                                float sensorOriginYOffset) const
{
    EscapeSensorInfo& seen = escapeSensorInfo = {};
    // The sensor point is raised along the car's own up axis, but this extra offset goes along the
    // world's.
    const Vec3 origin = GetSensorPoint(*sensorTransform) + Axis::Up * sensorOriginYOffset;
    const Ref<Object> ownRoot = sensorTransform->Root();
    // Degrees count from straight ahead, positive to the right. A hit on something that is not a
    // car, or on the car's own parts, counts as seeing nothing.
    const auto castForCar = [&](float degrees, float length) {
        const float radians = degrees * Math::DegToRad;
        const Vec3 direction = sensorTransform->TransformDirection({std::sin(radians), 0, std::cos(radians)});
        const auto hit = Physics::Raycast(origin, direction, length);
        return hit && hit->object->Tag() == CarController::CarTag && hit->object->Root() != ownRoot ? hit
                                                                                                    : std::nullopt;
    };

    // The straight ray comes last, so that its car is the one reported.
    const std::pair<float, float*> forwardRays[] = {
        {angle, &seen.hitDistanceToRight}, {-angle, &seen.hitDistanceToLeft}, {0, &seen.hitDistanceToForward}};
    for (const auto& [degrees, distance] : forwardRays) {
        if (const auto hit = castForCar(degrees, float(sensorLength))) {
            sensorInfo = {ReportedLane, hit->distance, hit->object};
            *distance = hit->distance;
            seen.hittedToForward = true;
        }
    }

    // The middle one's length is cut to whole metres, which is meant.
    const std::pair<float, float> edgeRays[] = {{15 * angle, float(sensorLength) / 2.8f},
                                                {20 * angle, float(sensorLength / 3)},
                                                {42 * angle, float(sensorLength / 5)}};
    // With an angle of 2 and a length of 20, the rays lie at 30, 40 and 84 degrees and reach about
    // 7.1, 6 and 4 metres. Wider rays come later, so the distance kept for a side is that of the
    // widest ray that hit.
    for (const auto& [degrees, length] : edgeRays) {
        if (const auto hit = castForCar(degrees, length)) {
            seen.hittedToEdgeRight = true;
            seen.hitDistanceToEdgeRight = hit->distance;
        }
        if (const auto hit = castForCar(-degrees, length)) {
            seen.hittedToEdgeLeft = true;
            seen.hitDistanceToEdgeLeft = hit->distance;
        }
    }
    return seen.hittedToForward;
}
