#pragma once

#include "engine/scene/Component.h"

/// The panel of the player's name, flag and records. It lives in the menu scene and is shown by activation.
class ProfileBadget : public Component {
    COMPONENT(ProfileBadget, Component)
};
