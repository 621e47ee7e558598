/*
 * Builds a row of paint tabs, led by the one for the colour chart, and stores a colour as soon as
 * it is picked. A pressed colour tab and a colour from the chart both end in Paint, which saves
 * the record, dresses the car from it and marks the tabs again. OnDisable clears the row, so
 * SetScrollElements has to be called again after the panel is enabled. The last pressed colour tab
 * is remembered for the ad button and forgotten with the row.
 */
#include "garage/customize/GaragePaintPanel.h"

#include "data/cars/CarPreset.h"
#include "engine/ui/Button.h"
#include "garage/ShownCar.h"
#include "garage/customize/ColorPicker.h"
#include "garage/customize/PaintTabSlot.h"
#include "menu/widgets/RewardedAd.h"
#include "vehicles/effects/FXController.h"

REFLECT(GaragePaintPanel, FIELDS(tabPrefab, tabRow, colorPicker, confirmButton))

namespace {

/// The skin that the car wears if that takes paint, or else the first that does.
const CarSkin& SkinToPaint(const PlayerCarData& record)
{
    const CarPreset& preset = ShownCar::Preset();
    if (const CarSkin* worn = preset.FindSkin(record.currentSkinId); worn && worn->isColorable)
        return *worn;
    const auto first = std::ranges::find(preset.carSkins, true, &CarSkin::isColorable);
    // If no skin takes paint the first one is used, so the list must not be empty.
    return first != preset.carSkins.end() ? *first : preset.carSkins.at(0);
}

} // namespace

void GaragePaintPanel::OnEnable()
{
    colorPicker->OnColorChanged.Add(this, &GaragePaintPanel::HandleColorChanged);
    confirmButton->OnClick.Set(this, &GaragePaintPanel::HandlePressedAdButton);
}

void GaragePaintPanel::OnDisable()
{
    ClearScroll();
    if (colorPicker) {
        colorPicker->OnColorChanged.RemoveAll(this);
        // The chart starts closed the next time, unless EvaluateSelected opens it for a custom
        // colour.
        colorPicker->SetActive(false);
    }
}

Ref<PaintTabSlot> GaragePaintPanel::AddSlot()
{
    const Ref<PaintTabSlot> slot = Instantiate(tabPrefab, tabRow);
    slot->SetLockedState(false);
    return slot;
}

void GaragePaintPanel::SetScrollElements(const std::vector<CarColor>& colors)
{
    ClearScroll();
    colorPickerSlot = AddSlot();
    colorPickerSlot->SetAsColorPicker();
    colorPickerSlot->SetPlaceKey(0);
    colorPickerSlot->OnPressedPaintTabSlot.Add(this, &GaragePaintPanel::HandlePressedColorPickerTab);
    for (const CarColor& color : colors) {
        const Ref<PaintTabSlot> slot = AddSlot();
        slot->Set(color);
        // The picker's tab has key 0 and is not in `tabs`, so the first colour gets 0 + 1 = 1 and
        // the next one 2.
        slot->SetPlaceKey(tabs.size() + 1);
        slot->OnPressedPaintTabSlot.Add(this, &GaragePaintPanel::HandlePressedPaintTabSlot);
        tabs.push_back({slot, color});
    }
    EvaluateSelected();
}

void GaragePaintPanel::ClearScroll()
{
    TabSlot::ClearRow(tabRow);
    tabs.clear();
    pressedTab.reset();
}

// Needs the picker's tab, so it can run only after SetScrollElements has built the row.
void GaragePaintPanel::EvaluateSelected()
{
    const PlayerCarData record = ShownCar::Record();
    const CarSkin* worn = ShownCar::Preset().FindSkin(record.currentSkinId);
    const bool isCustom = record.IsColorPicker();
    // A custom colour is stored with the colour id "0", and so is a newly worn skin. Without these
    // conditions a preset with that id would be marked although the car does not show it.
    const bool showsPreset = !isCustom && worn && worn->isColorable;
    for (const auto& [slot, color] : tabs)
        slot->SetAsSelected(showsPreset && color.carColorId == record.currentColorId);
    colorPickerSlot->SetAsSelected(isCustom);
    // This only opens the chart. Closing it for a preset colour is left to that tab's handler.
    if (isCustom)
        colorPicker->SetActive(true);
}

void GaragePaintPanel::HandlePressedColorPickerTab()
{
    colorPicker->SetActive(!colorPicker->GetObject()->IsActiveSelf());
}

void GaragePaintPanel::HandlePressedPaintTabSlot(Ref<PaintTabSlot> slot)
{
    // The result of the search is used unchecked, so the slot must belong to the present row.
    pressedTab = *std::ranges::find(tabs, slot, &Tab::slot);
    colorPicker->SetActive(false);
    confirmButton->SetActive(false);
    Paint(pressedTab->color.carColorId, std::nullopt);
    FXController::Instance()->PlayPaintEffects(pressedTab->color.colorPreset->color);
}

void GaragePaintPanel::HandleColorChanged(Color color)
{
    Paint("0", color.ToHtml(false));
}

void GaragePaintPanel::Paint(const std::string& colorId, const std::optional<std::string>& customColor)
{
    PlayerCarData record = ShownCar::Record();
    // Painting a car whose skin takes no paint also moves it to the first skin that does.
    record.currentSkinId = SkinToPaint(record).skinId;
    record.currentColorId = colorId;
    // A preset colour wipes the custom one, which would otherwise still win in DressAsStored.
    record.colorPicker = customColor.value_or(PlayerCarData::NoCustomColor);
    // Saved before the next two calls, since both read the record afresh.
    ShownCar::Save(record);
    ShownCar::DressAsStored();
    EvaluateSelected();
}

void GaragePaintPanel::HandlePressedAdButton()
{
    // The callback holds its own copy of the tab, so the ad opens the colour it was started for
    // even if another tab is pressed meanwhile.
    if (pressedTab)
        RewardedAd::TryShow(pressedTab->slot.Get(), [this, tab = *pressedTab] { Unlock(tab); });
}

void GaragePaintPanel::Unlock(const Tab& tab)
{
    tab.slot->SetLockedState(false);
    confirmButton->SetActive(false);
    PlayerCarData record = ShownCar::Record();
    record.openedColorIds.push_back(tab.color.carColorId);
    record.currentSkinId = SkinToPaint(record).skinId;
    record.currentColorId = tab.color.carColorId;
    ShownCar::Save(record);
}
