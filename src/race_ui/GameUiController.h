#pragma once

#include "core/singleton/Singleton.h"

class Animator;
class AudioSource;
class Camera;
class CarController;
class CarStateUI;
class CarStatistic;
class CheckPointView;
class DepartureTimerBar;
class EliminationEndGameResult;
class Label;
class NoMoreAdPopupView;
class PlayerCarAbilityViewController;
class RacePanelUI;
class TotalComboView;
class TrackLine;

/// The root of a race scene's interface. What only a league race shows is unbound in the stage game.
class GameUiController : public Singleton<GameUiController> {
    COMPONENT(GameUiController, Singleton<GameUiController>)

public:
    /// Empty in a scene without one: an interface cannot be made from nothing.
    static Ref<GameUiController> Instance();

    void OnPressedSettingsButton();
    void OnPressedSettingsExitButton();
    void OnPressedHomeButton();
    void OnPressedHomeExitButton();
    void OnPressedHomeYesButton();

    /// Once the race is set up: captions each of the player's laps.
    void SetLapFinishedState();
    void HandleLapFinished(const std::shared_ptr<CarStatistic>& statistic);

    void PauseGameButtonPressed();
    void ContiuneGameButtonPressed();
    void QuitGameButtonPressed();

    /// The end of a league race without elimination: puts the race's panels away and shows `endGameResult`, whose
    /// own components take over when they are enabled; then raises `GameFinished`.
    void HandleGameFinished();
    /// The race's stop button: asks whether to leave.
    void OnPressedStopGame();
    /// A paid race is not run again for free.
    void RestartLevel() {}
    /// Leaves the race for the menu, as its quit does.
    void SkipMainMenu();

    /// The race is over for the player: the pause, the quit question, the abilities, the rage bar and the steering
    /// go, so that nothing to steer or fire stands over a result. Does what it can in a scene without an interface.
    static void HideRaceControls();

    void StartCountDown();
    void OpenTrackLine();
    void OpenDepartureTimer();
    void CloseDepartureTimer();
    void HandleEliminationRaceFinished();
    void ShowNoAddPopup();
    /// Made under `noMoreAdPopupParent`, hidden; its opener shows it.
    Ref<NoMoreAdPopupView> ShowNoMoreAdPopup();
    void SetCarStateUi(Ref<CarController> car);
    void SetTimeScale(float scale) { Time::SetScale(scale); }

    Ref<Object> settingsPanel;
    Ref<Object> homePanel;
    Ref<Object> settingsButton;
    Ref<Object> homeButton;
    /// Where flying coins land.
    Ref<Object> moneyIcon;
    Ref<Label> CoinText;
    Ref<CarStateUI> carStateUI;
    Ref<PlayerCarAbilityViewController> playerCarAbilityViewController;
    Ref<Object> RageView;
    Ref<RacePanelUI> racePanelUI;
    Ref<TotalComboView> totalComboView;
    Ref<Object> OffScreenIndicatorCanvasTransform;
    Ref<Object> RegimeCanvasTransform;
    Ref<Camera> carCamera;

    Ref<Object> InGameMenu;
    Ref<EliminationEndGameResult> elimationEndGameResult;
    Ref<Object> noAdMessageBox;
    Ref<Object> CountDown;
    Ref<DepartureTimerBar> departureTimerBar;
    Ref<Object> gearPanel;
    Ref<Animator> TouchToAccelerateTextAnimation;
    Ref<Label> lapCounter;
    Ref<TrackLine> trackLine;
    Ref<AudioSource> finalLapSource;
    Ref<CheckPointView> checkPointView;
    /// The league race's result screen, hidden until the player finishes.
    Ref<Object> endGameResult;
    /// The pause panel.
    Ref<Object> gameMainMenu;
    Ref<Object> pauseButton;
    Ref<Object> quitGamePopupParent;
    Ref<Object> noMoreAdPopupParent;

    /// Once the result screen is shown.
    Event<> GameFinished;

private:
    void AwakeSingleton() override;
    void ShowRacePanels(bool shown);
    void ShowStartPanels(bool shown);
    void SetCarListener(bool hears);

    /// As it was when the pause began.
    float currentTimeScale = 1;
};
