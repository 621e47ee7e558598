#pragma once

#include "engine/scene/Template.h"

class SpechLabel;

/// Shows one short explanation at a time, in a bubble that points at what it explains.
class ToolTipsController : public Component {
    COMPONENT(ToolTipsController, Component)

public:
    /// Empty in a scene without one.
    static Ref<ToolTipsController> Instance();

    /// For four seconds, or until the next.
    void ShowElement(const std::string& message, Ref<Object> target, Ref<Object> parent);
    void CloseCurrent();

private:
    /// By the side of the bubble that its tail is on.
    Prefab<SpechLabel> spechLabelLeftPrefab;
    Prefab<SpechLabel> spechLabelRightPrefab;
    Ref<SpechLabel> currentSpeechLabel;
};
