#pragma once

#include "data/rewards/DailyRewardData.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Label;

// The shop's three free deals, each on its own while it is shown: the coins of the hour, the day's three chests and
// the next watch-and-win slot. Each reads its store afresh whenever it is laid out.

namespace FreeDealTexts {

/// "{0}H:{1}M:{2}S" of the time left; none below zero, once the target has passed.
std::string Countdown(TimeSpan left);

} // namespace FreeDealTexts

/// The free coins, claimable once an hour.
class FreeDealSlot : public Component {
    COMPONENT(FreeDealSlot, Component)

public:
    void SetFreeDealSlot(DailyRewardDatas set);
    void OnPressedClaimButton();

    Ref<Button> claimButton;
    Ref<Label> amountText;
    bool isTimerOpen = false;
    Ref<Object> checkImage;
    DateTime timeToLast;
    Ref<Label> reaminingTime;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Refresh();
};

/// The day's three free chests, eight hours apart.
class FreeDealLootSlot : public Component {
    COMPONENT(FreeDealLootSlot, Component)

public:
    static constexpr int HoursBetweenChests = 8;

    void SetFreeDealLootSlot(const DailyRewardDatas& set);
    void OnPressedClaim();

    Ref<Button> claimButton;
    DateTime endOflootRewards;
    Ref<Label> amountText;
    Ref<Label> reminingText;
    Ref<Image> chestImage;
    Ref<Object> completedImage;
    bool timerOpen = false;
    bool AnyChest = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Refresh();
};

/// The next slot of the watch-and-win row, claimed for a rewarded ad.
class FreeDealWatchAndWinSlot : public Component {
    COMPONENT(FreeDealWatchAndWinSlot, Component)

public:
    void SetFreeWatchAndWinSlot(const WatchAndWinDatas& row);
    void OnPressedClaimButton();
    void GiveRewardData(int slot);

    Ref<Button> claimButton;
    Ref<Label> reaminingText;
    Ref<Image> rewardImage;
    Ref<Label> amountText;
    DateTime endTimeOfWinAndWatch;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Refresh();
    bool hasEnd = false;
};
