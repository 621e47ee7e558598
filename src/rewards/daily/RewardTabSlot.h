#pragma once

#include "data/rewards/DailyRewardData.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Label;

/// One timed-reward slot of the daily rewards or of watch-and-win: its reward, its state and, while its tab lets it, a
/// countdown to its time. The tabs decide everything else.
class RewardTabSlot : public Component {
    COMPONENT(RewardTabSlot, Component)

public:
    /// Shows the first of the coins, the diamonds or the chests. A day above 0 is named on the label.
    void SetRewardUi(const DailyRewardData& dailyRewardData, bool setReaminingTime, const std::string& reaminingTime,
                     int day);
    void OnPressedClaimButton();
    void SetTimer(DateTime time) { openedTime = time; }

    // The looks of a day of the daily rewards: claimed, next, later.
    void SetAsNotOpened();
    void SetAsNextOpened();
    void SetAsOpened();
    // The looks of a watch-and-win slot: next, watched, later.
    void SetAsNextOpenedWatcWin();
    void SetAsWatched();
    void SetAsNotWatched();

    Ref<Label> rewardAmountText;
    Ref<Label> rewardTypeText;
    Ref<Image> rewardTypeImage;
    Ref<Image> completedImaged;
    Ref<Button> claimButton;
    /// The seventh days are larger, with backgrounds of their own.
    bool seventhDay = false;

    Event<Ref<RewardTabSlot>> PressedClaim;
    /// Raised every frame once the countdown has run out, until the tab stops it.
    Event<Ref<RewardTabSlot>> OnTimeFilled;
    bool timerOpen = false;
    DateTime openedTime;

private:
    void OnFrame() override;
    void SetBackground(const std::string& sprite, bool white);
    void SetLabel(bool setReaminingTime, const std::string& reaminingTime, int day, const std::string& key);
};
