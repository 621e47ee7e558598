#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class DetailsRewardPopUp;
class Image;
class Label;
class RewardVisualize;
struct EventData;
struct EventDataReward;

/// The result panel of an ended event: the boss, what the player's place says, and the place's rewards.
class EventDetailsRewardSlot : public Component {
    COMPONENT(EventDetailsRewardSlot, Component)

public:
    void SetSlot(const EventData& eventData);
    /// Places 0 to 2, counted from 0.
    void SetWinnedDescription(const EventData& eventData, int index);
    void SetLoseDescription(const EventData& eventData);
    void SetEventDetailsRewardSlot(const EventDataReward& eventDataReward);
    void CheckRewardType(const EventDataReward& eventDataReward, int rewardIndex);

    Ref<Label> description;
    Ref<Image> bossImage;
    Ref<Image> bg;
    Ref<Image> slotBgImage;
    Ref<DetailsRewardPopUp> detailsRewrdPopup;
    Prefab<RewardVisualize> _rewardVisalizePrefab;
    Ref<Object> eventRewardSlotParent;
    Ref<RewardVisualize> rewardVisual;
    float rewardPrefabWidth = 80;

private:
    void OnDisable() override;
};
