#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

class Image;
class Label;
class RectLayout;
struct EventDataReward;
struct EventsVisualizeScriptableObject;

/// One reward of an event's place: its picture and amount.
class RewardVisualize : public Component {
    COMPONENT(RewardVisualize, Component)

public:
    Ref<Label> _rewardAmountText;
    Ref<Image> _rewardIcon;
};

/// A strip of the rewards of one place, which widens with each item.
class DetailsRewardPopUp : public Component {
    COMPONENT(DetailsRewardPopUp, Component)

public:
    /// Empties the strip and gives it its template's width again.
    void Clear();
    /// One item per reward, in the order the claim pays them: coins, diamonds, chests, consumables, car cards,
    /// booster cards, perfect launches, instant boosters.
    void Fill(const EventDataReward& reward, const Prefab<RewardVisualize>& item, float itemWidth,
              const EventsVisualizeScriptableObject* pictures);

    Ref<Object> _infoPopUp;
    Ref<Object> _rewardsContent;
    /// The rectangle that grows by an item's width for each item.
    Ref<RectLayout> _layoutElement;
    std::vector<Ref<RewardVisualize>> _rewards;

private:
    void Add(const std::string& key, int amount, const Prefab<RewardVisualize>& item, float itemWidth,
             const EventsVisualizeScriptableObject* pictures);

    float startWidth = -1;
};
