/*
 * Shows the car chosen for the next race and lets the player change it, either in the showroom or
 * in a carousel of cards inside the tab. The choice lives in RaceSetupSettings::selectedCarId,
 * which both ways write and which the tab reads again when enabled. Each card reports a press
 * through its own event; the tab answers by raising OpenCarPopup for whoever listens. Records are
 * looked up in PlayerProfile by car id, so a redraw shows what the profile holds at that moment.
 * The carousel's panels and selectableCarViewDictionary are filled and emptied together, because a
 * panel's index is used as a position in the dictionary.
 */
#include "garage/setup/SelectedCarTab.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerCarData.h"
#include "core/profile/PlayerProfile.h"
#include "core/sound/SoundController.h"
#include "core/util/SetActiveIfBound.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/leagues/Leagues.h"
#include "engine/assets/Assets.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollSnap.h"
#include "events/EventStartScreen.h"
#include "garage/league/CarCardsScreen.h"
#include "garage/setup/RaceSetupRules.h"
#include "garage/setup/RaceSetupScreen.h"
#include "garage/showroom/ShowRoomScreen.h"
#include "menu/frame/MenuController.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"

#include <algorithm>

// References listed under FIELDS are used below without a null check, so a layout has to bind
// them. Those under OPTIONAL are tested first or go through SetActiveIfBound or Fill, so a layout
// may leave them out.
REFLECT(SelectableCarView, FIELDS(carImage, carNameText, carLevelText),
        OPTIONAL(nameBG, closeTouch, newCarText, upgradableImage), HANDLERS(OnPressed, OnPressedLookButton))
REFLECT(SelectedCarTab,
        FIELDS(carSpeedText, caraccelerationText, carHandlingText, carLevel, carName, changeButton,
               carSelectPopupParent, carSelectionScroll, selectableCarViewPrefab, CurrentSelectedCarTab),
        OPTIONAL(raceTypeText, selectedCarImage, levelUpgradeImage, speedTab, accelerationTab, handlingTab,
                 levelUpImageSpeed, levelUpAcceleration, levelUpHandling, carRareBg, lookButton, lookButtonUpgrade,
                 changeLabel, bossFastText, warning, noCarView, carDetails, noCarTypes, noCarTypeIcons),
        HANDLERS(OnPressedOpenCarSelectPopup, OnPressedPopupLookButton, OnPressedBossFastButton, SetPopup, ClosePopup))

namespace {

// Both conditions have to hold: with 20 cards needed, 20 collected is enough and 19 is not, and a
// car at its maximum level is refused however many cards it has.
bool Upgradable(const PlayerCarData& car)
{
    return car.CollectedAmountAtThisLevel() >= car.NeededCurrentLevelPassAmountOfCard() && !car.isMaximumLevelReached();
}

// The value is a share of the full bar. Anything above 1 is cut to 1, so a figure beyond the top
// of its scale just fills the bar.
void Fill(const Ref<Image>& bar, float value)
{
    if (bar)
        bar->SetFillAmount(std::min(value, 1.f));
}

} // namespace

void SelectableCarView::SetSelectableCarView(const PlayerCarData& car)
{
    // The id is kept because later presses pass only the card, and the tab finds the car again
    // through it.
    carId = car.carId;
    const std::shared_ptr<CarPreset> preset = GameData::FindCar(car.carId);
    carImage->SetSprite(GameData::GetCarSprite(car.carId, car.currentSkinId));
    // A car without a preset still gets its sprite and level, while its name and material stay as
    // they were.
    if (preset) {
        carImage->SetMaterial(CarCard::PictureMaterial(preset, car));
        carNameText->SetText(preset->CarName());
    }
    carLevelText->SetText(std::to_string(car.CarLevelView()));
    if (nameBG)
        nameBG->SetColor(GameData::GetCarRaretyColor(static_cast<int>(car.playerCarRaretiyValue())));
    SetActiveIfBound(upgradableImage, Upgradable(car));
}

