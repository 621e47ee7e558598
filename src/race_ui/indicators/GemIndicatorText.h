#pragma once

#include "engine/scene/Component.h"

class Label;

/// The gems won in this race. Each one pops up at the player's car and flies into the counter.
class GemIndicatorText : public Component {
    COMPONENT(GemIndicatorText, Component)

public:
    static constexpr size_t GemCount = 25;

    void OnGemCurrentRaceCountChanged(int newValue);

    std::vector<Ref<Object>> GemList;
    Ref<Label> GemText;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Land(Ref<Object> gem, int newValue);

    /// The hidden model of a flying gem.
    Ref<Object> gemTemplate;
    Ref<Object> GemIcon;
    /// The last one used.
    size_t _GemIndex = 0;
};
