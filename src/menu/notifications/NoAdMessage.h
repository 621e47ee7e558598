#pragma once

#include "menu/notifications/MessageEvent.h"

/// No ad could be shown.
struct NoAdMessage : MessageEvent {
    bool dontPassNextMessage = false;
};
