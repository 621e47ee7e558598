#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

/// The restart scene: clears every object, those kept across scenes too, and starts the front end from its first
/// scene, which builds every service anew.
class SkipScene : public Component {
    COMPONENT(SkipScene, Component)

private:
    void OnStart() override;
    Routine ClearAndRestart();
};
