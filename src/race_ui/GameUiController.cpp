/*
 * Runs the race screen's buttons, its pause and quit paths, the lap captions and the switching of
 * panels at the start and the finish. Settings and home freeze time through TimeScaleController
 * and return to its previous scale, while the pause menu keeps the scale in currentTimeScale and
 * sets Time directly, so each way in needs its own way out. Many panels exist in only one kind of
 * race and are therefore switched through SetActiveIfBound.
 */
#include "race_ui/GameUiController.h"

#include "core/localization/LocalizationController.h"
#include "core/util/SetActiveIfBound.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "menu/loading/QuitGamePopup.h"
#include "online/analytics/AnalyticController.h"
#include "race/entity/CarStatistic.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/setup/RaceInfo.h"
#include "race/setup/RaceSettings.h"
#include "race/stage/StageController.h"
#include "race_ui/TimeScaleController.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "race_ui/league/CheckPointView.h"
#include "race_ui/league/DepartureTimerBar.h"
#include "race_ui/league/EliminationEndGameResult.h"
#include "race_ui/league/RacePanelUI.h"
#include "race_ui/league/TotalComboView.h"
#include "race_ui/league/TrackLine.h"
#include "race_ui/plates/CarHudManager.h"
#include "race_ui/reactions/GameplayReactionManager.h"
#include "race_ui/stage/CarStateUI.h"
#include "shop/messages/NoMoreAdPopupView.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/driving/DrivingTypeControl.h"

REFLECT(GameUiController,
        FIELDS(carStateUI, playerCarAbilityViewController, RageView, racePanelUI, totalComboView,
               OffScreenIndicatorCanvasTransform, RegimeCanvasTransform, lapCounter, finalLapSource),
        // The stage game's panels and coins are not in a league race, and the league's panels not in a stage.
        OPTIONAL(settingsPanel, homePanel, settingsButton, homeButton, moneyIcon, CoinText, InGameMenu,
                 elimationEndGameResult, noAdMessageBox, CountDown, departureTimerBar, gearPanel,
                 TouchToAccelerateTextAnimation, trackLine, checkPointView, endGameResult, gameMainMenu, pauseButton,
                 quitGamePopupParent, noMoreAdPopupParent),
        HANDLERS(OnPressedSettingsButton, OnPressedSettingsExitButton, OnPressedHomeButton, OnPressedHomeExitButton,
                 OnPressedHomeYesButton, PauseGameButtonPressed, ContiuneGameButtonPressed, QuitGameButtonPressed,
                 HandleGameFinished, OnPressedStopGame, RestartLevel, SkipMainMenu, OpenDepartureTimer,
                 CloseDepartureTimer, ShowNoAddPopup, SetTimeScale))

namespace {

constexpr float LapCaptionFadeTime = 0.8f;
constexpr char QuitPopup[] = "Popups/GamePlayPopups/QuitGamePopup";

int LapCount()
{
    // Without a selected race the count is 0, which turns the lap captions off in
    // SetLapFinishedState.
    return RaceSettings::selectedLootInfo ? RaceSettings::selectedLootInfo->CurrentTrack.value : 0;
}

void Freeze()
{
    if (const Ref<CameraController> camera = CameraController::Instance())
        camera->ResetActionSequence();
    TimeScaleController::SetTimeScale(0);
}

} // namespace

Ref<GameUiController> GameUiController::Instance()
{
    // Falls back on a search of the scene while there is no existing instance.
    return Existing() ? Existing() : Scenes::Find<GameUiController>();
}

void GameUiController::AwakeSingleton()
{
    // Without a camera controller carCamera stays empty, and SetCarListener then does nothing.
    if (const Ref<CameraController> camera = CameraController::Instance())
        carCamera = camera->carCamera;
}

void GameUiController::OnPressedSettingsButton()
{
    if (StageController::InTutorial)
        return;
    settingsPanel->SetActive(true);
    // Settings silence the game by volume, the home panel by switching off the car camera's
    // listener. Each exit handler has to undo the means its own panel used.
    AudioListener::SetVolume(0);
    Freeze();
}

