#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "menu/notifications/MessageEvent.h"

#include <vector>

class BaseScreen;

// The notifications of the menu itself: its notices, its lessons and the steps that only steer the queue.

/// A newer version of the game is live.
struct NewUpdateAvailableMessageEvent : MessageEvent {
    MESSAGE_KIND
};

/// No rewarded ad could be shown.
struct NoAdMessage : MessageEvent {
    /// OK then closes the whole popup instead of passing on.
    bool dontPassNextMessage = false;

    MESSAGE_KIND
};

/// Coin and star notices wait for the home screen's collection.
struct AutomaticCollectMessageEvent : MessageEvent {
    std::vector<std::shared_ptr<MessageEvent>> collectableMesages;

    MESSAGE_KIND
};

/// Passes on at once; queued last, in front and with the wake, after front insertions made without one.
struct EmptyMessageEvent : MessageEvent {
    MESSAGE_KIND
};

/// Closes the popup and opens a tab.
struct PassTargetSceneMessageEvent : MessageEvent {
    Ref<BaseScreen> baseScreen;

    MESSAGE_KIND
};

/// A step of the missions lesson.
struct MissionCompletedTutorialEvent : MessageEvent {
    bool secondPartOfTutorial = false;

    MESSAGE_KIND
};

struct MakeRaceTutorialMessageEvent : MessageEvent {
    MESSAGE_KIND
};

struct ChangeNameTutorialMessageEvent : MessageEvent {
    MESSAGE_KIND
};

/// The guide presents the boss leagues once they open.
struct RuzoveFirstTimeLeagueOpenedScreen : MessageEvent {
    Action OnCompleted;

    MESSAGE_KIND
};
