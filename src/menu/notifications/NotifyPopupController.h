#pragma once

#include "engine/scene/Component.h"

/// The menu's notification popup: enabled, it shows the first queued notification that is not a coin or star notice,
/// or hides itself again when there is none.
class NotifyPopupController : public Component {
    COMPONENT(NotifyPopupController, Component)
};
