#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "missions/menu/MissionData.h"

class BasicSlider;
class Button;
class Image;
class Label;

/// One mission's row on the missions tab and in the progress popup: what it asks, its progress, its rewards, and the
/// claim and change buttons. The tab decides what a press does.
class MissionTab : public Component {
    COMPONENT(MissionTab, Component)

public:
    static constexpr Color Completed{0, 1, 0, 1};

    Event<Ref<MissionTab>> OnClaimButtonPressed;
    Event<Ref<MissionTab>> OnPressedChangeButton;
    Event<Ref<MissionTab>> OnPressedComplteButton;

    void SetMissionTab(const MissionData& missionData);
    /// Moves the bar to the new count, and turns it green once it arrives at the target.
    void UpdateMissionNewValues(const MissionData& newValues);
    void SetAsNotChangable();
    void SetAsChangable() {}
    /// The mission's own time left; no routine refreshes it.
    void CheckTime();
    /// The diamonds, then the keys, fly to their counters.
    void ShowRewardFlyIn();

    // The row's buttons.
    void EvaluateMission();
    void ChangeMission();
    void CompleteMission();

    Ref<Label> missiionText;
    Ref<Label> endOfMissionText;
    Ref<Button> claimButton;
    Ref<Button> changeMissionButton;
    Ref<Image> sliderImage;
    Ref<Object> coinReward;
    Ref<Object> xpReward;
    Ref<Object> diamondReward;
    Ref<Object> keyReward;
    Ref<Object> completedIcon;
    Ref<::BasicSlider> BasicSlider;
    /// The picture of the mission's kind.
    Ref<Image> typeIcon;

    MissionData mission;
    DateTime EndTime;
    bool isTimeCorrect = false;
    int diamond = 0;
    int keyAmount = 0;

private:
    Routine FlyIn();
    Routine TurnGreenWhenFilled();
    void ShowBadge(const Ref<Object>& badge, int amount);

    bool diamondsArrived = false;
};
