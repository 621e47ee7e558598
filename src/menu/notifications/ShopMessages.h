#pragma once

#include "menu/notifications/MessageEvent.h"

#include <string>

// The notifications of the shop and the VIP membership.

/// Sends the player to the shop's instant boosters.
struct ShopInstantBoosterMessageEvent : MessageEvent {
    MESSAGE_KIND
};

/// Offers the VIP membership after progress.
struct VipChanceFromProgressMessageEvent : MessageEvent {
    MESSAGE_KIND
};

struct VipChanceMessageEvent : MessageEvent {
    MESSAGE_KIND
};

/// The membership's reward of a new month.
struct GiveMonthlyVipMessageEvent : MessageEvent {
    std::string vipCycleNumber;

    MESSAGE_KIND
};

struct GiveVipRewardMessageEvent : MessageEvent {
    /// A date-time text.
    std::string givenTimeVip;

    MESSAGE_KIND
};

struct LimitedTimeOfferPopUpMessage : MessageEvent {
    MESSAGE_KIND
};

/// Offers a car pack after a race.
struct GetCarFromShopMessageEvent : MessageEvent {
    /// At most one is queued in a run.
    inline static bool isShowedGetCarFromShopPackMessageEvent = false;

    std::string packId;

    MESSAGE_KIND
};

/// A purchase gave a car.
struct HaveNewCarMessage : MessageEvent {
    bool dontShowTutorial = false;
    std::string carId;

    MESSAGE_KIND
};
