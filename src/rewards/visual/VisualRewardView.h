#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

/// The icon of a fly-in, with the effect that it leaves where it lands.
class VisualObjectContainer : public Component {
    COMPONENT(VisualObjectContainer, Component)

public:
    Ref<Object> particleEffect;
};

/// The template of one kind of fly-in, authored under the manager.
class VisualRewardView : public Component {
    COMPONENT(VisualRewardView, Component)

public:
    enum class visualRewardType { Coin, Diamond, Star, Car, Booster, InstantBooster, PerfectLaunch, Key };

    visualRewardType rewardType = visualRewardType::Coin;
    /// For currencies and stars the model of every flying icon; for cards the card that flies.
    Ref<VisualObjectContainer> visualObject;
    Ref<Label> amountText;
    /// The card's picture.
    Ref<Image> visualSprite;
};
