#pragma once

class CarController;
struct RoutePoint;

/// Watches the place where a teleport will land.
namespace BeamBoosterHelper {

/// Whether the car, put there, would touch any other body.
bool IsOccupied(const RoutePoint& landing, const CarController& car);

} // namespace BeamBoosterHelper
