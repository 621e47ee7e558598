#pragma once

#include "engine/scene/Component.h"

/// A popup that holds the race and asks which view the player wants.
class CameraViewPopController : public Component {
    COMPONENT(CameraViewPopController, Component)

public:
    void SelectThirdPerson();
    void SelectTopDown() { RevertTimeScale(); }
    /// Also closes the popup.
    void RevertTimeScale();

private:
    void OnEnable() override { Time::SetScale(0); }
};
