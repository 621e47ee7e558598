#pragma once

#include <optional>
#include <string>

/// Gives the player one card of the car, which makes it theirs, at `level` when one is given and otherwise at the
/// level its record holds.
void OwnCar(const std::string& carId, std::optional<int> level = {});