void SelectableCarView::SetAsNewCar()
{
    SetActiveIfBound(newCarText, true);
}

void SelectableCarView::SetAsNotNewCar()
{
    SetActiveIfBound(newCarText, false);
}

// closeTouch turns off presses on the card's body only; the look button calls OnPressedLookButton
// directly and goes on working.
void SelectableCarView::OnPressed()
{
    if (closeTouch)
        return;
    OnPressedLookButton();
}

void SelectableCarView::OnPressedLookButton()
{
    // The card passes itself, so one handler can serve all the cards of the carousel.
    OnSelectableCarViewPressed.SafeInvoke(Ref<SelectableCarView>(this));
    if (const Ref<SoundController> sounds = SoundController::Instance())
        sounds->OnPressedButton();
}

void SelectedCarTab::OnEnable()
{
    const std::string& carId = RaceSetupSettings::selectedCarId;
    // An empty id is not looked up at all. It ends the same way as an id with no record: the tab
    // shows its no-car view.
    const auto car = carId.empty() ? std::nullopt : PlayerProfile::GetPlayerCarData(carId);
    ShowNoCar(!car);
    if (car) {
        SetCurrentSelectedCarTab(*car);
        SetSelectCarTab(car->carId);
    }
    CheckOneCar();
    // The attention mark: new owned cars of the league's types, and cars with the cards for their next level.
    int count = 0;
    if (RaceSettings::selectedLeague)
        for (const PlayerCarData& record : GameData::AllPlayerCarData()) {
            const auto types = record.CarTypes();
            if (!std::ranges::any_of(types, [](CarType type) {
                    return Lists::Contains(RaceSettings::selectedLeague->leagueCarTypes, type);
                }))
                continue;
            // Each condition adds 0 or 1, and one car may count for both; only whether the total
            // is above zero matters.
            count += record.IsNewCar() && record.carCollectedAmount > 0;
            const int needed = record.NeededCurrentLevelPassAmountOfCard();
            // The test for needed above zero comes first to keep the division valid. With 10 cards
            // needed, 10 collected gives 1 and counts, while 9 gives 0.9 and does not.
            count += needed > 0 && float(record.CollectedAmountAtThisLevel()) / float(needed) >= 1;
        }
    SetActiveIfBound(warning, count > 0);
}

// Cards are dropped and the popup closed, so the next enabling starts without a carousel.
// CancelCalls also drops a selection that SetPopup has delayed and that has not run yet.
void SelectedCarTab::OnDisable()
{
    ClearScroll();
    carSelectPopupParent->SetActive(false);
    CancelCalls();
}

// The no-car view and the car's details exclude each other, and the change button goes with the
// details. The league's types are written only when there is no car and a league is selected.
void SelectedCarTab::ShowNoCar(bool noCar)
{
    SetActiveIfBound(noCarView, noCar);
    SetActiveIfBound(carDetails, !noCar);
    changeButton->SetActive(!noCar);
    CurrentSelectedCarTab->SetActive(!noCar);
    if (noCar && noCarTypes && RaceSettings::selectedLeague) {
        std::string types;
        // The separator goes before every type but the first, so Street and Drift read "Street
        // Drift" with nothing left over at the ends.
        for (CarType type : RaceSettings::selectedLeague->leagueCarTypes)
            types += (types.empty() ? "" : "  ") + EnumName(type);
        noCarTypes->SetText(types);
    }
    // All four types are visited, not just the league's, so icons left on by an earlier league are
    // switched off. A type with no child of its name is skipped.
    if (noCar && noCarTypeIcons && RaceSettings::selectedLeague)
        for (CarType type : {CarType::Street, CarType::Offroad, CarType::Drift, CarType::Race})
            if (const Ref<Object> icon = noCarTypeIcons->Find(EnumName(type)))
                icon->SetActive(Lists::Contains(RaceSettings::selectedLeague->leagueCarTypes, type));
}

