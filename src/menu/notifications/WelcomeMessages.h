#pragma once

#include "menu/notifications/MessageEvent.h"

// The notifications that are due at most once and carry nothing: their views read the profile.

struct SelectYourFirstCarMessageEvent : MessageEvent {
    MESSAGE_KIND
};
struct RuzoveWelcomeSpeechMessageEvent : MessageEvent {
    MESSAGE_KIND
};
struct WelcomeCarClaimMessageEvent : MessageEvent {
    MESSAGE_KIND
};
struct InstantWelcomeMessageEvent : MessageEvent {
    MESSAGE_KIND
};
struct FeedbackReplyMessageEvent : MessageEvent {
    MESSAGE_KIND
};
