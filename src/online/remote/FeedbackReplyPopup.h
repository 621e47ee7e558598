#pragma once

#include "engine/scene/Component.h"
#include "menu/notifications/NotifyController.h"

class Label;

/// The answer to the player's feedback, shown once with its coin gift. It keeps a list of the replies of its own, apart
/// from the notification queue's, so that taking one from either leaves the other whole.
class FeedbackReplyPopup : public Component {
    COMPONENT(FeedbackReplyPopup, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/FeedbackReplyPopup";
    static constexpr const char* NoReply = "Playfab ID veya mesaj bulunamadı.";

    inline static std::vector<FeedbackReplyData> feedbackReplyDatas;

    /// Of the first reply to the player; only the first counts.
    static std::string ReplyMessage(const std::string& playfabID);
    static int ReplyNumber(const std::string& playfabID);
    static int GetGiftValue(const std::string& playfabID);
    /// The key that says, on this device, that the player has read that reply.
    static std::string SeenKey(const std::string& playfabID, int replyNumber);

    /// Pays the gift, marks the reply read and passes on to the next notification.
    void OnPressedDone();

    Ref<Label> replyText;
    Ref<Label> giftValueText;
    Ref<Object> coinImage;
    int replyNumber = 0;

private:
    void OnEnable() override;
};
