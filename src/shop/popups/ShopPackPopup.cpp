/*
 * Fills the popup of a chest pack and carries its buy button through to the shop. SetShopPack
 * draws the loot as soon as it is called and keeps it in currentPack, and OnPressedBuyButon hands
 * that same pack to ShopScreen, so SetShopPack has to run before a press means anything. When the
 * diamonds fall short, the press starts a chain instead: SetWarning grows a warning,
 * CloseWarningSoon waits, and CloseWarningText fades it out, sends the shop to its diamond section
 * and closes the popup.
 */
#include "shop/popups/ShopPackPopup.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarEnums.h"
#include "data/chests/ChestContent.h"
#include "engine/base/EnumNames.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/frame/MenuController.h"
#include "shop/ShopScreen.h"

#include <algorithm>

REFLECT(ShopPackPopup,
        FIELDS(lootCount, priceText, cardTypeText, coinText, _notEnoughDiamondText, diamondImage, coinImage, lootImage),
        OPTIONAL(shopCloseButton), HANDLERS(OnPressedBuyButon, OnPressedClose))

namespace {

constexpr char MainMenu[] = "MainMenuScene";
constexpr float WarningGrow = 0.5f;
constexpr float WarningStay = 0.5f;
constexpr float WarningFade = 0.5f;
constexpr float WarningStartScale = 0.3f;
/// Up to this many cards are shown as they are; more are shown halved.
constexpr int WholeCardsUpTo = 4;

// Turns the callback style of GetTranslateText into a return value. The callback writes to a local
// by reference, so this relies on it running before GetTranslateText returns; if it is not called,
// the result is an empty string.
std::string Translated(const std::string& table, const std::string& key)
{
    std::string text;
    LocalizationController::GetTranslateText(table, key, [&text](const std::string& found) { text = found; });
    return text;
}

} // namespace

std::optional<CardGuarantee> GuaranteedCards(const std::vector<CarCardPair>& carCardPairs)
{
    CarRarity best = CarRarity::Common;
    // The order of this list is the ranking: the first rarity with a positive amount wins. A pair
    // with an amount of 0 does not count here, so Legend 0 with Epic 3 gives Epic.
    for (const CarRarity rarity : {CarRarity::Legend, CarRarity::Epic, CarRarity::Rare}) {
        const bool held = std::ranges::any_of(carCardPairs, [rarity](const CarCardPair& pair) {
            return pair.CarRarity == rarity && pair.totalAmount > 0;
        });
        if (held) {
            best = rarity;
            break;
        }
    }
    // Common is the fallback and its amount was not tested above, so a Common pair of 0 yields a
    // guarantee of 0 cards, while a missing one yields nullopt.
    const auto pair = std::ranges::find(carCardPairs, best, &CarCardPair::CarRarity);
    if (pair == carCardPairs.end())
        return std::nullopt;
    const int total = pair->totalAmount;
    // Integer division rounds down: 4 cards show as 4, 5 show as 2 and 9 show as 4.
    return CardGuarantee{best, total <= WholeCardsUpTo ? total : total / 2};
}

void ShopPackPopup::SetShopPack(const Pack& pack)
{
    currentPack = pack;
    if (pack.chests.empty())
        return;
    // One loot entry is drawn per chest, not per kind: a pack of 2 of one kind and 3 of another
    // yields five. The list is cleared first so that chests of a pack shown earlier do not stay in
    // it.
    const int level = AppPurchaseController::CatalogChestLevel();
    lootDatas.clear();
    for (const auto& [kind, count] : pack.chests)
        for (int i = 0; i < count; ++i)
            lootDatas.push_back(GameData::GetCertainChestData(level, kind));
    currentPack.lootDatas = lootDatas;
    // The pack found by id receives the same draw, so a lookup by id and currentPack agree on the
    // loot.
    if (Pack* stored = AppPurchaseController::FindAnyPack(pack.packid))
        stored->lootDatas = lootDatas;

    // The texts and the picture describe the first kind in the pack, although the loot above
    // covers every kind.
    const auto& [kind, count] = pack.chests.front();
    const std::string kindName = EnumName(kind);
    LocalizationController::GetTranslateText(
        MainMenu, "ShopPackLotPopup_Chest", [this, count, kindName](const auto& text) {
            lootCount->SetText(std::to_string(count) + " " + kindName + " " + text);
        });
    lootImage->SetSprite(GameData::GetChestSprite(kindName));
    // A coin price takes precedence over a diamond price; with neither above 0, the price text
    // comes from the store product with the pack's id.
    if (pack.coinPrice > 0) {
        priceText->SetText(std::to_string(pack.coinPrice));
        coinImage->SetActive(true);
        diamondImage->SetActive(false);
    } else if (pack.diamondPrice > 0) {
        diamondImage->SetActive(true);
        coinImage->SetActive(false);
        priceText->SetText(std::to_string(pack.diamondPrice));
    } else {
        priceText->SetText(AppPurchaseController::GetPriceOfProduct(pack.packid));
        diamondImage->SetActive(false);
    }
    const ChestContentData& content = GameData::GetChestContentData(level, kind);
    cardTypeText->SetText(GetBestCarCardType(content.carCardPairs));
    if (content.coinMinAndMaxValues.size() >= 2) {
        const int low = content.coinMinAndMaxValues[0];
        const int high = content.coinMinAndMaxValues[1];
        LocalizationController::GetTranslateText(
            MainMenu, "ShopPackLotPopup_Coin", [this, low, high](const auto& text) {
                coinText->SetText(std::to_string(low) + "-" + std::to_string(high) + " " + text);
            });
    }
}

