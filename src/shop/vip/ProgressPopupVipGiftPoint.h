#pragma once

#include "engine/scene/Component.h"

class Image;
struct RTPair;

/// One VIP gift point of the trophy road: the first of its rewards, with its amount, and whether it was claimed.
class ProgressPopupVipGiftPoint : public Component {
    COMPONENT(ProgressPopupVipGiftPoint, Component)

public:
    void SetProgressPopupVipGiftPoint(const RTPair& rtPair);

    // Each holds a label named "AmountText"; the chest, car and booster rewards also a picture of that thing.
    Ref<Object> lootReward, coinReward, diamondReward, carCardReward, boosterCardReward, randomBooosterCards,
        randomCarCards, instantBooster;
    Ref<Image> claimed;
};
