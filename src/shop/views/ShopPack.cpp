/*
 * Fills the shop's tiles from pack data and hands their button presses to others, without paying
 * for or granting anything here. ShopPack switches on the content parts that match the pack and
 * picks between a stored coin or diamond price and the price asked from AppPurchaseController. A
 * press on it goes to the ShopScreen above it, while the countable-booster and card tiles raise an
 * event that carries their ShopPack. Some tiles finish their work in OnEnable, so their data has
 * to be set before they are enabled.
 */
#include "shop/views/ShopPack.h"

#include "core/profile/PlayerCarData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "data/shop/LimitedTimeOffersSO.h"
#include "data/shop/ShopDiamondCarScriptableObject.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "garage/league/CarCardsScreen.h"
#include "menu/home/RegimeUI.h"
#include "shop/ShopScreen.h"
#include "shop/views/ShopPackParts.h"

#include <fmt/format.h>

// The code below uses the references under FIELDS without a null test, and tests those under
// OPTIONAL first. Moving a name from one group to the other needs the matching change in the
// methods.
REFLECT(ShopPack, FIELDS(packCost, shopButton),
        OPTIONAL(packName, ShopPackCoin, ShopPackDiamond, ShopPackCar, ShopPackLoot, ShopInstantBooster,
                 ShopPerfectBooster, purchasedLabel, buyHandler),
        HANDLERS(OnPressedShopButton))
REFLECT(ObserveFullCardCount, FIELDS(carCardId))
REFLECT(CountableBoosterShopPackView, FIELDS(nameText, countText, boosterIMage))
REFLECT(CountableBoosterShopPack, FIELDS(countableBoosterShopPackPrefab, parent, parent_2, price, packName, view),
        HANDLERS(HandlePressedCountableBoosterPack))
REFLECT(ShopCardPack, FIELDS(shopPack, diamondPrice, amountLabel, packName, cardIcon),
        OPTIONAL(cardBG, carTypeBG, specialCarBG), HANDLERS(OnPressedBuy))
REFLECT(NoAdShopPack, FIELDS(price, buyButton, purchasedLabel))

namespace {

/// The offers' icon of a reward: "perfect" and "instant" among them.
std::shared_ptr<Sprite> RewardSprite(const std::string& id)
{
    // The icons are a list of pairs, searched in order, so the first entry with the id wins. An id
    // without an entry gives a null sprite.
    for (const auto& [key, sprite] : GameData::GetLimitedTimeOfferScriptsableObject()->_offerRewardIconSprites)
        if (key == id)
            return sprite;
    return nullptr;
}

} // namespace

void ShopPack::SetName(const std::string& name)
{
    if (packName)
        packName->SetText(name);
}

