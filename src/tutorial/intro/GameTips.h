#pragma once

#include "engine/scene/Template.h"

class SpechLabel;

/// One game tip, drawn at random, in a bubble beside the guide's head. It is chosen once, when it is made.
class GameTips : public Component {
    COMPONENT(GameTips, Component)

public:
    static constexpr const char* TextTable = "GameTips";
    static constexpr const char* KeyPrefix = "GameTips_";

    Prefab<SpechLabel> spechLabelPrefab;
    Ref<Object> speechLabelParent;
    /// The bubble made for the tip.
    Ref<SpechLabel> shown;

private:
    void OnWake() override;
};
