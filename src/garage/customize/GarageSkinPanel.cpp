/*
 * Fills a row with the car's skins, locks those the record does not list as opened, and lets the
 * player try them on. A press dresses the model in either case, but only an owned skin is saved at
 * once, through Wear. For any other the confirm button appears, and its ad leads to Unlock, which
 * records the skin and wears it. Until then the record still names the old skin, so
 * ShownCar::DressAsStored takes the trial off.
 */
#include "garage/customize/GarageSkinPanel.h"

#include "core/util/SetActiveIfBound.h"
#include "engine/base/Lists.h"
#include "engine/ui/Button.h"
#include "garage/ShownCar.h"
#include "garage/customize/SkinTabSlot.h"
#include "menu/hub/MenuPanel.h"
#include "vehicles/effects/FXController.h"

REFLECT(GarageSkinPanel, FIELDS(tabPrefab, tabRow, confirmButton))

namespace {

bool Owns(const PlayerCarData& record, const CarSkin& skin)
{
    return Lists::Contains(record.openedSkinIds, skin.skinId);
}

/// A custom paint stays in the record, and comes back on a skin that takes it.
void Wear(PlayerCarData record, const CarSkin& skin)
{
    record.currentSkinId = skin.skinId;
    // The colour id picked for the previous skin is not carried over.
    record.currentColorId = "0";
    ShownCar::Save(record);
}

} // namespace

void GarageSkinPanel::OnEnable()
{
    confirmButton->OnClick.Set(this, &GarageSkinPanel::OnPressedAd);
}

void GarageSkinPanel::OnDisable()
{
    ClearScroll();
    SetActiveIfBound(confirmButton, false);
}

void GarageSkinPanel::SetScrollElements(const std::vector<CarSkin>& skins)
{
    ClearScroll();
    const PlayerCarData record = ShownCar::Record();
    for (const CarSkin& skin : skins) {
        const Ref<SkinTabSlot> slot = Instantiate(tabPrefab, tabRow);
        slot->SetLockedState(!Owns(record, skin));
        slot->Set(skin);
        slot->SetPlaceKey(tabs.size());
        slot->OnPressedSkinTabSlot.Add(this, &GarageSkinPanel::HandlePressedPaintTabSlot);
        tabs.push_back({slot, skin});
    }
    EvaluateSelected();
}

void GarageSkinPanel::ClearScroll()
{
    TabSlot::ClearRow(tabRow);
    tabs.clear();
    pressedTab.reset();
}

void GarageSkinPanel::EvaluateSelected()
{
    const PlayerCarData record = ShownCar::Record();
    for (const auto& [slot, skin] : tabs)
        slot->SetAsSelected(!record.IsColorPicker() && !skin.isColorable && skin.skinId == record.currentSkinId);
}

void GarageSkinPanel::HandlePressedPaintTabSlot(Ref<SkinTabSlot> slot)
{
    // Marks go by the press here, so a skin that is only tried on is marked too. EvaluateSelected
    // goes by the record instead.
    for (const Tab& tab : tabs)
        tab.slot->SetAsSelected(tab.slot == slot);
    pressedTab = *std::ranges::find(tabs, slot, &Tab::slot);

    const PlayerCarData record = ShownCar::Record();
    const bool owned = Owns(record, pressedTab->skin);
    confirmButton->SetActive(!owned);
    // Dressed directly from the tab, because for a skin not owned the record still names another.
    ShownCar::Dress(pressedTab->skin, 0);
    if (owned)
        Wear(record, pressedTab->skin);
}

void GarageSkinPanel::OnPressedAd()
{
    if (pressedTab)
        MenuPanel::Instance()->ShowRewardedAd(pressedTab->slot, [this, tab = *pressedTab] { Unlock(tab); });
}

void GarageSkinPanel::Unlock(const Tab& tab)
{
    confirmButton->SetActive(false);
    tab.slot->SetLockedState(false);
    // Read after the ad rather than kept from before it, so whatever was saved in between is not
    // overwritten.
    PlayerCarData record = ShownCar::Record();
    record.openedSkinIds.push_back(tab.skin.skinId);
    // Wear saves the whole record, and with it the skin id just added.
    Wear(record, tab.skin);
    FXController::Instance()->PlayPaintEffects(Colors::Black);
}
