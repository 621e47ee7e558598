/*
 * Fills the skin and paint lists for a car and carries out what the player picks in them. Both
 * lists are built from the car's preset, with the player's record deciding what is locked, priced
 * or checked. A pick is previewed on the stand through ShowroomController, while the profile is
 * written only for something the player has opened, bought or unlocked. The handlers read the
 * record afresh from the profile by idOfCar, so one of the Set methods must have set that id.
 * Skins cost diamonds; a locked colour is opened by a rewarded ad.
 */
#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollSnap.h"
#include "garage/league/CarCardsScreen.h"
#include "garage/showroom/PaintObjectView.h"
#include "garage/showroom/ShowRoomScreen.h"
#include "garage/showroom/ShowroomController.h"
#include "garage/showroom/SkinObjectView.h"
#include "garage/showroom/SureUnlockCarSkinPopup.h"
#include "menu/frame/MenuController.h"
#include "menu/popups/ShortagePopups.h"
#include "menu/widgets/RewardedAd.h"
#include "online/analytics/AnalyticController.h"
#include "shop/ShopScreen.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The highlight is taken to be the button's first child, so the order of children in the prefab
// matters. A button without children is left alone.
void ShowHighlight(const Ref<Button>& button, bool shown)
{
    const auto& children = button->GetObject()->Children();
    if (!children.empty())
        children.front()->SetActive(shown);
}

// The text arrives through a callback that holds the screen by reference, so the screen must still
// exist when it runs.
void CollectFirst(ShowRoomScreen& showroom)
{
    LocalizationController::GetTranslateText("MainMenuScene", "Showroom_CollectFirstText",
                                             [&showroom](const std::string& text) { showroom.SetWarningText(text); });
}

} // namespace

// The skin list.

void ShowRoomScreen::SetCarSkinPopup(const PlayerCarData& record)
{
    idOfCar = record.carId;
    const std::shared_ptr<CarPreset> preset = GameData::FindCar(idOfCar);
    if (!preset)
        return;
    // One material, made from the car and its record, is shared by all the skin items.
    const std::shared_ptr<Material> material = CarCard::PictureMaterial(preset, record);
    int current = 0;
    for (size_t i = 0; i < preset->carSkins.size(); ++i) {
        const CarSkin& skin = preset->carSkins[i];
        const Ref<SkinObjectView> item =
            skinScrollSnap->Add(SkinObjectViewPrefab.Original()->GetObject(), int(i))->GetComponent<SkinObjectView>();
        item->SetSkinObjectView(skin, material);
        item->GetObject()->SetActive(true);
        int price = 0;
        if (Contains(record.openedSkinIds, skin.skinId)) {
            item->SetBuyState(false);
            if (skin.skinId == record.currentSkinId) {
                changedCarSprite->SetSprite(skin.skinSprite);
                changedCarSprite->SetMaterial(material);
            }
        } else {
            // A locked skin can be bought only once the car itself has been collected, but its
            // price is set either way. An opened skin gets price 0 and no buy state.
            item->SetBuyState(record.carCollectedAmount > 0);
            price = skin.DiamondAmount;
        }
        item->SetDiamondAmount(price);
        // The pointer leads into the preset's own carSkins, so it holds only while that preset
        // lives and the vector is not changed.
        pairs.emplace_back(&skin, item);
        if (skin.skinId == record.currentSkinId)
            current = int(i);
    }
    // A current skin that the car does not list leaves the list on its first panel.
    StartRoutine(ScrollSkinsTo(current));
}

Routine ShowRoomScreen::ScrollSkinsTo(int index)
{
    while (!skinScrollSnap->GetObject()->IsActiveInHierarchy() || !skinScrollSnap->IsEnabled())
        co_await NextFrame();
    // Raised after the wait and dropped right after the jump, with no wait in between, so that a
    // scroll by the player in some other frame is never taken for the code's own.
    skinPanelSent = true;
    skinScrollSnap->GoToPanel(index);
    skinPanelSent = false;
}

void ShowRoomScreen::OnPressedPaintButton()
{
    carPaintSliderGroup->SetActive(true);
    carSkinSliderGroup->SetActive(false);
    ShowHighlight(skinButton, false);
    ShowHighlight(paintButton, true);
}

void ShowRoomScreen::OnPressedSkinButton()
{
    carPaintSliderGroup->SetActive(false);
    carSkinSliderGroup->SetActive(true);
    ShowHighlight(skinButton, true);
    ShowHighlight(paintButton, false);
    // OnPressedCarSkinObjectView sets a check mark but clears none, so callers that want a single
    // mark must clear them all first.
    for (const auto& [skin, item] : pairs)
        item->checkImage->SetActive(false);
    // Opening the tab goes through the same path as a tap on the first skin, including the save if
    // that skin is opened.
    if (!pairs.empty())
        OnPressedCarSkinObjectView(pairs.front().second);
    skinPanelSent = true;
    skinScrollSnap->GoToPanel(0);
    skinPanelSent = false;
}

