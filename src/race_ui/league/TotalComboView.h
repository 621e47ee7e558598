#pragma once

#include "engine/scene/Component.h"

class Label;

/// The combo total of a league race.
class TotalComboView : public Component {
    COMPONENT(TotalComboView, Component)

public:
    void InitTotalComboView(int currentScore);
    void UpdateScoreText(int extraValue);

    Ref<Label> scoreText;

private:
    int total = 0;
};
