#pragma once

#include "data/rewards/DailyRewardData.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <map>

class Label;
class RewardTabSlot;
class ScrollSnap;

/// The daily rewards' popup: the 28 days of the cycle, the time left in it, and the claim of the day that is due.
class DailyRewardTab : public Component {
    COMPONENT(DailyRewardTab, Component)

public:
    static constexpr const char* Path = "Popups/DailyRewardsPopup";

    void Init();
    /// Starts a new cycle.
    void Reset();
    void SetDailyRewards(const std::vector<DailyRewardData>& slots);
    void SetCurrent();
    void HandleTimeFilledDailyRewardTab(Ref<RewardTabSlot> rewardTabSlot);
    void HandleClaimedDailyReward(Ref<RewardTabSlot> rewardTabSlot);
    void GivePrize(Ref<RewardTabSlot> rewardTabSlot);
    void GoPanel(Ref<Object> panel);
    void OnPressedClose();
    void OnPressedNextPage();
    void OnPressedPreviousPage();
    /// The day that is due, or else the next.
    void OnPressedClaimCurrent();

    Ref<Label> reaminingText;
    std::vector<Ref<RewardTabSlot>> rewardTabSlots;
    Ref<ScrollSnap> simpleScrollSnap;
    /// A claim puts its notices in front, and opens the popup again after them.
    bool addFirstMessage = false;
    /// Each day's index to its view.
    std::map<int, Ref<RewardTabSlot>> keyValuePairs;
    DateTime endOfTimeDailyReward;

    Event<> OnClosed;
    Event<> OnAnyRewardClaimed;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    Routine GoToPanelCoroutine(Ref<Object> panel);
    void CheckTime();
    int IndexOf(const Ref<RewardTabSlot>& view) const;

    RoutineHandle scrolling;
};

/// The home tab's daily rewards button.
class DailyRewardOpener : public Component {
    COMPONENT(DailyRewardOpener, Component)

public:
    void Open();
};
