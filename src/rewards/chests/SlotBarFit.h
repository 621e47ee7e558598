#pragma once

#include "engine/scene/Component.h"

/// Shrinks the home tab's slot bar, about its own centre, so that it keeps `clearance` units from both sides of its
/// parent: on a narrow canvas the side shortcuts stand at the same height as the bar.
class SlotBarFit : public Component {
    COMPONENT(SlotBarFit, Component)

public:
    float clearance = 0;

    /// The bar's scale for a parent that wide: 1 while it fits, smaller when it would reach the side strips.
    static float ScaleFor(float barWidth, float parentWidth, float clearance);
    void Fit();

private:
    void OnEnable() override;
    void OnLateFrame() override;

    unsigned fittedVersion = ~0u;
};
