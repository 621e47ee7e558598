#pragma once

#include "engine/base/Event.h"
#include "menu/notifications/MessageEvent.h"

/// The queue of the league menu's notifications. It outlives scenes, but is not saved.
class NotifyController {
public:
    using Message = std::shared_ptr<MessageEvent>;

    /// In showing order.
    inline static std::vector<Message> messages;
    /// Wakes the popup.
    inline static Event<> OnNotifyAdded;

    static void PlayerProfileEventListener(Message message, bool openNotifyPopup);
    static void PlayerProfileEventListenerAddFirst(Message message, bool openNotifyPopup);
};
