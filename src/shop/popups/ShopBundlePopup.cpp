/*
 * Fills a popup with one bundle's car, chest, coins and price, and handles buying and closing.
 * SetShopBundlePopup keeps a copy of the pack, draws the chest loot at once and stores it both in
 * that copy and in the pack that FindPack returns. OnPressedBuy passes the purchase to the shop
 * screen, or directly to AppPurchaseController when there is no shop. For a popup that came as a
 * notification, fromNotify and contiuneToEvents decide when the next message is let through.
 */
#include "shop/popups/ShopBundlePopup.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerCarData.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/chests/ChestContent.h"
#include "data/content/PerkScriptableObject.h"
#include "engine/assets/Assets.h"
#include "engine/base/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/league/CarCardsScreen.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "shop/ShopScreen.h"
#include "shop/popups/ShopPackPopup.h"
#include "shop/views/ShopPackParts.h"
#include "vehicles/physics/CarController.h"

#include <fmt/format.h>

// The code below tests the OPTIONAL references before use, and an empty carTypesPair just gives
// the loop no steps. The other references are used untested, so the layout must supply them.
REFLECT(ShopBundlePopup,
        FIELDS(bundleNameText, lootCountText, carSpeedText, carAccelerationText, carHandlingText, carNameText,
               coinAmountText, priceText, cardTypeText, guarentedCarAmount, carImage, chestImage, fromNotify,
               contiuneToEvents),
        OPTIONAL(carRarityText, carBgImage, mainBG, titleBg, speedSlider, handlingSlider, accelerationSlider, perkImage,
                 perkInfo, carTypesPair),
        HANDLERS(OnPressedBuy, OnPressedExit))

