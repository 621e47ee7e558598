#pragma once

#include "menu/frame/BaseScreen.h"

#include <string>

class AbilityCardsScreen;
class Button;
class CarCard;
class CarCardsScreen;
class Image;
class Label;
class ShowRoomScreen;
struct PlayerBoosterData;
struct PlayerCarData;

/// The garage tab: the car grid and the booster grid, one shown at a time under two segment buttons whose badges
/// count what is new and what can be upgraded. A car opens the showroom, a booster its popup.
class GarageScreen : public BaseScreen {
    COMPONENT(GarageScreen, BaseScreen)

public:
    /// Below this height over width the tab takes the short screens' layout.
    static constexpr float ShortRatio = 1.8f;
    /// The width that two car cards or three booster cards a row take; a narrower tab shows the grids smaller.
    static constexpr float GridWidth = 700;

    void OpenScreen() override {}
    void CloseScreen() override {}
    MenuTab Tab() const override { return MenuTab::Garage; }
    void OnSnapped() {}

    void OpenCarPopup(const std::string& carId);
    void OpenAbilityPopup(const std::string& abilityId);
    void SetCarCardView();
    void SetAbilityCarView();
    void UpdateCarWarningButton();
    void UpdateBoosterWarningButton();
    void OnPressedSegmentCard(Ref<CarCard>) {}
    /// Both grids' cards exist.
    bool IsReady() const;

    Ref<Button> carsCardButton, abilityCardsButton;
    Ref<Label> Headline;
    Ref<Object> buttonSeperator;
    Ref<Object> mainBG;
    Ref<Object> carsWarningObject, boosterWarningObject;
    Ref<AbilityCardsScreen> AbilityCardsScreen;
    Ref<CarCardsScreen> CarCarsScreen;
    /// The showroom tab among the menu's screens; without one a car's card only loses its new mark.
    Ref<ShowRoomScreen> GarageCarPopup;
    float standartCanvasWidth = 720;
    float standartCanvasHeight = 1280;
    bool isOnEnabled = false;

private:
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Create();
    void FitGrids();
    void CarChanged(const PlayerCarData&);
    void BoosterChanged(const PlayerBoosterData&);
    void UpdateInstant(const int& amount);
    void UpdatePerfect(const int& amount);

    bool created = false;
};
