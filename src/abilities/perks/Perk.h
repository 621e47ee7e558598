#pragma once

#include "engine/scene/Component.h"

/// A passive change to a car's boosters, or a trigger that fires one of its own.
class Perk : public Component {
    COMPONENT(Perk, Component)
};
