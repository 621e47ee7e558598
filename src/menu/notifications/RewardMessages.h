#pragma once

#include "data/rewards/DailyRewardData.h"
#include "menu/notifications/MessageEvent.h"

// The notifications of gifts, daily rewards, watch-and-win and the star chests.

struct CoinGiftMessage : MessageEvent {
    int coinAmount = 0;

    MESSAGE_KIND
};

struct OpenWatchAndWinPopupMessageEvent : MessageEvent {
    MESSAGE_KIND
};

/// A watch-and-win reward was claimed.
struct WathcAndWinRewardClaimed : MessageEvent {
    /// The row as the claim left it, for the tab to replay the unlock.
    WatchAndWinDatas claimedDatas;

    MESSAGE_KIND
};

struct ShowDailyRewardPopupMessageEvent : MessageEvent {
    MESSAGE_KIND
};

/// Puts the welcome chest into a free star-chest slot.
struct WelcomeChestMessageEvent : MessageEvent {
    MESSAGE_KIND
};

/// Opens the first star chest of the lesson.
struct LootTabTutorialMessageEvent : MessageEvent {
    MESSAGE_KIND
};
