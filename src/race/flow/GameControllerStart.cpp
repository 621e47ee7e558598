/*
 * Takes a prepared race from the loading screen to cars under way. StartRace launches a routine
 * that waits for loading and the countdown, then begins the race and frees the boosters after a
 * delay. HandleRaceStart goes the short way, with neither countdown nor delay. Both meet in
 * BeginRace, whose event tells its listeners to set the cars going.
 */
#include "abilities/CarAbilityController.h"
#include "core/profile/PlayerProfile.h"
#include "data/racing/TrackPreset.h"
#include "engine/scene/Scenes.h"
#include "menu/loading/LoadingScreenUI.h"
#include "race/flow/GameController.h"
#include "race/setup/RaceSettings.h"
#include "race_ui/GameUiController.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "race_ui/league/DepartureTimerBar.h"
#include "race_ui/league/RacePanelUI.h"
#include "tutorial/GamePlayTutorialController.h"
#include "vehicles/camera/SlowMotionCaptureController.h"
#include "vehicles/physics/CarController.h"

namespace {

/// Seconds after a countdown in which nobody may use a booster.
constexpr float AbilityDelay = 5;

} // namespace

void GameController::HandleRaceStart()
{
    GameUiController::Instance()->racePanelUI->SetPerkIndicators();
    BeginRace();
    ActivateAbilities();
}

void GameController::StartRace()
{
    StartRoutine(CountDownAndStart());
}

// Goes on only once CountDownCompleted is true. The flag is not cleared here, so it must be false
// on entry for the countdown to hold the cars.
Routine GameController::CountDownAndStart()
{
    co_await Until(&LoadingScreenUI::IsLoaded);

    // A track raced without its interface has neither the bar nor the countdown, and what counts down in their place
    // sets `CountDownCompleted`.
    const int perfectLaunches = PlayerProfile::PerfectLaunchBoosterCount();
    if (const auto bar = Scenes::Find<DepartureTimerBar>(Hidden::Include)) {
        bar->SetPerfectLaunchText(perfectLaunches);
        bar->SetActive(true);
    }
    if (!DepartureTimerBar::IsPerfectLaunchShowed() &&
        (perfectLaunches > 0 || PlayerCarAbilityViewController::limitlessPerfect))
        MakeTurboLaunchTutorial();

    const auto ui = GameUiController::Instance();
    if (ui)
        ui->StartCountDown();
    InitiliazePlayerCarHandlingAndStrafing();
    if (ui)
        ui->racePanelUI->SetPerkIndicators();
    co_await Until([this] { return CountDownCompleted; });

    if (ui)
        ui->OpenTrackLine();
    BeginRace();
    GetObject()->AddComponent<SlowMotionCaptureController>();
    co_await Seconds(AbilityDelay);
    ActivateAbilities();
}

// The order matters to listeners: the abilities are initialised before OnStartRaceAction, while
// m_RaceIsStarted is set only after every listener has run.
void GameController::BeginRace()
{
    StartCarAbilities();
    OnStartRaceAction.SafeInvoke();
    m_RaceIsStarted = true;
    for (const Ref<CarController>& car : m_AllCars)
        car->ContiounusParticle = RaceSettings::selectedLootInfo->CurrentTrack.key->isEarthParticle;
}

void GameController::StartCarAbilities()
{
    for (const Ref<CarController>& car : m_AllCars)
        car->CarAbilityController()->InitAbilityUsage();
}

// Needs the bar in the scene, hidden or not, so LeagueRaceStart calls it only when there is an
// interface.
void GameController::StartPerfectLaunchForPlayerCar()
{
    const auto bar = Scenes::Find<DepartureTimerBar>(Hidden::Include);
    bar->SetActive(true);
    bar->StartWithPerfectLaunch();
}

void GameController::MakeTurboLaunchTutorial()
{
    const auto lessons = Scenes::Find<GamePlayTutorialController>();
    if (!lessons || PlayerProfile::PerfectLaunchBoosterCount() < 1 || !Scenes::Find<TutorialMessageBoxes>())
        return;
    // Marked as shown only when the lesson can really run; after an early return above it can
    // still come in a later race.
    DepartureTimerBar::SetIsPerfectLaunchShowed(true);
    lessons->StartTurboLaunchCoroutine();
}
