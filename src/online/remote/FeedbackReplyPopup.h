#pragma once

#include "menu/notifications/NotifyController.h"

/// The answers to players' feedback that the reply popup shows. It keeps a list of its own, apart from the
/// notification queue's, so that taking one from either leaves the other whole.
class FeedbackReplyPopup {
public:
    inline static std::vector<FeedbackReplyData> feedbackReplyDatas;
};