void GameUiController::OnPressedSettingsExitButton()
{
    settingsPanel->SetActive(false);
    AudioListener::SetVolume(1);
    TimeScaleController::SetPreviousTimeScale();
}

void GameUiController::OnPressedHomeButton()
{
    if (StageController::InTutorial)
        return;
    Freeze();
    homePanel->SetActive(true);
    SetCarListener(false);
}

void GameUiController::OnPressedHomeExitButton()
{
    homePanel->SetActive(false);
    TimeScaleController::SetPreviousTimeScale();
    SetCarListener(true);
}

void GameUiController::OnPressedHomeYesButton()
{
    homePanel->SetActive(false);
    if (const Ref<StageController> stage = StageController::Instance())
        stage->QuitStageFromMenu();
    // The scale is set to 1 rather than to the previous one, as the race is being left and not
    // resumed.
    TimeScaleController::SetTimeScale(1);
    SetCarListener(true);
    // The listener is on again by now, so the reactions' source is muted by itself.
    if (const Ref<GameplayReactionManager> reactions = GameplayReactionManager::Instance())
        reactions->ReactionSource->SetMute(true);
}

void GameUiController::SetCarListener(bool hears)
{
    if (const Ref<AudioListener> listener = carCamera ? carCamera->GetComponent<AudioListener>() : nullptr)
        listener->SetEnabled(hears);
}

void GameUiController::SetLapFinishedState()
{
    if (LapCount() <= 0)
        return;
    // A player's car without a record gets no captions.
    if (const auto statistic = GameController::RaceEntity->RecordOf(GameController::PlayerCar()))
        statistic->OnRacerFinishedLap.Add(this, &GameUiController::HandleLapFinished);
}

void GameUiController::HandleLapFinished(const std::shared_ptr<CarStatistic>& statistic)
{
    const int lap = statistic->CurrentLap();
    // The last line reports the last lap again, as the car finishes: that is the finish, not a lap to begin.
    if (lap > LapCount() || statistic->IsFinished())
        return;
    // In a race of three laps, lap 2 shows the caption with its number, lap 3 shows the final-lap
    // text and plays its sound, and a report of lap 4 has already returned above.
    const bool isFinal = lap == LapCount();
    // Once the race has ended the sound is left out, but the caption still appears.
    if (isFinal && !GameController::RaceIsEnded())
        finalLapSource->Play();
    LocalizationController::GetTranslateText(
        "RegimeScene", isFinal ? "FinalLapText" : "LapCaption",
        [&](const std::string& text) { lapCounter->SetText(isFinal ? text : fmt::format("{} {}", text, lap)); });
    lapCounter->SetActive(true);
    Tween::Fade(lapCounter, 0, LapCaptionFadeTime).OnComplete(this, [this] {
        // The fade leaves the label at zero opacity. Setting it to white makes it opaque again, or
        // the next lap's caption would be invisible.
        lapCounter->SetColor(Colors::White);
        lapCounter->SetActive(false);
    });
}

void GameUiController::PauseGameButtonPressed()
{
    // The scale must be read before it is set to 0, since ContiuneGameButtonPressed restores it
    // from here.
    currentTimeScale = Time::Scale();
    Time::SetScale(0);
    AnalyticController::Instance()->RaceGuiEvent("Pause");
    ShowRacePanels(false);
    SetActiveIfBound(trackLine, false);
    // The start panels matter only until the countdown is over. Hiding them later would be
    // needless, and the way back makes the same choice.
    if (!GameController::Instance()->CountDownCompleted)
        ShowStartPanels(false);
    // A pause that froze the race without its panel would leave the player no way on.
    SetActiveIfBound(gameMainMenu, true);
}

void GameUiController::ContiuneGameButtonPressed()
{
    SetActiveIfBound(gameMainMenu, false);
    ShowRacePanels(true);
    // After the countdown the track line returns; before it, the departure timer and the countdown
    // do, and the track line stays hidden until it is opened.
    if (GameController::Instance()->CountDownCompleted)
        OpenTrackLine();
    else
        ShowStartPanels(true);
    // A scale of 0 was saved if time already stood still when the pause began. Restoring that
    // would leave the race frozen with its menu closed, so it becomes 1.
    Time::SetScale(currentTimeScale > 0 ? currentTimeScale : 1);
}

