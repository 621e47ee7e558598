#pragma once

#include "data/rewards/DailyRewardData.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

#include <map>
#include <optional>

class Label;
class RewardTabSlot;

/// Watch-and-win's popup: the row of rewards, each unlocked by the one before and claimed for an ad, and the day's wait
/// once all are claimed.
class WatchAndWinTab : public Component {
    COMPONENT(WatchAndWinTab, Component)

public:
    static constexpr const char* Path = "Popups/NotifyPopups/WatchAndWinPopup";
    /// The label that a watch-and-win prize carries.
    static constexpr const char* RewardType = "WATCH & WIN";

    void InitDailyRewards();
    void SetDailyRewardsTab(const WatchAndWinDatas& row);
    void HandlePressedClaim(Ref<RewardTabSlot> view);
    void GivePrize(int slot, WatchAndWinDatas row, Ref<RewardTabSlot> view);
    /// Plays the unlock of the slot after this one.
    void CheckAnimation(Ref<RewardTabSlot> view, Action completed);
    void OnpressedSkipNextTab();
    /// Starts a new row. Nothing in the game offers it: it would hand out free rewards.
    void OnPressedReset();
    /// The slot that is due.
    void OnPressedClaimCurrent();

    Ref<Label> reaminingTimeText;
    std::vector<Ref<RewardTabSlot>> rewardTabSlots;
    std::map<int, Ref<RewardTabSlot>> rewardTabSlotsPair;
    /// Child 0 the lock, child 1 the unlock.
    std::vector<Ref<Object>> lockParents;
    std::vector<Ref<Object>> sliders;
    DateTime endTimeRewards;
    std::optional<WatchAndWinDatas> claimedDatas;
    bool isFilledClaimedDatas = false;
    bool checkHour = false;
    Ref<Object> remainingTimeParent;
    Ref<Object> standartText;
    Ref<Object> confeti;
    /// Said when no ad is ready.
    Ref<Object> noAdNotice;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    int SlotCount(const WatchAndWinDatas& row) const;
    void SetLock(int index, bool lock, bool unlock);

    RoutineHandle noticeTimer;
};

/// One slot of watch-and-win in a line, for the reminder.
class WatchAndWinReminderRibbon : public Component {
    COMPONENT(WatchAndWinReminderRibbon, Component)

public:
    void SetReminderRibbon(const DailyRewardData& slot);

    Ref<Object> diamondParent;
    Ref<Object> coinParent;
    Ref<Object> lootParent;
};
