#pragma once

#include "engine/scene/Component.h"

/// Keeps a group of controls at least `minWidth` wide. On a parent as wide or wider it covers the parent; on a narrower
/// one it is laid out at that width, as tall as the parent, and shrunk to fit, so that its controls keep their sizes
/// and spacing relative to each other and never overlap or leave the screen. It stays centred on its parent.
class RowFit : public Component {
    COMPONENT(RowFit, Component)

public:
    float minWidth = 0;

    /// Lays the row out for its parent as it stands now.
    void Fit();

private:
    void OnEnable() override;
    void OnLateFrame() override;

    unsigned fittedVersion = ~0u;
};
