#pragma once

#include "core/util/SeriazablePair.h"
#include "data/chests/LootData.h"
#include "menu/notifications/MessageEvent.h"

/// A bundle of rewards, shown under one label.
struct CollectableGiftMessageEvent : MessageEvent {
    // Ids and amounts.
    PairList<std::string, int> carCardsPairs;
    PairList<std::string, int> boostersPairs;
    PairList<std::string, int> countableBoosterPair;
    PairList<std::string, int> coutableTimePairs;
    // Minutes of unlimited use.
    std::vector<int> insantTiming;
    std::vector<int> perfectTiming;
    std::vector<LootData> loots;
    int coinAmount = 0;
    int diamondAmount = 0;
    int instantBooster = 0;
    int perfectLaunchBooster = 0;
    /// The label.
    std::string rewardType;
    std::string giftId;
    bool setCenter = false;
    bool setScale12 = false;
    bool dontPassNextMessage = false;

    MESSAGE_KIND
};
