#pragma once

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <string>
#include <vector>

class BaseScreen;
class Button;
class Image;
class Label;
class RaceSetupScreen;
class ScrollSnap;
class ShowRoomScreen;
struct PlayerCarData;

/// One car as a card: its picture in its paint, name and level, new and upgradable marks.
class SelectableCarView : public Component {
    COMPONENT(SelectableCarView, Component)

public:
    void SetSelectableCarView(const PlayerCarData& car);
    void SetAsNewCar();
    void SetAsNotNewCar();
    void SetViewAsSelected() {}
    void SetViewAsDeselected() {}
    void OnPressed();
    void OnPressedLookButton();

    Ref<Image> carImage;
    Ref<Image> nameBG;
    Ref<Label> carNameText;
    Ref<Label> carLevelText;
    Event<Ref<SelectableCarView>> OnSelectableCarViewPressed;
    bool closeTouch = false;
    Ref<Object> newCarText;
    Ref<Object> upgradableImage;
    std::string carId;
};

/// The car of the next race, its figures, and the way to change it.
class SelectedCarTab : public Component {
    COMPONENT(SelectedCarTab, Component)

public:
    /// Set by the showroom when it returns to the race set-up or the event screen.
    inline static bool warningSignClose = false;

    void SetCurrentSelectedCarTab(const PlayerCarData& car);
    void UpdateCarView(const std::string& carId);
    void UpdateCurrentCarView(const std::string& carId);
    void CheckOneCar();
    static int GetSpeedOrder(const PlayerCarData& car);
    /// Opens the showroom on the owned cars that fit the league, slowest first; without a showroom or a chosen car,
    /// the set-up's own carousel.
    void OnPressedOpenCarSelectPopup();
    /// The chooser's request to look at one of its cars, alike from the race set-up and the event screen: the car
    /// loses its new mark and is shown here, then in `showroom` where there is one. False, with nothing done, when
    /// the player has no such car.
    bool InspectCar(const std::string& carId, Ref<ShowRoomScreen> showroom);
    void HandleShowRoomSelected(const PlayerCarData& car);
    void SetSelectCarTab(const std::string& carId);
    void SetAccelerationTab(const std::string& text);
    void SetSpeedTab(const std::string& text);
    void SetLevelUpSlider(float speed, float acceleration, float handlingSliderValue);
    void CloseLevelUpSliders();
    void SetPopup();
    void ClosePopup();
    void SortSelectableCars(const std::vector<PlayerCarData>& cars);
    void ClearScroll();
    /// The carousel has come to a panel: its car is the one chosen.
    void OnCarSelectScrollSelected();
    void OnPressedSelectableCarView(Ref<SelectableCarView> card);
    void HandleSelectedCar(const std::string& carId);
    void OnPressedLookButton(Ref<SelectableCarView> card);
    void OnPressedLookToCar(Ref<SelectableCarView> card);
    void OnPressedPopupLookButton();
    void OnPressedBossFastButton();

    Ref<Label> raceTypeText;
    Ref<Label> carSpeedText;
    Ref<Label> caraccelerationText;
    Ref<Label> carHandlingText;
    Ref<Label> carLevel;
    Ref<Label> carName;
    Ref<Image> selectedCarImage;
    Ref<Object> levelUpgradeImage;
    Ref<Image> speedTab;
    Ref<Image> accelerationTab;
    Ref<Image> handlingTab;
    Ref<Image> levelUpImageSpeed;
    Ref<Image> levelUpAcceleration;
    Ref<Image> levelUpHandling;
    Ref<Image> carRareBg;
    Ref<Object> lookButton;
    Ref<Object> lookButtonUpgrade;
    Ref<Button> changeButton;
    Ref<Label> changeLabel;
    Ref<Object> carSelectPopupParent;
    /// The carousel, one panel a card.
    Ref<ScrollSnap> carSelectionScroll;
    Ref<Object> bossFastText;
    OrderedMap<std::string, Ref<SelectableCarView>> selectableCarViewDictionary;
    Prefab<SelectableCarView> selectableCarViewPrefab;
    Ref<SelectableCarView> currentSelectedCarView;
    Event<std::string> OpenCarPopup;
    Ref<SelectableCarView> CurrentSelectedCarTab;
    Ref<RaceSetupScreen> raceSetupScreen;
    Ref<Object> warning;
    Ref<BaseScreen> baseScreen;
    /// Shown in place of the car when no owned car is of the league's types.
    Ref<Object> noCarView;
    Ref<Object> carDetails;
    Ref<Label> noCarTypes;
    /// One icon per car type, by type name; those of the league show.
    Ref<Object> noCarTypeIcons;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnWake() override;
    void ShowNoCar(bool noCar);
};
