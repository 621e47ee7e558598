#pragma once

#include "engine/scene/Component.h"

/// The combo tally of a league race's result: the multiplier that the player's combo earns, and its coins.
class ComboResultView : public Component {
    COMPONENT(ComboResultView, Component)

public:
    /// From 1 to 5, by the run's races and the combo score.
    static int GetCoinCross(int raceCount, int racerScore);

    void SetComboResultView(int raceCount, int racerScore, int baseCoinAmount, std::function<void()> completed);
};
