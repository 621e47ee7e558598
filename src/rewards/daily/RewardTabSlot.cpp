/*
 * Shows one reward slot and runs its countdown, leaving every decision to whoever listens.
 * SetRewardUi chooses the picture, amount and label, the SetAs methods switch the completed mark
 * and go through SetBackground, and the button and OnFrame raise events that carry the slot
 * itself, so one handler can serve many slots. The time belongs in openedTime before timerOpen is
 * turned on, since OnFrame compares it with the clock from then on.
 */
#include "rewards/daily/RewardTabSlot.h"

#include "core/localization/LocalizationController.h"
#include "engine/assets/Assets.h"
#include "engine/base/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/clock/IndependentClock.h"

#include <fmt/format.h>

REFLECT(RewardTabSlot, FIELDS(rewardAmountText, rewardTypeText, rewardTypeImage, completedImaged, claimButton),
        OPTIONAL(seventhDay), HANDLERS(OnPressedClaimButton))

namespace {

constexpr char Table[] = "DailyRewardsPopup";

// The number that ends the coin sprite's name. The largest limit is tested first: 999 gives 1,
// 1000 gives 2 and 5000 gives 3.
int CoinSize(int coins)
{
    return coins >= 5000 ? 3 : coins >= 1000 ? 2 : 1;
}

// Works as CoinSize does, with smaller limits: 2 gives 1, 3 gives 2 and 10 gives 3.
int DiamondSize(int diamonds)
{
    return diamonds >= 10 ? 3 : diamonds >= 3 ? 2 : 1;
}

} // namespace

// Data that holds both coins and diamonds shows the coins alone. Data that holds no reward changes
// nothing, so a reused slot keeps its earlier picture and texts.
void RewardTabSlot::SetRewardUi(const DailyRewardData& dailyRewardData, bool setReaminingTime,
                                const std::string& reaminingTime, int day)
{
    const auto show = [this](const std::string& sprite, int amount) {
        // A sprite that does not load leaves the previous picture in place, while the amount below
        // is still written.
        if (const auto picture = Assets::Load<Sprite>(sprite))
            rewardTypeImage->SetSprite(picture);
        rewardAmountText->SetText(std::to_string(amount));
    };
    if (dailyRewardData.coin > 0) {
        show(fmt::format("Sprites/Coins{}", CoinSize(dailyRewardData.coin)), dailyRewardData.coin);
        SetLabel(setReaminingTime, reaminingTime, day, "CoinsText");
    } else if (dailyRewardData.diamond > 0) {
        show(fmt::format("Sprites/Diamond{}", DiamondSize(dailyRewardData.diamond)), dailyRewardData.diamond);
        SetLabel(setReaminingTime, reaminingTime, day, "DiamondText");
    } else if (!dailyRewardData.chests.empty()) {
        const auto& [type, count] = dailyRewardData.chests.front();
        show("Sprites/Chests/" + EnumName(type), count);
        // The key can be empty here because SetLabel returns before it reads the key whenever
        // setReaminingTime is true.
        if (setReaminingTime) {
            SetLabel(true, reaminingTime, day, "");
            return;
        }
        // A chest's label joins its type's name to the translated word, which SetLabel cannot do,
        // so it is built here. The type is captured by value, so the callback does not depend on
        // dailyRewardData.
        LocalizationController::GetTranslateText(Table, "ChestText", [this, type](const std::string& text) {
            rewardTypeText->SetText(EnumName(type) + " " + text);
        });
    }
}

void RewardTabSlot::SetLabel(bool setReaminingTime, const std::string& reaminingTime, int day, const std::string& key)
{
    // Day 0 stands for the slot that shows the time itself; with day 3 the label becomes the
    // translated "DayText" followed by 3.
    if (setReaminingTime && day == 0) {
        rewardTypeText->SetText(reaminingTime);
        return;
    }
    if (setReaminingTime) {
        LocalizationController::GetTranslateText(Table, "DayText", [this, day](const std::string& text) {
            rewardTypeText->SetText(fmt::format("{} {}", text, day));
        });
        return;
    }
    LocalizationController::GetTranslateText(Table, key,
                                             [this](const std::string& text) { rewardTypeText->SetText(text); });
}

void RewardTabSlot::OnPressedClaimButton()
{
    PressedClaim.SafeInvoke(this);
}

void RewardTabSlot::SetBackground(const std::string& sprite, bool white)
{
    const Ref<Object> background = GetObject()->Find("DayBG");
    const Ref<Image> image = background ? background->GetComponent<Image>() : Ref<Image>{};
    if (!image)
        return;
    if (const auto picture = Assets::Load<Sprite>("Sprites/DailyRewards/" + sprite))
        image->SetSprite(picture);
    // Without the flag the tint is left alone, so a slot that was painted white earlier stays
    // white under its locked sprite.
    if (white)
        image->SetColor(Color{1, 1, 1, 1});
}

// Despite the name, this marks a claimed day: the background is the same as the next day's, and
// only the completed mark tells them apart.
void RewardTabSlot::SetAsNotOpened()
{
    completedImaged->GetObject()->SetActive(true);
    SetBackground(seventhDay ? "UnlockedSpriteDay7" : "UnlockedSprite", true);
}

void RewardTabSlot::SetAsNextOpened()
{
    completedImaged->GetObject()->SetActive(false);
    SetBackground(seventhDay ? "UnlockedSpriteDay7" : "UnlockedSprite", true);
}

void RewardTabSlot::SetAsOpened()
{
    completedImaged->GetObject()->SetActive(false);
    SetBackground(seventhDay ? "LockedSpriteDay7" : "LockedSprite", false);
}

void RewardTabSlot::SetAsNextOpenedWatcWin()
{
    completedImaged->GetObject()->SetActive(false);
    SetBackground("UnlockedWatchWin", true);
}

void RewardTabSlot::SetAsWatched()
{
    completedImaged->GetObject()->SetActive(true);
    SetBackground("UnlockedWatchWin", true);
}

void RewardTabSlot::SetAsNotWatched()
{
    completedImaged->GetObject()->SetActive(false);
    SetBackground("LockedWatchWin", false);
}

void RewardTabSlot::OnFrame()
{
    if (!timerOpen)
        return;
    const TimeSpan remaining = openedTime - IndependentClock::Now();
    if (remaining > TimeSpan{}) {
        // Hours are the whole span's, not the clock's, so a day, two hours, three minutes and four
        // seconds read "26H:3M:4S", without padding.
        rewardTypeText->SetText(
            fmt::format("{}H:{}M:{}S", int(remaining.TotalHours()), remaining.Minutes(), remaining.Seconds()));
        return;
    }
    // Zero time left already counts as filled. The label is not touched from here on, so its last
    // text stays until a listener replaces it.
    OnTimeFilled.SafeInvoke(this);
}
