#pragma once

#include "engine/scene/Component.h"

class Label;

/// The player's name over the car; it makes way while a sabotage is being used.
class CarsTopText : public Component {
    COMPONENT(CarsTopText, Component)

public:
    void HandleUsingSabatage(bool state);

    Ref<Label> CarTopText;

private:
    void OnStart() override;
    Routine ListenForSabotage();
};
