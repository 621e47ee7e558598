/*
 * Shows one gift of the VIP progress popup by switching on a single reward object and writing its
 * amount. Everything is hidden first, then the kinds of reward are tested in a fixed order and the
 * first one present is shown. Pictures and amounts are written to children found by name, so those
 * names must match the scene objects.
 */
#include "shop/vip/ProgressPopupVipGiftPoint.h"

#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "data/leagues/RegimeTrophyPreset.h"
#include "engine/base/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(ProgressPopupVipGiftPoint, FIELDS(lootReward, coinReward, diamondReward, carCardReward, boosterCardReward,
                                          randomBooosterCards, randomCarCards, instantBooster, claimed))

namespace {

// The reward is switched on before its label is looked for, so an object without an "AmountText"
// label still appears, without a new amount.
void Show(const Ref<Object>& reward, const std::string& amount)
{
    reward->SetActive(true);
    if (const Ref<Object> label = reward->FindDescendant("AmountText"))
        if (const auto text = label->GetComponent<Label>())
            text->SetText(amount);
}

void SetPicture(const Ref<Object>& reward, std::string_view child, std::shared_ptr<Sprite> sprite)
{
    if (const Ref<Object> picture = reward->FindDescendant(child))
        if (const auto image = picture->GetComponent<Image>())
            image->SetSprite(std::move(sprite));
}

} // namespace

void ProgressPopupVipGiftPoint::SetProgressPopupVipGiftPoint(const RTPair& rtPair)
{
    claimed->GetObject()->SetActive(false);
    // Clearing all the rewards lets the same view be filled again without the previous gift
    // staying visible.
    for (const Ref<Object>& reward : {lootReward, coinReward, diamondReward, carCardReward, boosterCardReward,
                                      randomBooosterCards, randomCarCards, instantBooster})
        reward->SetActive(false);
    // Each match returns, so the order of the tests is the priority. With 500 coins and 20
    // diamonds, just "500" coins appear.
    if (rtPair.coin > 0)
        return Show(coinReward, std::to_string(rtPair.coin));
    if (rtPair.diamond > 0)
        return Show(diamondReward, std::to_string(rtPair.diamond));
    // For this and the other lists the first entry alone is shown.
    if (!rtPair.chestTypes.empty()) {
        SetPicture(lootReward, "ChestRewardImage", GameData::GetChestSprite(EnumName(rtPair.chestTypes.front().key)));
        return Show(lootReward, std::to_string(rtPair.chestTypes.front().value));
    }
    if (!rtPair.carCardAmounts.empty()) {
        const auto& [carId, count] = rtPair.carCardAmounts.front();
        // A car that is unknown or has no skins keeps the picture already there, and the amount is
        // shown all the same.
        if (const auto car = GameData::FindCar(carId); car && !car->carSkins.empty())
            SetPicture(carCardReward, "CarImage", GameData::GetCarSprite(carId, car->carSkins.front().skinId));
        return Show(carCardReward, std::to_string(count));
    }
    if (!rtPair.boosterCardAmounts.empty()) {
        const auto& [boosterId, count] = rtPair.boosterCardAmounts.front();
        if (const auto booster = GameData::FindBooster(boosterId))
            SetPicture(boosterCardReward, "BoosterImage", booster->abilitySprite);
        return Show(boosterCardReward, std::to_string(count));
    }
    if (!rtPair.randomBoosterCardAmounts.empty())
        return Show(randomBooosterCards, std::to_string(rtPair.randomBoosterCardAmounts.front()));
    if (!rtPair.randomCarCardPairs.empty()) {
        const auto& [rarity, count] = rtPair.randomCarCardPairs.front();
        // This label carries the rarity's enum name before the count, as no picture is set for it
        // here.
        return Show(randomCarCards, EnumName(rarity) + " " + std::to_string(count));
    }
    // Comes last, so it shows when nothing above matched. If this count is not positive either, no
    // reward is visible.
    if (rtPair.instantBoosterAmount > 0)
        Show(instantBooster, std::to_string(rtPair.instantBoosterAmount));
}