void ShowRoomScreen::OnSkinScrollChanged()
{
    const int index = skinScrollSnap->SelectedPanel();
    for (const auto& [skin, item] : pairs)
        item->checkImage->SetActive(false);
    // An index outside the list leaves every skin unchecked and the record untouched.
    if (index >= 0 && size_t(index) < pairs.size())
        OnPressedCarSkinObjectView(pairs[size_t(index)].second);
}

// Works in stages: mark the item, show the skin on the stand, then make it current if the player
// may use it. A locked skin on a collected car is therefore seen on the stand while currentSkinId
// in the profile stays the same. For a car not yet collected it ends with the collect-first
// warning.
void ShowRoomScreen::OnPressedCarSkinObjectView(Ref<SkinObjectView> item)
{
    const CarSkin* skin = nullptr;
    for (const auto& [candidate, view] : pairs)
        if (view == item)
            skin = candidate;
    item->checkImage->SetActive(true);
    if (!skin)
        return;
    if (const Ref<ShowroomController> showroom = ShowroomController::Instance())
        showroom->SetSkinCurrentCar(skin->skinId);
    std::optional<PlayerCarData> record = PlayerProfile::GetPlayerCarData(idOfCar);
    if (!record)
        return;
    if (record->carCollectedAmount <= 0) {
        CollectFirst(*this);
        return;
    }
    if (!Contains(record->openedSkinIds, skin->skinId))
        return;
    record->currentSkinId = skin->skinId;
    // Saved before the event, so that a listener reading the profile finds the new skin.
    PlayerProfile::SavePlayerCarData(*record, true);
    RefreshListItem(*record);
    UpdatedCarCard.SafeInvoke(record->carId);
}

void ShowRoomScreen::OnPressedCarSkinBuyButton(Ref<SkinObjectView> item)
{
    const CarSkin* skin = nullptr;
    for (const auto& [candidate, view] : pairs)
        if (view == item)
            skin = candidate;
    if (!skin)
        return;
    // A balance equal to the price is enough: 100 diamonds against a price of 100 goes through and
    // leaves 0.
    if (PlayerProfile::Diamond() < skin->DiamondAmount) {
        const Ref<MenuController> menu = MenuController::Existing();
        const Ref<NeedDiamondPopup> need = menu ? menu->GetNeedDiamondPopup() : nullptr;
        if (!need)
            return;
        const Ref<Object> shown = need->GetObject();
        // The handlers keep the popup's object, as it has to be destroyed after this method has
        // returned.
        need->OnPressedGotoShop = [shown] {
            ShopScreen::Open(ShopScreen::Section::DiamondSection);
            Destroy(shown);
        };
        need->OnPressedExit = [shown] { Destroy(shown); };
        // The parent comes first, because the local scale and anchored position set next are
        // relative to it.
        shown->SetParent(GetObject(), false);
        shown->SetLocalScale(Vec3{1.2f});
        if (const Ref<RectLayout> rect = RectOf(shown))
            rect->SetAnchoredPosition({0, 0});
        shown->SetActive(true);
        return;
    }
    const int price = skin->DiamondAmount;
    if (const Ref<AnalyticController> analytics = AnalyticController::Instance())
        analytics->GetSkinWithDiamond(price);
    // Read again from the profile, so that the skin is added to the latest record. If there is
    // none, the method ends before any diamonds are taken.
    std::optional<PlayerCarData> record = PlayerProfile::GetPlayerCarData(idOfCar);
    if (!record)
        return;
    // The skin and its price are written in one frame, and so reach the disk together.
    record->openedSkinIds.push_back(skin->skinId);
    record->currentSkinId = skin->skinId;
    PlayerProfile::SetDiamond(PlayerProfile::Diamond() - price);
    PlayerProfile::SavePlayerCarData(*record, true);
    UpdatedCarCard.SafeInvoke(record->carId);
    RefreshListItem(*record);
    // Brings the item to the state SetCarSkinPopup gives an opened skin, without rebuilding the
    // list.
    item->SetDiamondAmount(0);
    item->SetBuyState(false);
    // What was bought is what the stand shows.
    if (const Ref<ShowroomController> showroom = ShowroomController::Instance())
        showroom->SetSkinCurrentCar(skin->skinId);
}