// The new mark is set or cleared on every call, since this one card is reused for whichever car is
// chosen.
void SelectedCarTab::SetCurrentSelectedCarTab(const PlayerCarData& car)
{
    CurrentSelectedCarTab->SetSelectableCarView(car);
    if (car.IsNewCar())
        CurrentSelectedCarTab->SetAsNewCar();
    else
        CurrentSelectedCarTab->SetAsNotNewCar();
}

void SelectedCarTab::UpdateCarView(const std::string& carId)
{
    // Cards exist only while the carousel is filled, so a car without one is normal here and
    // nothing is redrawn.
    const Ref<SelectableCarView>* card = selectableCarViewDictionary.Find(carId);
    const auto car = PlayerProfile::GetPlayerCarData(carId);
    if (!card || !car)
        return;
    (*card)->SetSelectableCarView(*car);
    if (car->IsNewCar())
        (*card)->SetAsNewCar();
    else
        (*card)->SetAsNotNewCar();
    // The large view follows only when the redrawn card is the chosen one; other cards change
    // without disturbing the figures on show.
    if (*card == currentSelectedCarView) {
        SetSelectCarTab(carId);
        SetCurrentSelectedCarTab(*car);
    }
}

void SelectedCarTab::UpdateCurrentCarView(const std::string& carId)
{
    if (const auto car = PlayerProfile::GetPlayerCarData(carId))
        SetCurrentSelectedCarTab(*car);
    // The card at the top is refreshed either way, but the carousel's cards only while the popup
    // is visible.
    if (carSelectPopupParent->IsActiveInHierarchy())
        UpdateCarView(carId);
}

void SelectedCarTab::CheckOneCar()
{
    const bool one = RaceSetupRules::OfferedCars().size() == 1;
    // The label is copied into the callback, which therefore does not depend on this function's
    // locals if the text arrives later.
    const Ref<Label> label = changeLabel;
    const auto set = [label](const std::string& text) {
        if (label)
            label->SetText(text);
    };
    // Only exactly one offered car takes the first text; none at all gets the same text as
    // several.
    if (one)
        LocalizationController::GetTranslateText("NotifyPopups", "VipChancePopup_ButtonText", set);
    else
        LocalizationController::GetTranslateText("MenuScenePopups", "ChangeDescription_ChangeText", set);
}

// Serves as the sorting key for the showroom's list: the speed at the car's present level, not at
// its first or next one.
int SelectedCarTab::GetSpeedOrder(const PlayerCarData& car)
{
    return RaceSetupRules::StatsOf(car.carId, car.carLevel).speed;
}

bool SelectedCarTab::InspectCar(const std::string& carId, Ref<ShowRoomScreen> showroom)
{
    const auto car = PlayerProfile::GetPlayerCarData(carId);
    if (!car) {
        Log::Warning("Player Car Data bulunamadı");
        return false;
    }
    PlayerProfile::RemoveNewCar(carId);
    // The record is read again after RemoveNewCar, so what gets saved is the state that call has
    // left.
    if (const auto saved = PlayerProfile::GetPlayerCarData(carId))
        PlayerProfile::SavePlayerCarData(*saved, true);
    SetCurrentSelectedCarTab(*car);
    UpdateCarView(carId);
    if (!showroom)
        return true;
    // The showroom's fields are filled before SetActive, so they are in place by the time it is
    // enabled.
    showroom->openCoin = true;
    showroom->fromBetSelectFirstCar = carId;
    showroom->SetPopupCar(*car);
    showroom->SetActive(true);
    return true;
}

