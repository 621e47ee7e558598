#pragma once

#include "engine/scene/Template.h"

class CityInfoPopup;
class GameplayReactionManager;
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
    static void ResetBoosterAndRestartRigtCount();

    /// Hides the hub and starts a stage behind a fade, unless the selected car is not owned.
    void HandleStartRace();
    void OnPressedGarageView();
    void OnPressedRaceView();

    // Each makes a new one, which the caller fills and shows.
    Ref<CityInfoPopup> GetCityInfoPopup();
    Ref<WelcomeGiftPopup> GetWelcomeGiftPopup();
    Ref<NoAdsToolTip> GetNoAdsToolTip();

    /// Floats a notice of why no rewarded ad can be shown, which removes itself.
    void ShowNoAdNotice();

    /// The race was started from the hub; the race start clears it.
    inline static bool fromMenuPanel = false;

    Ref<RaceView> raceView;
    Ref<GarageView> garageView;
    /// The hub is shown exactly while this is active.
    Ref<Object> child;
    Ref<Object> customPanel;
    Ref<Object> GarageOnboarding;
    // For the tablet layout.
    Ref<Object> landscapeImage;
    Ref<Object> cardMaskMiniImage;
    Ref<Object> confirmButton;
    Ref<GameplayReactionManager> gameplayReactionManager;

private:
    void OnWake() override;
    void OnStart() override;

    Prefab<CityInfoPopup> cityInfoPopupPrefab;
    Prefab<WelcomeGiftPopup> welcomeGiftPopupPrefab;
};