void ShopPack::SetPack(const Pack& pack, bool isDiamondLootPack)
{
    // A coin price wins over a diamond price when both are set. A pack with chests ends here,
    // which keeps this price; without chests or a loot part it goes on to the tests below.
    if (isDiamondLootPack) {
        SetName(pack.packName);
        if (pack.coinPrice > 0)
            packCost->SetText(std::to_string(pack.coinPrice));
        else if (pack.diamondPrice > 0)
            packCost->SetText(std::to_string(pack.diamondPrice));
        if (!pack.chests.empty() && ShopPackLoot) {
            ShopPackLoot->SetActive(true);
            ShopPackLoot->SetLootPack(pack.chests);
            return;
        }
    }
    SetName(pack.packName);
    // Instant boosters are tested before perfect launches, so a pack with both shows as instant
    // boosters. Both branches return before packId is stored, so OnEnable does not replace their
    // diamond price with a store price.
    if (pack.instantBoosterCount > 0 && ShopInstantBooster) {
        ShopInstantBooster->SetActive(true);
        ShopInstantBooster->SetIntantShopPack(pack);
        packCost->SetText(std::to_string(pack.diamondPrice));
        return;
    }
    if (pack.perfectLaunchCount > 0 && ShopPerfectBooster) {
        ShopPerfectBooster->SetActive(true);
        ShopPerfectBooster->SetIntantShopPack(pack);
        packCost->SetText(std::to_string(pack.diamondPrice));
        return;
    }
    packCost->SetText(AppPurchaseController::GetPriceOfProduct(pack.packid));
    // These two fields make OnEnable ask for the price again, so they are set just on this
    // real-money path.
    packId = pack.packid;
    getCostOnEnable = true;
    // From here on the parts do not exclude each other: a bundle with chests, coins and a car
    // switches on all three, provided the view has those parts.
    if (!pack.chests.empty() && ShopPackLoot) {
        ShopPackLoot->SetActive(true);
        ShopPackLoot->SetLootPack(pack.chests);
    }
    if (pack.diamondAmount > 0 && ShopPackDiamond) {
        ShopPackDiamond->SetActive(true);
        ShopPackDiamond->SetCoinPack(pack.diamondAmount);
        // The picture's number comes from the amount's step: 200 diamonds give step 1 and load
        // "Sprites/Shop/Diamond1".
        if (ShopPackDiamond->amountSprite)
            ShopPackDiamond->amountSprite->SetSprite(Assets::Load<Sprite>(
                fmt::format("Sprites/Shop/Diamond{}", ShopTexts::DiamondStep(pack.diamondAmount))));
        // The popular mark goes by one exact amount, not by a step, so a pack of 201 diamonds
        // would not carry it.
        if (ShopPackDiamond->popularImage)
            ShopPackDiamond->popularImage->SetActive(pack.diamondAmount == 200);
    }
    if (pack.coinAmount > 0 && ShopPackCoin) {
        ShopPackCoin->SetActive(true);
        ShopPackCoin->SetCoinPack(pack.coinAmount);
        if (ShopPackCoin->amountSprite)
            ShopPackCoin->amountSprite->SetSprite(
                Assets::Load<Sprite>(fmt::format("Sprites/Shop/Coin{}", ShopTexts::CoinStep(pack.coinAmount))));
        if (ShopPackCoin->popularImage)
            ShopPackCoin->popularImage->SetActive(pack.coinAmount == 150000);
    }
    // An empty car id skips the profile lookup. The car part also needs the player's data for that
    // car, so without it the part is not switched on.
    const auto car = pack.carId.empty() ? std::nullopt : PlayerProfile::GetPlayerCarData(pack.carId);
    if (car && pack.carAmount > 0 && ShopPackCar) {
        ShopPackCar->SetActive(true);
        ShopPackCar->SetShopCarPack(pack.carId, pack.carAmount, *car);
    }
}

void ShopPack::ShowPurchased(bool purchased)
{
    if (purchasedLabel)
        purchasedLabel->SetActive(purchased);
    shopButton->SetActive(!purchased);
}

void ShopPack::OnPressedShopButton()
{
    // The screen is looked up at each press, so nothing has to be wired when the tile is made. A
    // tile that stands outside a ShopScreen ignores the press.
    const Ref<ShopScreen> shop = GetComponentInParent<ShopScreen>();
    if (!shop)
        return;
    const Ref<ShopPack> self(this);
    switch (buyHandler) {
    case BuyHandler::LootPack: return shop->HandlePurcheseLootPack(self);
    case BuyHandler::InstantBooster: return shop->OnPressedInstantBoosterBuy(self);
    case BuyHandler::PerfectLaunch: return shop->OnPressedPerfectLaunchBoosterBuy(self);
    case BuyHandler::NoAd: return shop->OnPressedBuyNoAd(self);
    case BuyHandler::None: return;
    }
}

void ShopPack::OnEnable()
{
    if (getCostOnEnable && !packId.empty())
        packCost->SetText(AppPurchaseController::GetPriceOfProduct(packId));
}

void ObserveFullCardCount::Check()
{
    if (carCardId.empty())
        return;
    const auto car = PlayerProfile::GetPlayerCarData(carCardId);
    if (!car)
        return;
    // The limit depends on the car's rarity value. With a maximum of 100 cards, the object hides
    // at 99 and above. Nothing here shows it again, and an empty or unknown car id leaves it as it
    // is.
    if (car->carCollectedAmount >= GameData::GetMaximumCollectableAmountOfCarCard(car->playerCarRaretiyValue()) - 1)
        GetObject()->SetActive(false);
}

void ObserveFullCardCount::OnEnable()
{
    Check();
}

void CountableBoosterShopPackView::Set(const std::string& name, int count, std::shared_ptr<Sprite> sprite)
{
    nameText->SetText(name);
    countText->SetText("x" + std::to_string(count));
    boosterIMage->SetSprite(std::move(sprite));
}

