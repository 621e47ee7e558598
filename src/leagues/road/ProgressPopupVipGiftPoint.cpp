/*
 * Fills one gift point of the legend ribbon from a trophy point. All views are hidden first, then
 * the first kind of reward that the point holds is shown with its amount and, for chests, car
 * cards and booster cards, its picture. No view is created here, just switched on or off, so the
 * same gift point can be filled again.
 */
#include "leagues/road/ProgressPopupVipGiftPoint.h"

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

// Shows the view even when it has no "AmountText" child; then just the number is left out.
void Write(const Ref<Object>& view, const std::string& amount)
{
    view->SetActive(true);
    if (const Ref<Object> label = view->FindDescendant("AmountText"))
        label->GetComponent<Label>()->SetText(amount);
}

// Sets the picture without showing the view; the Write that follows it does that.
void Picture(const Ref<Object>& view, std::string_view child, std::shared_ptr<Sprite> sprite)
{
    if (const Ref<Object> image = view->FindDescendant(child))
        image->GetComponent<Image>()->SetSprite(std::move(sprite));
}

} // namespace

void ProgressPopupVipGiftPoint::SetProgressPopupVipGiftPoint(const RTPair& point)
{
    // Hidden along with the reward views below, so a refill keeps nothing of the point shown
    // before.
    claimed->SetActive(false);
    for (const Ref<Object>& view : {lootReward, coinReward, diamondReward, carCardReward, boosterCardReward,
                                    randomBooosterCards, randomCarCards, instantBooster})
        view->SetActive(false);

    // At most one branch runs: a point with 50 coins and 2 diamonds shows the 50 coins. A point
    // that holds nothing leaves all views hidden.
    if (point.coin > 0) {
        Write(coinReward, std::to_string(point.coin));
    } else if (point.diamond > 0) {
        Write(diamondReward, std::to_string(point.diamond));
    } else if (!point.chestTypes.empty()) {
        const auto& chest = point.chestTypes.front();
        Picture(lootReward, "ChestRewardImage", GameData::GetChestSprite(EnumName(chest.key)));
        Write(lootReward, std::to_string(chest.value));
    } else if (!point.carCardAmounts.empty()) {
        const auto& cards = point.carCardAmounts.front();
        // An unknown car, or one without skins, leaves the picture as it was; the amount is
        // written all the same.
        if (const auto car = GameData::FindCar(cards.key); car && !car->carSkins.empty())
            Picture(carCardReward, "CarImage", car->carSkins.front().skinSprite);
        Write(carCardReward, std::to_string(cards.value));
    } else if (!point.boosterCardAmounts.empty()) {
        const auto& cards = point.boosterCardAmounts.front();
        if (const auto booster = GameData::FindBooster(cards.key))
            Picture(boosterCardReward, "BoosterImage", booster->abilitySprite);
        Write(boosterCardReward, std::to_string(cards.value));
    } else if (!point.randomBoosterCardAmounts.empty()) {
        Write(randomBooosterCards, std::to_string(point.randomBoosterCardAmounts.front()));
    } else if (!point.randomCarCardPairs.empty()) {
        const auto& cards = point.randomCarCardPairs.front();
        Write(randomCarCards, EnumName(cards.key) + " " + std::to_string(cards.value));
    } else if (point.instantBoosterAmount > 0) {
        Write(instantBooster, std::to_string(point.instantBoosterAmount));
    }
}
