#pragma once

#include "core/util/SeriazablePair.h"
#include "data/SplitRecord.h"
#include "data/cars/CarEnums.h"
#include "engine/assets/Assets.h"

class Sprite;

enum class LimitedTimeOfferPurchaseType { Diamond, InAppPurchase };

struct OfferRewardData {
    enum class RewardType { Chest, Perfect, Instant, ConsumableBooster, Coin, Diamond };

    std::string _rewardName;
    std::string _rewardId;
    std::string _offecAppleId;
    std::string _offerAnroidId;
    RewardType _rewardType = RewardType::Chest;
    /// A key of the reward icons.
    std::string _rewardSpriteID;
    std::string _rewardAmount;
    /// Minutes, for a timed grant.
    int _rewardDuration = 0;

    RECORD(OfferRewardData, _rewardName, _rewardId, _offecAppleId, _offerAnroidId, _rewardType, _rewardSpriteID,
           _rewardAmount, _rewardDuration)
};

struct OfferGuaranteedContent {
    CarRarity _cardRarity = CarRarity::Common;
    std::string _cardAmount;
    RECORD(OfferGuaranteedContent, _cardRarity, _cardAmount)
};

/// What an offer holds during one window of its loop.
struct OfferContent {
    std::string _offerStartValue;
    std::string _offerEndValue;
    float _offerPrice = 0;
    std::vector<OfferRewardData> _rewardData;
    OfferGuaranteedContent _offerGuaranteedContent;
    RECORD(OfferContent, _offerStartValue, _offerEndValue, _offerPrice, _rewardData, _offerGuaranteedContent)
};

struct ContentLoopCondition {
    enum class LoopType { Daily, Weekly, Monthly, SpecialCase };

    LoopType _loopType = LoopType::Daily;
    RECORD(ContentLoopCondition, _loopType)
};

struct LimitedTimeOfferData {
    std::string _offerName;
    std::string _offerID;
    std::string _offerAppleId;
    std::string _offerAndroidId;
    bool _enabled = false;
    int _priorityIndex = 0;
    std::string _offerPackID;
    LimitedTimeOfferPurchaseType _purchaseType = LimitedTimeOfferPurchaseType::Diamond;
    std::string _discountRate;
    std::string _offerPopUpDescription;
    int _offerRequiredLevelMin = 0;
    int _offerRequiredLevelMax = 0;
    std::string _specialCaseJson;
    ContentLoopCondition _contentLoopCondition;
    std::vector<OfferContent> _offerContent;

    RECORD(LimitedTimeOfferData, _offerName, _offerID, _offerAppleId, _offerAndroidId, _enabled, _priorityIndex,
           _offerPackID, _purchaseType, _discountRate, _offerPopUpDescription, _offerRequiredLevelMin,
           _offerRequiredLevelMax, _specialCaseJson, _contentLoopCondition, _offerContent)
};

struct LimitedTimeOffersSO : Asset {
    /// The offers as authored.
    std::vector<LimitedTimeOfferData> _offerDatas;
    /// The offers in use, which come from the title data.
    std::vector<LimitedTimeOfferData> OfferDatas;
    PairList<std::string, std::shared_ptr<Sprite>> _offerRewardIconSprites;

    /// For authoring: writes the offers in the form that the title data takes. False when the file cannot be written.
    bool CreateJson(const std::filesystem::path& file) const;

    DECLARE_RECORD(LimitedTimeOffersSO)
};
