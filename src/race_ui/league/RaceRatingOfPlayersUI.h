#pragma once

#include "engine/scene/Component.h"

class CarController;
class CarStatistic;

/// The league race's live standings.
class RaceRatingOfPlayersUI : public Component {
    COMPONENT(RaceRatingOfPlayersUI, Component)

public:
    void SetAsEliminated(std::shared_ptr<CarStatistic> statistic) { eliminated.push_back(std::move(statistic)); }

    std::vector<std::shared_ptr<CarStatistic>> eliminated;
    /// The car whose row is selected.
    Ref<CarController> selectedCar;
};
