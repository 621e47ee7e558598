#pragma once

#include "engine/scene/Component.h"

class Label;

/// The time left to the next checkpoint, and at last the outcome.
class CheckPointView : public Component {
    COMPONENT(CheckPointView, Component)

public:
    void HandleUpdateReaminingTime(float time);
    void SetAsSuccess();
    void SetAsFailed();

    Ref<Label> remainingTime;
};
