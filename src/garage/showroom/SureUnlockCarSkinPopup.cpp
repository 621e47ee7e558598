/*
 * Asks the player to confirm a skin purchase and forwards a press on a car item.
 * SetSureUnclockCarSkinPopup fills the labels and keeps the record and skin, which must happen
 * before OnPressedAcceptSkin compares the price with the balance. Enough diamonds hand both to the
 * ShowRoomScreen above; too few bring up the shortage popup.
 */
#include "garage/showroom/SureUnlockCarSkinPopup.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/base/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "garage/league/LeagueRarityColors.h"
#include "garage/showroom/ShowRoomScreen.h"
#include "menu/frame/MenuController.h"
#include "menu/popups/ShortagePopups.h"
#include "shop/ShopScreen.h"
#include "vehicles/looks/CarSelectObjectView.h"

REFLECT(SureUnlockCarSkinPopup, FIELDS(carTypeText, rarityText, rarityImage, carImage, neededDiamondText),
        HANDLERS(OnPressedAcceptSkin, OnPressedClose))
REFLECT(ShowroomCarItem, FIELDS(), HANDLERS(OnPressed))

void SureUnlockCarSkinPopup::SetSureUnclockCarSkinPopup(const PlayerCarData& record, const CarSkin& skin)
{
    playerCarData = record;
    carSkin = skin;
    carImage->SetSprite(skin.skinSprite);
    std::string types;
    // Each name brings its own leading space, so two types read " A B" and none gives an empty
    // label.
    for (const CarType type : record.CarTypes())
        types += " " + EnumName(type);
    carTypeText->SetText(types);
    const CarRarity rarity = record.playerCarRaretiyValue();
    rarityText->SetText(EnumName(rarity));
    rarityImage->SetColor(LeagueRarityColor(int(rarity)));
    neededDiamondText->SetText(std::to_string(skin.DiamondAmount));
}

void SureUnlockCarSkinPopup::OnPressedAcceptSkin()
{
    // A balance equal to the price is enough: 50 diamonds pay for a skin that costs 50. Nothing is
    // deducted here.
    if (PlayerProfile::Diamond() < carSkin.DiamondAmount) {
        const Ref<MenuController> menu = MenuController::Existing();
        const Ref<NeedDiamondPopup> need = menu ? menu->GetNeedDiamondPopup() : nullptr;
        if (!need)
            return;
        const Ref<Object> shown = need->GetObject();
        // Placed under this popup, so hiding this one hides the shortage popup with it.
        shown->SetParent(GetObject(), false);
        need->OnPressedGotoShop = [this, shown] {
            GetObject()->SetActive(false);
            Destroy(shown);
            ShopScreen::Open(ShopScreen::Section::DiamondSection);
        };
        // Leaving removes only the shortage popup, and the purchase question stays open.
        need->OnPressedExit = [shown] { Destroy(shown); };
        shown->SetActive(true);
        return;
    }
    if (const Ref<ShowRoomScreen> showroom = GetObject()->GetComponentInParent<ShowRoomScreen>())
        showroom->GetCarSkin(playerCarData, carSkin);
}

void SureUnlockCarSkinPopup::OnPressedClose()
{
    GetObject()->SetActive(false);
}

void ShowroomCarItem::OnPressed()
{
    const Ref<CarSelectObjectView> item = GetObject()->GetComponent<CarSelectObjectView>();
    // Both the item's view on this object and a screen above it are needed; otherwise the press
    // does nothing.
    if (const Ref<ShowRoomScreen> showroom = GetObject()->GetComponentInParent<ShowRoomScreen>(); item && showroom)
        showroom->OnPressedCarSelectObject(item);
}
