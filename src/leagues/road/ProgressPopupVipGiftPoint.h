#pragma once

#include "engine/scene/Component.h"

class Image;
struct RTPair;

/// One gift point of the legend ribbon: the one reward it pays, with its amount, and its claimed mark.
class ProgressPopupVipGiftPoint : public Component {
    COMPONENT(ProgressPopupVipGiftPoint, Component)

public:
    void SetProgressPopupVipGiftPoint(const RTPair& rTPair);

    Ref<Object> lootReward;
    Ref<Object> coinReward;
    Ref<Object> diamondReward;
    Ref<Object> carCardReward;
    Ref<Object> boosterCardReward;
    Ref<Object> randomBooosterCards;
    Ref<Object> randomCarCards;
    Ref<Object> instantBooster;
    Ref<Image> claimed;
};
