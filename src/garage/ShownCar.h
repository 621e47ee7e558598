#pragma once

#include "core/profile/PlayerCarData.h"
#include "engine/base/Ref.h"

#include <optional>

class CarController;
class LockedCarVisualManager;
struct CarPreset;
struct CarSkin;

/// The selected car, which stands on the hub's car spot.
namespace ShownCar {

const CarPreset& Preset();
PlayerCarData Record();
void Save(const PlayerCarData& record);
Ref<CarController> Controller();

/// Changes the model only. `customColor` is "RRGGBB".
void Dress(const CarSkin& skin, int colorId, const std::optional<std::string>& customColor = std::nullopt);
void DressAsStored();

/// Empty for a model without a cover.
Ref<LockedCarVisualManager> Lock();
void ShowLock();

} // namespace ShownCar
