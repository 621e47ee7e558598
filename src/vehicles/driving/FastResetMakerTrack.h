#pragma once

#include "engine/scene/Component.h"

/// A piece of track that raises the reset event of a car that hits it.
class FastResetMakerTrack : public Component {
    COMPONENT(FastResetMakerTrack, Component)

    void OnContactEnter(const Contact& contact) override;
};
