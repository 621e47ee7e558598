#pragma once

#include "engine/scene/Component.h"

struct Racer;

/// Adds to a racer's combo score.
class ComboObserver : public Component {
    COMPONENT(ComboObserver, Component)

public:
    void AddComboValue(int amount);

    /// With the amount just added.
    Event<int> OnDeltaComboValueChanged;
    std::shared_ptr<Racer> racer;
};
