#pragma once

#include "menu/notifications/MessageEvent.h"

// The notifications that are due at most once and carry nothing: their views read the profile.

struct SelectYourFirstCarMessageEvent : MessageEvent {};
struct RuzoveWelcomeSpeechMessageEvent : MessageEvent {};
struct WelcomeCarClaimMessageEvent : MessageEvent {};
struct InstantWelcomeMessageEvent : MessageEvent {};
struct FeedbackReplyMessageEvent : MessageEvent {};