// The same road as the quit popup's: through the interstitial and memory scenes at full speed, with nothing of the
// race booked and the lesson race's mark cleared.
void GameUiController::QuitGameButtonPressed()
{
    SetActiveIfBound(gameMainMenu, false);
    SkipMainMenu();
}

void GameUiController::SkipMainMenu()
{
    // Listeners hear of the quit first, while the pause's time scale and the tutorial mark are
    // still as they were.
    QuitGamePopup::OnQuitMenu.SafeInvoke();
    Time::SetScale(1);
    GameController::IsRaceAfterTutorial = false;
    QuitGamePopup::LeaveThroughInterstitial(false);
}

void GameUiController::HandleGameFinished()
{
    ShowRacePanels(false);
    SetActiveIfBound(endGameResult, true);
    SetActiveIfBound(trackLine, false);
    // The event comes last, so its listeners find the race panels hidden and the result panel, if
    // there is one, already up.
    GameFinished.SafeInvoke();
}

void GameUiController::OnPressedStopGame()
{
    const Ref<QuitGamePopup> popup = Instantiate<QuitGamePopup>(QuitPopup, quitGamePopupParent);
    // The layer moves behind its siblings in order, so that the popup is drawn over them.
    quitGamePopupParent->SetAsLastSibling();
    popup->SetActive(true);
}

void GameUiController::ShowRacePanels(bool shown)
{
    SetActiveIfBound(InGameMenu, shown);
    SetActiveIfBound(racePanelUI, shown);
}

void GameUiController::ShowStartPanels(bool shown)
{
    SetActiveIfBound(departureTimerBar, shown);
    SetActiveIfBound(CountDown, shown);
}

void GameUiController::HideRaceControls()
{
    // The interface, the steering and the name plates are looked up separately, so a race that
    // lacks one of them still has the others hidden.
    if (const Ref<GameUiController> ui = Instance()) {
        SetActiveIfBound(ui->pauseButton, false);
        SetActiveIfBound(ui->quitGamePopupParent, false);
        SetActiveIfBound(ui->playerCarAbilityViewController, false);
        SetActiveIfBound(ui->RageView, false);
    }
    if (const Ref<DrivingTypeControl> steering = DrivingTypeControl::Instance)
        SetActiveIfBound(steering->LeftRigthControlObject, false);
    // The result screen stands over the race, and the names over the cars would read through it.
    if (const Ref<CarHudManager> plates = CarHudManager::Instance())
        plates->HidePlates();
}

void GameUiController::StartCountDown()
{
    SetActiveIfBound(CountDown, true);
}

void GameUiController::OpenTrackLine()
{
    SetActiveIfBound(trackLine, true);
}

void GameUiController::OpenDepartureTimer()
{
    SetActiveIfBound(departureTimerBar, true);
}

void GameUiController::CloseDepartureTimer()
{
    SetActiveIfBound(departureTimerBar, false);
    // The gear panel takes the place of the departure timer.
    SetActiveIfBound(gearPanel, true);
}

void GameUiController::HandleEliminationRaceFinished()
{
    // Unlike HandleGameFinished, this opens no result panel and raises no GameFinished event.
    ShowRacePanels(false);
    SetActiveIfBound(trackLine, false);
}

void GameUiController::ShowNoAddPopup()
{
    SetActiveIfBound(noAdMessageBox, true);
}

void GameUiController::SetCarStateUi(Ref<CarController> car)
{
    carStateUI->SetSelectedCar(std::move(car));
}

Ref<NoMoreAdPopupView> GameUiController::ShowNoMoreAdPopup()
{
    // Without a layer for the offer, this component's own object becomes the parent.
    const Ref<Object> parent = noMoreAdPopupParent ? noMoreAdPopupParent : Ref<Object>(GetObject());
    // The result hides the popups' layer with the quit question in it; the offer comes up on it all the same.
    parent->SetActive(true);
    const Ref<NoMoreAdPopupView> offer = Instantiate<NoMoreAdPopupView>(NoMoreAdPopupView::Path, parent);
    // The offer is handed back hidden, and it is for the caller to show it.
    offer->SetActive(false);
    return offer;
}
