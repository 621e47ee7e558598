#pragma once

#include "menu/notifications/MessageEvent.h"

/// Reminds the player of the slots that wait.
struct WatchAndProfileRemiderMessageEvent : MessageEvent {
    MESSAGE_KIND
};

/// The row of rewards that are each claimed by watching an ad.
class WatchAndWinProfile {
public:
    /// A slot of the row is still unclaimed.
    static bool IsClaimable();
};
