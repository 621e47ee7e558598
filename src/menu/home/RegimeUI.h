#pragma once

#include "engine/scene/Component.h"

#include <string>

class Label;
struct CarPreset;

/// The player's car standing on the home card: the car last set up for the league, or the first owned one. It turns
/// slowly, as on a showroom's turntable.
class RegimeUI : public Component {
    COMPONENT(RegimeUI, Component)

public:
    /// The car that the card shows, for the rest of the menu.
    inline static std::string currentCarId;

    /// Runs each time the card is shown.
    void SetCarUI();
    void SetFirstCar(const std::string& id);
    void InstantiateRegimeUiCar(const CarPreset& carPreset);

    std::string regimeId;
    Ref<Label> leagueName;
    /// The preview car is made under this.
    Ref<Object> carParentObject;
    /// A posed stand-in whose world rotation, local scale and world position the car copies.
    Ref<Object> carParentClone;
    Ref<Object> currentCarObject;
    /// Degrees a second about the stand's upright axis.
    float turnSpeed = 12;
    /// The width the car and its stand take at their own size; on a narrower rectangle of `carParentObject` they
    /// shrink to fit it. 0 leaves them as they are.
    float fitWidth = 0;

private:
    void OnEnable() override;
    void OnFrame() override;
    void FitStand();

    unsigned fittedSizes = ~0u;
};
