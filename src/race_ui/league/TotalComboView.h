#pragma once

#include "engine/scene/Component.h"

#include <functional>

class Label;

/// The combo total of a league race.
class TotalComboView : public Component {
    COMPONENT(TotalComboView, Component)

public:
    void InitTotalComboView(int currentScore);
    void UpdateScoreText(int extraValue);
    /// Flies the total to the target and counts it down there, then calls back; at once for a total of 0.
    void MakeValueTextHere(Ref<Object> target, std::function<void()> completed);
    void OnPressedInfoButton();

    Ref<Label> scoreText;
    Ref<Object> infoParent;

private:
    Routine ShowInfo();

    int total = 0;
};
