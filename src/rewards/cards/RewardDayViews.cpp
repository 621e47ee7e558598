/*
 * Fills the daily reward slots for a chest, coins or diamonds from one day's record, and switches
 * a completed mark on or off. SetRewardUi leaves that mark alone, so a slot needs both a fill and
 * one of the two opened calls to show its full state.
 */
#include "rewards/cards/RewardDayViews.h"

#include "data/rewards/DailyRewardData.h"
#include "engine/base/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(RewardChestUi, FIELDS(amountText, chestType, completedImage, seriazablePairsLoots))
REFLECT(RewardCoinUi, FIELDS(coinText, completedImage))
REFLECT(RewardDiamondUi, FIELDS(diamondAmountText, completedImaged))

void RewardChestUi::SetRewardUi(const DailyRewardData& dailyRewardData)
{
    // All pictures go dark first, so a slot that is filled again does not keep the picture of its
    // former chest type.
    for (const auto& [type, image] : seriazablePairsLoots)
        if (image)
            image->SetActive(false);
    // front() needs a non-empty list, so a day without chests stops here with the pictures off and
    // the labels untouched.
    if (dailyRewardData.chests.empty())
        return;
    // Only the first chest is shown; an amount of 3 reads "X3".
    const auto& [type, amount] = dailyRewardData.chests.front();
    amountText->SetText("X" + std::to_string(amount));
    chestType->SetText(EnumName(type));
    for (const auto& [kind, image] : seriazablePairsLoots)
        if (kind == type && image)
            image->SetActive(true);
}

void RewardChestUi::SetAsOpened()
{
    completedImage->SetActive(true);
}

void RewardChestUi::SetAsNotOpened()
{
    completedImage->SetActive(false);
}

void RewardCoinUi::SetRewardUi(const DailyRewardData& dailyRewardData)
{
    coinText->SetText(std::to_string(dailyRewardData.coin));
}

void RewardCoinUi::SetAsOpened()
{
    completedImage->SetActive(true);
}

void RewardCoinUi::SetAsNotOpened()
{
    completedImage->SetActive(false);
}

void RewardDiamondUi::SetRewardUi(const DailyRewardData& dailyRewardData)
{
    diamondAmountText->SetText(std::to_string(dailyRewardData.diamond));
}

void RewardDiamondUi::SetAsOpened()
{
    completedImaged->SetActive(true);
}

void RewardDiamondUi::SetAsNotOpened()
{
    completedImaged->SetActive(false);
}
