#pragma once

#include "engine/scene/Template.h"

class CityInfoPopup;
class GarageView;
class NoAdsToolTip;
class RaceView;
class WelcomeGiftPopup;

/// The stage game's hub: the race view and the garage, which share the car on show.
class MenuPanel : public Component {
    COMPONENT(MenuPanel, Component)

public:
    /// Empty in a league race.
    static Ref<MenuPanel> Instance();

    /// Hides the hub and starts a stage behind a fade, unless the selected car is not owned.
    void HandleStartRace();
    void OnPressedGarageView();
    void OnPressedRaceView();

    // Each makes a new one, which the caller fills and shows.
    Ref<CityInfoPopup> GetCityInfoPopup();
    Ref<WelcomeGiftPopup> GetWelcomeGiftPopup();
    Ref<NoAdsToolTip> GetNoAdsToolTip();

    /// Shows an ad and runs `reward` when it has been watched to its end; or floats a notice of why there is none.
    void ShowRewardedAd(Ref<Component> owner, Action reward);

    /// The race was started from the hub; the race start clears it.
    inline static bool fromMenuPanel = false;

    Ref<RaceView> raceView;
    Ref<GarageView> garageView;
    /// The hub is shown exactly while this is active.
    Ref<Object> child;
    Ref<Object> customPanel;
    Ref<Object> GarageOnboarding;

private:
    void OnWake() override;
    void OnFrame() override;

    Prefab<CityInfoPopup> cityInfoPopupPrefab;
    Prefab<WelcomeGiftPopup> welcomeGiftPopupPrefab;
    /// The screen shape that `customPanel` was last scaled for.
    float fittedRatio = 0;
};