void SelectedCarTab::OnPressedOpenCarSelectPopup()
{
    const Ref<MenuController> menu = MenuController::Existing();
    const Ref<ShowRoomScreen> showroom = menu ? menu->FindScreen<ShowRoomScreen>() : nullptr;
    const auto selected = PlayerProfile::GetPlayerCarData(RaceSetupSettings::selectedCarId);
    // The showroom needs a car to start from, so a missing record leads to the tab's own carousel
    // just as a missing showroom does.
    if (!showroom || !selected) {
        SetPopup();
        return;
    }
    // The showroom walks the cars slowest first; a stable sort keeps the rarity order among equals.
    std::vector<PlayerCarData> cars = RaceSetupRules::OfferedCars();
    std::ranges::stable_sort(cars, {}, &SelectedCarTab::GetSpeedOrder);
    showroom->selectedCarTabEnter = true;
    showroom->selectablePlayerCarDatas = cars;
    // The ids are rebuilt from the sorted list, so both lists keep the same order and length.
    showroom->selectableCarsIds.clear();
    for (const PlayerCarData& car : cars)
        showroom->selectableCarsIds.push_back(car.carId);
    showroom->currentPlayerCarData = *selected;
    showroom->targetScreen = baseScreen;
    showroom->OnCarSelected.Add(this, &SelectedCarTab::HandleShowRoomSelected);
    showroom->OnPressedUse.Add(this, [this, showroom](const PlayerCarData& car) {
        showroom->OnPressedUse.Clear();
        HandleShowRoomSelected(car);
    });
    showroom->fromBetSelectFirstCar = selected->carId;
    // On closing, the tab takes its OnCarSelected handler off the showroom, so opening it again
    // does not leave two of them.
    showroom->OnClosed.Add(this, [this, showroom] {
        showroom->OnCarSelected.RemoveAll(this);
        showroom->OnClosed.Clear();
    });
    // The flag belongs to the screen the player leaves and is set before OpenScreen changes
    // screens. A base screen of any other type sets neither.
    if (baseScreen.As<EventStartScreen>()) {
        EventStartScreen::goShowRoom = true;
    } else if (const Ref<RaceSetupScreen> setUp = baseScreen.As<RaceSetupScreen>()) {
        RaceSetupScreen::goShowRom = true;
        setUp->perfectPopup = false;
    }
    menu->OpenScreen(showroom);
    showroom->selectedCarText->SetActive(true);
    showroom->selectedFirstCar = selected->carName;
}

// The card is drawn from the record passed in, while SetSelectCarTab looks the car up again by its
// id for the figures.
void SelectedCarTab::HandleShowRoomSelected(const PlayerCarData& car)
{
    RaceSetupSettings::selectedCarId = car.carId;
    SetCurrentSelectedCarTab(car);
    SetSelectCarTab(car.carId);
}

void SelectedCarTab::SetSelectCarTab(const std::string& carId)
{
    const auto car = PlayerProfile::GetPlayerCarData(carId);
    const std::shared_ptr<CarPreset> preset = GameData::FindCar(carId);
    // Without a record or a preset nothing is touched, so the previous car's figures stay.
    if (!car || !preset)
        return;
    const CarStats stats = RaceSetupRules::StatsOf(carId, car->carLevel);
    const Color rarity = GameData::GetCarRaretyColor(static_cast<int>(car->playerCarRaretiyValue()));
    if (selectedCarImage) {
        selectedCarImage->SetSprite(GameData::GetCarSprite(carId, car->currentSkinId));
    }
    carLevel->SetText("LEVEL " + std::to_string(car->CarLevelView()));
    carLevel->SetColor(rarity);
    carName->SetText(preset->CarName());
    carName->SetColor(rarity);
    if (raceTypeText) {
        std::string types;
        for (CarType type : preset->carTypes)
            types += (types.empty() ? "" : " ") + EnumName(type);
        raceTypeText->SetText(types);
    }
    // The background is found by the name of the preset's rarity; if no sprite loads, the present
    // one is kept.
    if (carRareBg)
        if (auto sprite = Assets::Load<Sprite>("Sprites/SelectCarRarity/" + EnumName(preset->carRarity)))
            carRareBg->SetSprite(sprite);
    SetSpeedTab(std::to_string(stats.speed));
    SetAccelerationTab(std::to_string(stats.acceleration));
    carHandlingText->SetText(stats.handling);
    Fill(handlingTab, stats.handlingSlider);
    const bool upgradable = Upgradable(*car);
    SetActiveIfBound(levelUpgradeImage, upgradable);
    SetActiveIfBound(lookButtonUpgrade, upgradable);
    // Exactly one of the two look buttons shows, depending on whether the car can go up a level.
    SetActiveIfBound(lookButton, !upgradable);
    if (upgradable) {
        // Upgradable has already ruled out the maximum level, so there is a next level to ask for.
        // Speed and acceleration are divided by the tops of their bars, while handlingSlider is
        // passed on as it is.
        const CarStats next = RaceSetupRules::StatsOf(carId, car->carLevel + 1);
        SetLevelUpSlider(float(next.speed) / RaceSetupRules::SpeedBarTop,
                         float(next.acceleration) / RaceSetupRules::AccelerationBarTop, next.handlingSlider);
    } else {
        CloseLevelUpSliders();
    }
}

