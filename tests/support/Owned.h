#pragma once

#include "core/profile/PlayerCarData.h"

#include <optional>
#include <string>

/// The car's default record with `cards` cards at `level`, not saved.
PlayerCarData CarRecord(const std::string& carId, int cards, int level = 1);

/// Gives the player one card of the car, which makes it theirs, at `level` when one is given and otherwise at the
/// level its record holds.
void OwnCar(const std::string& carId, std::optional<int> level = {});
