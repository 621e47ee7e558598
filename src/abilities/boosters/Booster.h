#pragma once

#include "engine/scene/Component.h"

class Sprite;

/// One active ability of one race car. Its template's values are the booster's at level 1.
class Booster : public Component {
    COMPONENT(Booster, Component)

public:
    std::shared_ptr<Sprite> abilityViewSprite;
    /// Seconds.
    float coolDownTime = 0;
    float durationAtPlayer = 0;
    float durationAtOpponent = 0;
    /// Metres.
    float abilityEffectDistance = 0;
    float abilityEffectPower = 0;
    float healtDamage = 0;
};