void SelectedCarTab::SetSpeedTab(const std::string& text)
{
    carSpeedText->SetText(text);
    // The bar is filled from the same text the label shows. Text that does not begin with a number
    // counts as 0 and empties the bar.
    Fill(speedTab, float(std::atoi(text.c_str())) / RaceSetupRules::SpeedBarTop);
}

void SelectedCarTab::SetAccelerationTab(const std::string& text)
{
    caraccelerationText->SetText(text);
    Fill(accelerationTab, float(std::atoi(text.c_str())) / RaceSetupRules::AccelerationBarTop);
}

void SelectedCarTab::SetLevelUpSlider(float speed, float acceleration, float handlingSliderValue)
{
    for (const auto& [bar, value] : {std::pair{levelUpImageSpeed, speed}, std::pair{levelUpAcceleration, acceleration},
                                     std::pair{levelUpHandling, handlingSliderValue}}) {
        SetActiveIfBound(bar, true);
        Fill(bar, value);
    }
}

void SelectedCarTab::CloseLevelUpSliders()
{
    for (const Ref<Image>& bar : {levelUpImageSpeed, levelUpAcceleration, levelUpHandling})
        SetActiveIfBound(bar, false);
}

void SelectedCarTab::OnWake()
{
    // The panel number passed with the event is ignored; the handler asks the carousel for its
    // selected panel instead.
    carSelectionScroll->OnPanelSelected.Add(this, [this](int) { OnCarSelectScrollSelected(); });
}

void SelectedCarTab::SetPopup()
{
    carSelectPopupParent->SetActive(true);
    // Clearing first keeps a second opening from adding the same cards again.
    ClearScroll();
    SortSelectableCars(RaceSetupRules::OfferedCars());
    // The selection waits a moment after the cards are added. If the popup is closed meanwhile,
    // the dictionary is empty, the search finds nothing and the call ends.
    CallAfter(0.1f, [this] {
        const auto at = std::ranges::find(selectableCarViewDictionary, RaceSetupSettings::selectedCarId,
                                          [](const auto& entry) { return entry.first; });
        if (at == selectableCarViewDictionary.end())
            return;
        OnPressedSelectableCarView(at->second);
        // The distance from the first entry is the panel's index, because cards enter the
        // dictionary in the order their panels are added: the third card is at distance 2, panel
        // 2.
        carSelectionScroll->GoToPanel(static_cast<int>(at - selectableCarViewDictionary.begin()));
    });
}

void SelectedCarTab::ClosePopup()
{
    ClearScroll();
    carSelectPopupParent->SetActive(false);
}