namespace {

constexpr char General[] = "GeneralTables";
constexpr char BundleTable[] = "ShopBundlePopup";

// The text passed as fallback is what comes back when the table gives no translation.
std::string Translated(const std::string& table, const std::string& key, std::string fallback)
{
    LocalizationController::GetTranslateText(table, key, [&fallback](const std::string& text) { fallback = text; });
    return fallback;
}

// Channels are clamped, then rounded: 1, 0.5 and 0 become 255, 128 and 0, which gives FF8000.
// Alpha is left out; GetRarityText adds it as a fourth byte.
std::string Hex(Color color)
{
    const auto byte = [](float channel) { return int(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

// Gives a null reference when there is no menu, so callers must test the result.
Ref<ShopScreen> Shop()
{
    const Ref<MenuController> menu = MenuController::Existing();
    return menu ? menu->FindScreen<ShopScreen>() : Ref<ShopScreen>();
}

} // namespace

std::string ShopBundlePopup::CoinText(int coins)
{
    return coins < 1000 ? std::to_string(coins) : ShopTexts::Thousands(coins);
}

std::string ShopBundlePopup::GetRarityText(CarRarity carRarity)
{
    const Color color = GameData::GetCarRarityColor(int(carRarity));
    const auto byte = [](float channel) { return int(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f); };
    return fmt::format("<color=#{}{:02X}> {}</color>", Hex(color), byte(color.a), EnumName(carRarity));
}

// The rarer the car, the lower the score; a rarity without its own case gets 1, the lowest.
int ShopBundlePopup::GetRarityScore(CarRarity carRarity)
{
    switch (carRarity) {
    case CarRarity::Common: return 4;
    case CarRarity::Rare: return 3;
    case CarRarity::Epic: return 2;
    default: return 1;
    }
}

void ShopBundlePopup::SetShopBundlePopup(const Pack& pack)
{
    currentShopPack = pack;
    bundleNameText->SetText(pack.packName);
    ShopTexts::SetTranslated(bundleNameText, pack.packName);
    const auto car = PlayerProfile::GetPlayerCarData(pack.carId);
    const auto preset = GameData::FindCar(pack.carId);
    // The car part needs both the player's record and the preset. When one is missing, its labels
    // keep what they had, and the price and chest are still filled in.
    if (car && preset) {
        const int rarity = int(preset->carRarity);
        if (carBgImage)
            carBgImage->SetSprite(Assets::Load<Sprite>("Sprites/" + EnumName(preset->carRarity)));
        // The car as the bundle brings it: in its first skin, whatever the player has put on it since.
        const std::string skin = preset->carSkins.empty() ? std::string() : preset->carSkins.front().skinId;
        carImage->SetSprite(GameData::GetCarSprite(pack.carId, skin));
        carImage->SetMaterial(CarCard::PictureMaterial(preset, *car));
        carNameText->SetText(preset->CarName());
        const Color color = GameData::GetCarRarityColor(rarity);
        if (mainBG)
            mainBG->SetColor(color);
        if (titleBg)
            titleBg->SetColor(color);
        const CarConfig& config = preset->GetCarConfig();
        // The stats follow the player's own level of the car: the level gives the torque, which
        // gives speed with the RPM limit and acceleration with the wheel radius. The template
        // needs at least one WheelCollider, because back() reads the last one.
        const float radius = preset->TemplateCar().GetComponentsInChildren<WheelCollider>().back()->radius;
        const int torque = GameData::GetLevelTorque(config.MaxMotorTorque, car->carLevel);
        const int speed = GameData::GetCarSpeed(float(torque), config.MaxRPM);
        const int acceleration = int(GameData::GetCarAcceleration(float(torque), radius));
        carSpeedText->SetText(std::to_string(speed));
        carAccelerationText->SetText(std::to_string(acceleration));
        carHandlingText->SetText(preset->GetUIHandlingLabelValue(car->carLevel));
        if (speedSlider)
            speedSlider->SetFillAmount(float(speed) / SpeedScale);
        if (accelerationSlider)
            accelerationSlider->SetFillAmount(float(acceleration) / AccelerationScale);
        // The preset gives handling ready as a fill value, so no scale divides it as with the
        // other two.
        if (handlingSlider)
            handlingSlider->SetFillAmount(preset->GetUIHandlingSliderValue(car->carLevel));
        ShowPerkAndTypes(*preset);
        if (carRarityText)
            carRarityText->SetText(
                fmt::format("<color=#{}>{}</color>", Hex(color),
                            Translated(General, EnumName(preset->carRarity), EnumName(preset->carRarity))));
    }
    coinAmountText->SetText(CoinText(pack.coinAmount));
    priceText->SetText(AppPurchaseController::GetPriceOfProduct(pack.packid));
    // Clearing the labels removes text left from an earlier pack or the layout, and the return
    // keeps front() below from reading an empty list.
    if (pack.chests.empty()) {
        lootCountText->SetText("");
        cardTypeText->SetText("");
        guarentedCarAmount->SetText("");
        return;
    }
    const int level = AppPurchaseController::CatalogChestLevel();
    const auto& [kind, count] = pack.chests.front();
    std::vector<LootData> drawn;
    // Each call draws the loot anew, one entry per chest of the first kind: a count of 3 gives 3
    // entries. OnPressedBuy may hand on currentShopPack or just the pack's ID, so the copy and the
    // stored pack both get the same draw.
    for (int i = 0; i < count; ++i)
        drawn.push_back(GameData::GetCertainChestData(level, kind));
    currentShopPack.lootDatas = drawn;
    if (Pack* stored = AppPurchaseController::FindPack(pack.packid))
        stored->lootDatas = drawn;
    chestImage->SetSprite(GameData::GetChestSprite(EnumName(kind)));
    const ChestContentData& content = GameData::GetChestContentData(level, kind);
    const std::string chestWord = Translated(General, "Chest", "Chest");
    lootCountText->SetText(
        fmt::format("{} {} {}", count, Translated(General, EnumName(kind), EnumName(kind)), chestWord));
    int cards = 0;
    for (const CarCardPair& pair : content.carCardPairs)
        cards += pair.totalAmount;
    cardTypeText->SetText(fmt::format("{} {}", cards, Translated(BundleTable, "CarCards", "CAR CARDS")));
    if (const auto guarantee = GuaranteedCards(content.carCardPairs)) {
        const std::string rarityName = EnumName(guarantee->rarity);
        guarentedCarAmount->SetText(fmt::format(
            "{} {} <color=#{}>{}</color>", Translated(BundleTable, "GuaranteeText", "Guaranteed"), guarantee->cards,
            Hex(GameData::GetCarRarityColor(int(guarantee->rarity))), Translated(General, rarityName, rarityName)));
    } else {
        guarentedCarAmount->SetText("");
    }
}

void ShopBundlePopup::ShowPerkAndTypes(const CarPreset& preset)
{
    const auto& perks = preset.DefaultPerkIds();
    if (!perks.empty()) {
        const std::string perkId = perks.front();
        for (const auto& perk : GameData::GetAllPerks())
            if (perk->perkId == perkId) {
                if (perkImage)
                    perkImage->SetSprite(perk->perkSprite);
                if (perkInfo)
                    perkInfo->SetText(perk->perkDescription);
                break;
            }
        // The description set above stands until a translation comes. The callback holds its own
        // reference to the label and tests it, so it needs nothing from the popup if the answer
        // comes late.
        if (perkInfo)
            LocalizationController::GetTranslateText("Perks", perkId, [label = perkInfo](const std::string& text) {
                if (label)
                    label->SetText(text);
            });
    }
    // An object's place in carTypesPair is the number of its CarType, so the list must keep the
    // enum's order: the object at 0 shows for type 0.
    for (std::size_t type = 0; type < carTypesPair.size(); ++type)
        carTypesPair[type]->SetActive(std::ranges::find(preset.carTypes, CarType(int(type))) != preset.carTypes.end());
}

void ShopBundlePopup::OnPressedBuy()
{
    // Must be cleared before the popup is switched off, because OnDisable would otherwise find it
    // set and let the next notification in during the purchase.
    contiuneToEvents = false;
    GetObject()->SetActive(false);
    if (fromNotify) {
        if (const Ref<MenuController> menu = MenuController::Existing(); menu && menu->notifyPopup)
            menu->notifyPopup->CloseLoudly();
        // Added before the purchase starts, so that even an immediate failure is heard.
        AppPurchaseController::PurchaseFailed.Add(this, &ShopBundlePopup::UserCanceBuy);
    }
    if (const Ref<ShopScreen> shop = Shop())
        shop->OnPressedBuyButton(currentShopPack);
    else
        AppPurchaseController::BuyProduct(currentShopPack.packid);
}

// Removes itself first, so that one failed purchase resumes the notifications once, and only if
// messages still wait.
void ShopBundlePopup::UserCanceBuy()
{
    AppPurchaseController::PurchaseFailed.Remove(this, &ShopBundlePopup::UserCanceBuy);
    if (!NotifyController::messages.empty())
        if (const Ref<MenuController> menu = MenuController::Existing())
            menu->ShowNotify();
}

void ShopBundlePopup::OnPressedExit()
{
    GetObject()->SetActive(false);
    if (fromNotify)
        if (const Ref<MenuController> menu = MenuController::Existing(); menu && menu->notifyPopup)
            menu->notifyPopup->SkipNewNonCollectableMessage(nullptr, false);
}

void ShopBundlePopup::OnDisable()
{
    // Reading and clearing the flag in one step keeps a second switch-off from skipping another
    // message.
    if (std::exchange(contiuneToEvents, false))
        if (const Ref<MenuController> menu = MenuController::Existing(); menu && menu->notifyPopup)
            menu->notifyPopup->SkipNewNonCollectableMessage(nullptr, false);
    if (const Ref<ShopScreen> shop = Shop(); shop && shop->closeButton)
        shop->closeButton->SetActive(true);
    // With a purchase waiting on it, the popup stays until the answer comes, unseen.
    if (!fromNotify)
        Destroy(GetObject());
}

void ShopBundlePopup::OnDestroy() {}
