#pragma once

#include "core/save/StoredValue.h"
#include "menu/notifications/MessageEvent.h"

struct FrameRateMessageEvent : MessageEvent {};

/// The choice between 30 and 60 frames a second, which the league menu offers until it has been seen.
class FrameRateMessageEventView {
public:
    /// It has been queued in this run.
    inline static bool addedFrameRateMessage = false;

    static bool IsShowFrameRateMessage() { return seen.Get(); }
    static void SetIsShowFrameRateMessage(bool value) { seen.Set(value); }

private:
    static constexpr StoredFlag seen{"isFramteRateMessageShow"};
};
