#pragma once

#include "engine/scene/Component.h"

class Sprite;
struct Prize;

/// The coins, diamonds and chests that a place wins; each part shows only when there is some of it.
class PrizeRibbon : public Component {
    COMPONENT(PrizeRibbon, Component)

public:
    void SetPrizes(const Prize& prize);
    static std::shared_ptr<Sprite> GetCarBgSprite(const std::string& carRarirty);

    /// Each has a label among its children; `loot` also an image.
    Ref<Object> coin;
    Ref<Object> diamond;
    Ref<Object> loot;
    /// Shown in their place when the place wins nothing.
    Ref<Object> nothing;
};
