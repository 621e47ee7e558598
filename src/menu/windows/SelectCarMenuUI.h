#pragma once

#include "menu/windows/WindowWithShopLogic.h"

#include <functional>
#include <vector>

class CarParamsUI;
class CarSetColorUI;
struct CarPreset;

/// The kit's car choice: the car on its spot, its bars and colours, and a button that races it.
class SelectCarMenuUI : public WindowWithShopLogic {
    COMPONENT(SelectCarMenuUI, WindowWithShopLogic)

public:
    void Open() override;
    void Close() override;
    void OnSelect() override;
    void SelectCar(int index);
    void NextCar();
    void PrevCar();
    void ShowParams();
    void ShowColors();
    int SelectedIndex() const { return selected; }
    const std::vector<std::shared_ptr<CarPreset>>& Cars() const { return cars; }

    /// When set, the chosen car goes here in place of starting a race.
    std::function<void(std::shared_ptr<CarPreset>)> OnSelectCarAction;
    Ref<Object> CarPosition;
    Ref<Label> CarCaption;
    Ref<Button> NextButton;
    Ref<Button> PrevButton;
    Ref<Button> ParamsButton;
    Ref<Button> ColorsButton;
    Ref<CarParamsUI> ParamsPanel;
    Ref<CarSetColorUI> ColorsPanel;
    Ref<Object> SelectedBackground;
    Vec3 ShownPanelPos;
    Vec3 HiddenPanelPos{0, -600, 0};
    float MovePanelsSpeed = 8;

private:
    void OnCreated() override;
    void OnFrame() override;

    std::vector<std::shared_ptr<CarPreset>> cars;
    int selected = 0;
    bool paramsShown = true;
    Ref<Object> shownCar;
};

/// The kit's main window: its buttons open the track choice, the settings and the results, or quit.
class MainMenuUI : public WindowWithShowHideAnimators {
    COMPONENT(MainMenuUI, WindowWithShowHideAnimators)

public:
    void OnPressedSelectTrack();
    void OnPressedSettings();
    void OnPressedResults();
    void OnPressedQuit();

    Ref<Window> SelectTrackWindow;
    Ref<Window> SettingsWindow;
    Ref<Window> ResultsWindow;
};

/// The kit's results window.
class BestResultsUI : public WindowWithShowHideAnimators {
    COMPONENT(BestResultsUI, WindowWithShowHideAnimators)

public:
    void Open() override;

    Ref<Label> BestTotalScoreText;
    Ref<Label> BestScoreText;
    Ref<Label> BestRaceTimeText;
    Ref<Label> TotalDistanceText;
};