// The cars are taken in the order given; no sorting happens here. Each panel goes in at the
// present number of panels, which is the end: with three there, the new one gets index 3.
void SelectedCarTab::SortSelectableCars(const std::vector<PlayerCarData>& cars)
{
    for (const PlayerCarData& car : cars) {
        const Ref<Object> panel =
            carSelectionScroll->Add(selectableCarViewPrefab->GetObject(), carSelectionScroll->NumberOfPanels());
        panel->SetName(car.carId);
        const Ref<SelectableCarView> card = panel->GetComponent<SelectableCarView>();
        card->SetSelectableCarView(car);
        selectableCarViewDictionary[car.carId] = card;
        card->OnSelectableCarViewPressed.Add(this, &SelectedCarTab::OnPressedLookButton);
        if (car.IsNewCar())
            card->SetAsNewCar();
        else
            card->SetAsNotNewCar();
        card->SetActive(true);
    }
}

void SelectedCarTab::ClearScroll()
{
    // Removing the first panel moves the others down, so index 0 is right until none is left.
    while (carSelectionScroll->NumberOfPanels() > 0)
        carSelectionScroll->Remove(0);
    selectableCarViewDictionary.clear();
    // The reference would otherwise still point to a card whose panel has been removed.
    currentSelectedCarView = nullptr;
}

void SelectedCarTab::OnCarSelectScrollSelected()
{
    const int index = carSelectionScroll->SelectedPanel();
    int i = 0;
    // Counts through the dictionary to the entry at the panel's index: for panel 2, the third
    // card. An index outside the dictionary matches nothing and the choice stays.
    for (const auto& [id, card] : selectableCarViewDictionary)
        if (i++ == index) {
            OnPressedSelectableCarView(card);
            return;
        }
}

void SelectedCarTab::OnPressedSelectableCarView(Ref<SelectableCarView> card)
{
    HandleSelectedCar(card->carId);
}

void SelectedCarTab::HandleSelectedCar(const std::string& carId)
{
    // Compared before the id is overwritten. Choosing the same car again, as SetPopup does on
    // opening, therefore saves nothing.
    const bool changed = RaceSetupSettings::selectedCarId != carId;
    RaceSetupSettings::selectedCarId = carId;
    // A kill before the race is accepted keeps the car, as it keeps the boosters.
    if (changed && RaceSettings::selectedLeague && RaceSetupSettings::selectedRegime)
        RaceSetupRules::SaveNotAccepted();
    if (const Ref<SelectableCarView>* card = selectableCarViewDictionary.Find(carId))
        currentSelectedCarView = *card;
    // All cards are visited, so the mark leaves the previous card in the same pass that puts it on
    // the new one.
    for (const auto& [id, card] : selectableCarViewDictionary)
        if (const Ref<Object> mark = card->GetObject()->Find("Selected"))
            mark->SetActive(id == carId);
    if (const auto car = PlayerProfile::GetPlayerCarData(carId)) {
        SetCurrentSelectedCarTab(*car);
        SetSelectCarTab(carId);
    }
}

void SelectedCarTab::OnPressedLookButton(Ref<SelectableCarView> card)
{
    // Only the selected car's card asks for its popup; another is chosen by bringing it to the middle.
    if (card->carId == RaceSetupSettings::selectedCarId)
        OpenCarPopup.SafeInvoke(card->carId);
}

// Unlike OnPressedLookButton, asks for the popup of any card, chosen or not.
void SelectedCarTab::OnPressedLookToCar(Ref<SelectableCarView> card)
{
    OpenCarPopup.SafeInvoke(card->carId);
}

void SelectedCarTab::OnPressedPopupLookButton()
{
    OpenCarPopup.SafeInvoke(RaceSetupSettings::selectedCarId);
}

void SelectedCarTab::OnPressedBossFastButton()
{
    // The text is optional, and the delayed call uses it without a check of its own, so an unbound
    // one ends the press here.
    if (!bossFastText)
        return;
    bossFastText->SetActive(true);
    CallAfter(2, [this] { bossFastText->SetActive(false); });
}