std::string ShopPackPopup::GetBestCarCardType(const std::vector<CarCardPair>& carCardPairs)
{
    const auto guarantee = GuaranteedCards(carCardPairs);
    if (!guarantee)
        return "";
    std::string guaranteeWord = Translated(MainMenu, "ShopPackLotPopup_GuaranteeText");
    std::string cardWord = Translated(MainMenu, "ShopPackLotPopup_Cards");
    if (!guaranteeWord.empty())
        guaranteeWord = " " + guaranteeWord;
    if (!cardWord.empty())
        cardWord = " " + cardWord;
    // Each translated word brings its own leading space, so an empty translation leaves no double
    // gap. With the words "Sure" and "Cards", 4 Rare cards give " Sure 4 Rare Cards"; with both
    // empty, " 4 Rare".
    return guaranteeWord + " " + std::to_string(guarantee->cards) + " " + GetRarityText(guarantee->rarity) + cardWord;
}

std::string ShopPackPopup::GetRarityText(CarRarity carRarity)
{
    return Translated("GeneralTables", EnumName(carRarity));
}

void ShopPackPopup::OnPressedBuyButon()
{
    // Diamonds are the one balance compared here; an equal balance passes, and coins are left to
    // the code behind ShopScreen.
    if (PlayerProfile::Diamond() < currentPack.diamondPrice) {
        SetWarning();
        return;
    }
    GetObject()->SetActive(false);
    if (const Ref<MenuController> menu = MenuController::Existing())
        if (const Ref<ShopScreen> shop = menu->FindScreen<ShopScreen>())
            shop->OnPressedBuyButton(currentPack);
}

void ShopPackPopup::OnPressedClose()
{
    GetObject()->SetActive(false);
}

void ShopPackPopup::SetWarning()
{
    const Ref<CanvasGroup> group = _notEnoughDiamondText->GetComponentInParent<CanvasGroup>();
    const Ref<Object> warning = group ? group->GetObject() : _notEnoughDiamondText->GetObject();
    // The fade of an earlier warning leaves the alpha at 0, so it has to be restored or the
    // warning would grow unseen.
    if (group)
        group->SetAlpha(1);
    warning->SetLocalScale(WarningStartScale);
    // Scale and fade run on different targets, the object and its group, so both are stopped
    // before the warning starts anew.
    Tween::KillOn(warning);
    if (group)
        Tween::Kill(group);
    warning->SetActive(true);
    Tween::Scale(warning, 1, WarningGrow).SetEase(Ease::OutQuart).OnComplete(this, [this] {
        StartRoutine(CloseWarningSoon());
    });
}

Routine ShopPackPopup::CloseWarningSoon()
{
    co_await RealSeconds(WarningStay);
    CloseWarningText();
}

void ShopPackPopup::CloseWarningText()
{
    // Shared by both ways out: run at the end of the fade, or at once when the label has no
    // CanvasGroup to fade. The target section is set before GoToTarget is called.
    const auto finish = [this] {
        ShopScreen::ShopTargetSection = ShopScreen::Section::DiamondSection;
        if (const Ref<MenuController> menu = MenuController::Existing())
            if (const Ref<ShopScreen> shop = menu->FindScreen<ShopScreen>())
                shop->GoToTarget();
        GetObject()->SetActive(false);
        if (const Ref<CanvasGroup> group = _notEnoughDiamondText->GetComponentInParent<CanvasGroup>())
            group->GetObject()->SetActive(false);
    };
    const Ref<CanvasGroup> group = _notEnoughDiamondText->GetComponentInParent<CanvasGroup>();
    if (!group) {
        finish();
        return;
    }
    Tween::Fade(group, 0, WarningFade).OnComplete(this, finish);
}

// The shop's own close button is hidden for as long as this popup is enabled; OnDisable brings it
// back however the popup was closed.
void ShopPackPopup::OnEnable()
{
    if (shopCloseButton)
        shopCloseButton->SetActive(false);
}

void ShopPackPopup::OnDisable()
{
    if (shopCloseButton)
        shopCloseButton->SetActive(true);
}
