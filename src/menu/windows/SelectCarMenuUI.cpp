/*
 * Runs the car choice and the main menu's window buttons. SelectCar is the centre of the car
 * choice: it replaces the model and refreshes the caption, bars and colour row, while NextCar and
 * PrevCar only work out an index for it. ShowParams and ShowColors set which panel is wanted, and
 * OnFrame slides the panels there. OnSelect stores the car in WorldLoading, then either calls
 * OnSelectCarAction or loads the race.
 */
#include "menu/windows/SelectCarMenuUI.h"

#include "data/LockedContent.h"
#include "data/cars/CarPreset.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menu/loading/LoadingScreenUI.h"
#include "menu/windows/CarSelectParts.h"
#include "menu/windows/WindowsController.h"
#include "race/setup/WorldLoading.h"

REFLECT(SelectCarMenuUI, FIELDS(CarPosition, CarCaption, NextButton, PrevButton, ParamsPanel, ColorsPanel),
        OPTIONAL(ParamsButton, ColorsButton, SelectedBackground, ShownPanelPos, HiddenPanelPos, MovePanelsSpeed),
        HANDLERS(NextCar, PrevCar, ShowParams, ShowColors))
REFLECT(MainMenuUI, OPTIONAL(SelectTrackWindow, SettingsWindow, ResultsWindow),
        HANDLERS(OnPressedSelectTrack, OnPressedSettings, OnPressedResults, OnPressedQuit))
REFLECT(BestResultsUI, OPTIONAL(BestTotalScoreText, BestScoreText, BestRaceTimeText, TotalDistanceText))

void SelectCarMenuUI::OnCreated()
{
    cars = WorldLoading::AvailableCars();
    if (!cars.empty())
        SelectCar(0);
    ShowParams();
}

void SelectCarMenuUI::Open()
{
    // Drops a callback left by an earlier caller, so a new one must be set after Open, not before.
    OnSelectCarAction = nullptr;
    WindowWithShopLogic::Open();
}

void SelectCarMenuUI::Close()
{
    WindowWithShopLogic::Close();
}

void SelectCarMenuUI::SelectCar(int index)
{
    if (cars.empty())
        return;
    selected = index;
    const std::shared_ptr<CarPreset>& car = cars.at(size_t(index));
    // The old model is hidden as well as destroyed, so that it does not show beside the new one.
    if (shownCar) {
        shownCar->SetActive(false);
        Destroy(shownCar);
    }
    CarCaption->SetText(car->m_CarId);
    RefreshButtonState(LockedContent{});
    // A car without a model made for this menu shows its carPrefab.
    const Prefab<>& model = car->CarPrefabForSelectMenu() ? car->CarPrefabForSelectMenu() : Prefab<>(car->carPrefab);
    shownCar = Instantiate(model, {CarPosition->Position(), CarPosition->Rotation(), CarPosition});
    ParamsPanel->SelectCar(*car);
    const Ref<CarInSelectMenuPrefab> colourable = shownCar->GetComponentInChildren<CarInSelectMenuPrefab>();
    ColorsPanel->SelectCar(car, colourable);
    // A single colour offers no choice, so its button goes and the view returns to the bars in
    // case the colours were open.
    const bool oneColour = car->AvailibleColors().size() == 1;
    if (ColorsButton)
        ColorsButton->SetActive(!oneColour);
    if (oneColour)
        ShowParams();
}

void SelectCarMenuUI::NextCar()
{
    // Wraps at the end: with 5 cars, index 4 leads to 5 % 5 = 0.
    if (!cars.empty())
        SelectCar((selected + 1) % int(cars.size()));
}

void SelectCarMenuUI::PrevCar()
{
    // Adding the size keeps the left side from going negative: with 5 cars, 0 leads to 4, whereas
    // -1 % 5 would give -1 and make cars.at throw.
    if (!cars.empty())
        SelectCar((selected + int(cars.size()) - 1) % int(cars.size()));
}

void SelectCarMenuUI::ShowParams()
{
    paramsShown = true;
    if (ParamsButton)
        ParamsButton->SetInteractable(false);
    if (ColorsButton)
        ColorsButton->SetInteractable(true);
}

void SelectCarMenuUI::ShowColors()
{
    paramsShown = false;
    if (ParamsButton)
        ParamsButton->SetInteractable(true);
    if (ColorsButton)
        ColorsButton->SetInteractable(false);
}

void SelectCarMenuUI::OnFrame()
{
    // Each frame covers a share of the way left, so panels slow down near their goal. The clamp
    // prevents overshoot: at speed 8, a 0.2 s frame would give 1.6 and is held at 1.
    const float share = std::clamp(Time::Delta() * MovePanelsSpeed, 0.0f, 1.0f);
    const auto approach = [share](Object& panel, Vec3 to) {
        panel.SetLocalPosition(glm::mix(panel.LocalPosition(), to, share));
    };
    approach(*ParamsPanel->GetObject(), paramsShown ? ShownPanelPos : HiddenPanelPos);
    approach(*ColorsPanel->GetObject(), paramsShown ? HiddenPanelPos : ShownPanelPos);
    const Ref<Button> pressed = paramsShown ? ParamsButton : ColorsButton;
    // The button's local position is used as it is, so the background has to share its parent
    // space to land on it.
    if (SelectedBackground && pressed)
        approach(*SelectedBackground, pressed->GetObject()->LocalPosition());
}

void SelectCarMenuUI::OnSelect()
{
    if (cars.empty())
        return;
    // Stored first, so the choice stands even when a callback takes over or there is no race to
    // load.
    WorldLoading::PlayerCar = cars.at(size_t(selected));
    if (OnSelectCarAction) {
        OnSelectCarAction(WorldLoading::PlayerCar);
        return;
    }
    if (WorldLoading::LoadingTrack && WorldLoading::RegimeSettings)
        LoadingScreenUI::LoadScene(WorldLoading::LoadingTrack->TrackSceneName,
                                   WorldLoading::RegimeSettings->RegimeSceneName());
}

void MainMenuUI::OnPressedSelectTrack()
{
    if (SelectTrackWindow)
        WindowsController::Instance()->OpenWindow(SelectTrackWindow);
}

void MainMenuUI::OnPressedSettings()
{
    if (SettingsWindow)
        WindowsController::Instance()->OpenWindow(SettingsWindow);
}

void MainMenuUI::OnPressedResults()
{
    if (ResultsWindow)
        WindowsController::Instance()->OpenWindow(ResultsWindow);
}

void MainMenuUI::OnPressedQuit()
{
    Device::RequestQuit();
}

void BestResultsUI::Open()
{
    WindowWithShowHideAnimators::Open();
}