void CountableBoosterShopPack::SetCountableBoosterShopPack(const Pack& pack)
{
    price->SetText(std::to_string(pack.diamondPrice));
    packName->SetText(pack.packName);
    // The raw name set just before stays on the label when the table has no text for it.
    ShopTexts::SetTranslated(packName, pack.packName);
    int index = 0;
    for (const auto& [boosterId, count] : pack.countableBoosters) {
        // Counts 0 to 2 go to the first parent and later ones to the second, which is switched on
        // when first needed. Five boosters give rows of three and two.
        const bool firstRow = index++ < FirstRowLength;
        if (!firstRow)
            parent_2->SetActive(true);
        const Ref<CountableBoosterShopPackView> row =
            Instantiate(countableBoosterShopPackPrefab, firstRow ? parent : parent_2);
        // These two ids take a fixed name and an offer icon instead of a booster preset. Any other
        // id without a preset is shown as its own name, with no picture.
        if (boosterId == "perfect" || boosterId == "instant") {
            row->Set(boosterId == "perfect" ? "Perfect" : "Instant", count, RewardSprite(boosterId));
        } else if (const auto booster = GameData::FindBooster(boosterId)) {
            row->Set(booster->AbilityName, count, booster->abilitySprite);
        } else {
            row->Set(boosterId, count, nullptr);
        }
        row->SetActive(true);
    }
}

void CountableBoosterShopPack::HandlePressedCountableBoosterPack()
{
    HandlPressedBuy.SafeInvoke(view);
}

void ShopCardPack::SetShopPack(const LocalCarDatas& localCarDatas)
{
    diamondPrice->SetText(std::to_string(localCarDatas.diamondPrice));
    const auto set = [this](int count, const char* icon, const char* key) {
        amountLabel->SetText("x" + std::to_string(count));
        if (icon)
            cardIcon->SetSprite(Assets::Load<Sprite>(icon));
        ShopTexts::SetTranslated(packName, key);
    };
    // The first positive count decides the kind of pack, so a random booster count hides any car
    // card count in the same data.
    if (localCarDatas.randomBoosterCount > 0) {
        set(localCarDatas.randomBoosterCount, "Sprites/randombooster_shop", "RandomBoostersPack");
    } else if (localCarDatas.randomCarCardCount > 0) {
        set(localCarDatas.randomCarCardCount, "Sprites/randomcar_shop", "RandomCarsPack");
    } else if (localCarDatas.selectedCarCardCount > 0) {
        // The flag lets OnEnable fill in the car. No icon is set here, so the tile must be enabled
        // after this call to show the car's picture.
        selectedCardPack = true;
        set(localCarDatas.selectedCarCardCount, nullptr, "SpecialCarPack");
        if (cardBG && specialCarBG)
            cardBG->SetSprite(specialCarBG);
        if (carTypeBG)
            carTypeBG->SetActive(true);
    }
}

void ShopCardPack::OnEnable()
{
    if (!selectedCardPack)
        return;
    // The car is chosen anew at each enable: the shop's target car if there is one, otherwise the
    // current car of RegimeUI.
    currentCarID =
        ShopScreen::targetCarIdFromShopScreen.empty() ? RegimeUI::currentCarId : ShopScreen::targetCarIdFromShopScreen;
    // This replaces the price from SetShopPack with the car's own. It comes before the lookups
    // below, so it is set even when they find nothing.
    diamondPrice->SetText(std::to_string(GameData::GetShopDiamondCarScriptableObject()->GetCarDiamond(currentCarID)));
    const auto preset = GameData::FindCar(currentCarID);
    const auto car = PlayerProfile::GetPlayerCarData(currentCarID);
    if (!preset || !car)
        return;
    if (carTypeBG && preset->carTypeSprite)
        carTypeBG->SetSprite(preset->carTypeSprite);
    cardIcon->SetSprite(GameData::GetCarSprite(currentCarID, car->currentSkinId));
    cardIcon->SetMaterial(CarCard::PictureMaterial(preset, *car));
    // The scale is set, not multiplied, so enabling the tile repeatedly does not make the picture
    // grow.
    cardIcon->GetObject()->SetLocalScale({1.4f, 1.4f, 1.4f});
}

void ShopCardPack::OnPressedBuy()
{
    PressedBuy.SafeInvoke(shopPack);
}

void NoAdShopPack::SetNoAdPack(const Pack& pack)
{
    price->SetText(AppPurchaseController::GetPriceOfProduct(pack.packid));
    RectOf(GetObject())->SetSizeDelta({Width, Height});
}

void NoAdShopPack::SignAsBuyed(bool state)
{
    buyButton->SetActive(!state);
    purchasedLabel->SetActive(state);
}
