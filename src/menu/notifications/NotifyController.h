#pragma once

#include "engine/base/Event.h"
#include "engine/base/Reflect.h"
#include "menu/notifications/MessageEvent.h"

/// Says that a player's feedback has been answered.
struct FeedbackReplyData {
    std::string playfabID;
    std::string replyMessage;
    int giftCoinValue = 0;
    int replyNumber = 0;
    RECORD(FeedbackReplyData, playfabID, replyMessage, giftCoinValue, replyNumber)
};

/// The queue of the league menu's notifications. It outlives scenes, but is not saved.
class NotifyController {
public:
    using Message = std::shared_ptr<MessageEvent>;

    /// In showing order.
    inline static std::vector<Message> messages;
    /// Wakes the popup.
    inline static Event<> OnNotifyAdded;

    /// Set by the trophy road while it runs: the play button then stays away when the queue runs dry.
    inline static bool activateAcceptButton = false;
    inline static bool messagesInit = false;
    inline static std::vector<FeedbackReplyData> feedbackReplyDatas;

    static void PlayerProfileEventListener(Message message, bool openNotifyPopup);
    static void PlayerProfileEventListenerAddFirst(Message message, bool openNotifyPopup);
    static void RemoveInfoMessage(Message message);

    // These make the message, queue it last or first, and wake the popup.
    template <class Kind, class... Args>
    static void Append(Args... args)
    {
        PlayerProfileEventListener(std::make_shared<Kind>(std::move(args)...), true);
    }
    template <class Kind, class... Args>
    static void PutInFront(Args... args)
    {
        PlayerProfileEventListenerAddFirst(std::make_shared<Kind>(std::move(args)...), true);
    }

    static bool IsHaveCollectable();
    /// They stay queued until each is removed.
    static std::vector<Message> GetCollectableMessages();
    static bool IsHaveLootMessage();

    /// Queues what the profile has kept for the menu since the last run. A later call adds at most the
    /// frame-rate choice.
    static void InitCurrentMessages();
};
