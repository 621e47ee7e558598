#pragma once

#include "engine/scene/Object.h"

/// Where one scan saw cars. Distances are metres from the sensor, and 0 where it saw none.
struct EscapeSensorInfo {
    bool hittedToRight = false;
    float hitDistanceToRight = 0;
    bool hittedToLeft = false;
    float hitDistanceToLeft = 0;
    bool hittedToForward = false;
    float hitDistanceToForward = 0;
    bool hittedToEdgeRight = false;
    float hitDistanceToEdgeRight = 0;
    bool hittedToEdgeLeft = false;
    float hitDistanceToEdgeLeft = 0;

    bool WayOpenLeft() const { return !hittedToEdgeLeft; }
    bool WayOpenRight() const { return !hittedToEdgeRight; }
    bool WayOpen() const { return !hittedToForward; }
    bool WayClosed() const { return hittedToForward; }
    bool WayToRight() const { return !hittedToRight && !hittedToEdgeRight; }
    bool WayToLeft() const { return !hittedToLeft && !hittedToEdgeLeft; }
};

/// The car last seen ahead.
struct SensorInfo {
    int LaneType = 0;
    float distance = 0;
    Ref<Object> opponent;
};

/// A fan of nine rays from a car: three nearly straight ahead, and three to each side.
struct Sensor {
    Ref<Object> sensorTransform;
    /// Metres.
    int sensorLength = 0;
    int sensorOffset = 0;
    /// Degrees between the forward rays; the side rays lie at multiples of it.
    float angle = 0;

    Vec3 GetSensorPoint(const Object& transform) const;
    /// True when a forward ray saw a car; only then is `sensorInfo` changed.
    bool UpdateEscapeSensor(EscapeSensorInfo& escapeSensorInfo, SensorInfo& sensorInfo,
                            float sensorOriginYOffset) const;
};