// Buys a skin for the record it is handed, not one read from the profile. That record is saved
// whole, so it must be up to date or newer changes to the car are overwritten. The confirming
// popup closes first, whether or not the diamonds suffice.
void ShowRoomScreen::GetCarSkin(const PlayerCarData& given, const CarSkin& skin)
{
    SureUnlockCarSkinPopup->GetObject()->SetActive(false);
    if (PlayerProfile::Diamond() < skin.DiamondAmount)
        return;
    if (const Ref<AnalyticController> analytics = AnalyticController::Instance())
        analytics->GetSkinWithDiamond(skin.DiamondAmount);
    PlayerCarData record = given;
    record.openedSkinIds.push_back(skin.skinId);
    record.currentSkinId = skin.skinId;
    PlayerProfile::SetDiamond(PlayerProfile::Diamond() - skin.DiamondAmount);
    PlayerProfile::SavePlayerCarData(record, true);
    RefreshListItem(record);
    UpdatedCarCard.SafeInvoke(record.carId);
    // Matched by skinId, since the skin passed in need not be the same object that pairs points
    // to.
    for (const auto& [candidate, view] : pairs)
        if (candidate->skinId == skin.skinId)
            view->SetDiamondAmount(0);
}

// The paint list.

void ShowRoomScreen::SetPaintPopup(const PlayerCarData& record)
{
    idOfCar = record.carId;
    const std::shared_ptr<CarPreset> preset = GameData::FindCar(idOfCar);
    if (!preset)
        return;
    for (size_t i = 0; i < preset->carColors.size(); ++i) {
        const CarColor& color = preset->carColors[i];
        const Ref<PaintObjectView> item = paintScrollSnap->Add(paintObjectViewPrefab.Original()->GetObject(), int(i))
                                              ->GetComponent<PaintObjectView>();
        item->GetObject()->SetActive(true);
        item->SetPaintObjectView(color.colorPreset);
        item->paintID = color.carColorId;
        item->SetLockedState(!Contains(record.openedColorIds, item->paintID));
        item->checkImage->SetActive(record.currentColorId == color.carColorId);
        item->defaultPaint->SetActive(i == 0);
        paintItems.push_back(item);
    }
}

void ShowRoomScreen::OnPressedSetColor(Ref<PaintObjectView> item)
{
    std::optional<PlayerCarData> found = PlayerProfile::GetPlayerCarData(idOfCar);
    const std::shared_ptr<CarPreset> preset = GameData::FindCar(idOfCar);
    if (!found || !preset)
        return;
    PlayerCarData record = *found;
    // A car with no cards cannot be painted; the warning is given only if its preset lists skins.
    if (record.carCollectedAmount == 0) {
        if (!preset->carSkins.empty())
            CollectFirst(*this);
        return;
    }
    // Painting goes with the skin "default". The change is made in this local copy and reaches the
    // profile only through apply.
    record.currentSkinId = "default";
    if (item->paintID == record.currentColorId)
        return;

    // The shared last step for opened and newly unlocked colours: recolour the stand, save,
    // refresh the car list, move the check mark. The first skin's picture is redrawn too, so that
    // it shows the new paint.
    const auto apply = [this, preset](Ref<PaintObjectView> chosen, PlayerCarData changed) {
        changed.currentColorId = chosen->paintID;
        if (const Ref<ShowroomController> showroom = ShowroomController::Instance(); showroom && chosen->colorPresetCar)
            showroom->SetCarColor(*chosen->colorPresetCar, "default", changed);
        PlayerProfile::SavePlayerCarData(changed, true);
        RefreshListItem(changed);
        for (const Ref<PaintObjectView>& other : paintItems)
            other->checkImage->SetActive(false);
        chosen->checkImage->SetActive(true);
        if (!pairs.empty())
            pairs.front().second->carImage->SetMaterial(CarCard::PictureMaterial(preset, changed));
    };

    if (Contains(record.openedColorIds, item->paintID)) {
        apply(item, record);
        return;
    }
    // Holds its own copies of the item, the record and apply, because the reward may come after
    // this method has returned. By then the item may be gone, hence the test.
    const auto unlock = [item, record, apply]() mutable {
        if (!item)
            return;
        // Keeps the colour from being listed twice should the reward be reported more than once.
        if (!Contains(record.openedColorIds, item->paintID))
            record.openedColorIds.push_back(item->paintID);
        item->SetLockedState(false);
        apply(item, record);
    };
    RewardedAd::TryShow(this, unlock, {"OpenColor", "ShowRoomScreen", "CarPaintColor"});
    if (!pairs.empty())
        pairs.front().second->carImage->SetMaterial(CarCard::PictureMaterial(preset, record));
}
