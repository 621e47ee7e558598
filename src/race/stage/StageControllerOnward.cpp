/*
 * Takes the player out of a stage, either back to the hub or into another race in the same scene.
 * Both ways go through SetDownRace, which clears the cars, wrecks and traffic and lays a fresh
 * road. RestartStage and StartToNewStage then call SetUpInPlace to spawn a car and start the game,
 * while ReturnToHub hides the race's interface and shows the menu. QuitStage leads to ReturnToHub
 * and may put an interstitial ad before it.
 */
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "menu/hub/LevelProfile.h"
#include "menu/hub/MenuPanel.h"
#include "missions/stage/MissionControllerZorvaths.h"
#include "online/ads/AdvertisementController.h"
#include "race/flow/GameController.h"
#include "race/road/RoadController.h"
#include "race/spawn/OpponentSpawnController.h"
#include "race/spawn/Point.h"
#include "race/spawn/SpawnPoint.h"
#include "race/stage/StageController.h"
#include "race/traffic/DummyTraficController.h"
#include "race_ui/FadeController.h"
#include "race_ui/GamePlayUi.h"
#include "race_ui/GameUiController.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "race_ui/pit_stop/PlayerPerksView.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/effects/FXController.h"
#include "vehicles/lighting/LightingManager.h"
#include "vehicles/physics/CarController.h"

namespace {

constexpr float FadeSeconds = 0.75f;
constexpr int FirstLevelWithInterstitials = 10;

void PutCameraBack()
{
    const Object& point = *SpawnPoint::Instance()->initialCameraPoint->GetObject();
    const auto rig = CameraController::Instance();
    rig->GetObject()->SetPose(point.Position(), point.Rotation());
}

} // namespace

// Level 9 gets no interstitial, level 10 does.
bool StageController::ShowIntersitial() const
{
    return LevelProfile::CurrentLevel() >= FirstLevelWithInterstitials;
}
void StageController::ShowHomeButton(bool shown)
{
    GameUiController::Instance()->homeButton->SetActive(shown);
}
void StageController::FadeThen(Action next)
{
    FadeController::Instance()->StartFade(std::move(next), FadeSeconds, 1);
}

void StageController::WatchAdThen(Action rewarded)
{
    GamePlayUi::Instance()->WatchAdThen(this, std::move(rewarded));
}

void StageController::QuitStage(bool showIntersital)
{
    const auto ads = AdvertisementController::Instance();
    if (!showIntersital || !ads->IsInterstitialVideoAvailable())
        return ReturnToHub();

    // Either outcome of the ad leads to the hub. Both handlers are removed first, so a second
    // report cannot take the player there twice.
    const auto quitOnce = [this, ads] {
        ads->OnSuccesfullyFinishedIntersitatialAd.Clear();
        ads->OnFailedShowIntersititialAd.Clear();
        ReturnToHub();
    };
    ads->OnSuccesfullyFinishedIntersitatialAd.Set(this, quitOnce);
    ads->OnFailedShowIntersititialAd.Set(this, quitOnce);
    ads->ShowIntersitialAd("", "");
}

void StageController::ReturnToHub()
{
    MissionControllerZorvaths::Instance()->Dispose();
    LightingManager::Instance()->SetTimeOfDay(LightCondition::Night);
    zorvathStageStaticDatas.clear();
    SetDownRace();
    ClearPlayerBoosterCityDatas();
    GamePlayUi::Instance()->child->SetActive(false);
    GamePlayUi::Instance()->SetInitialState();
    // The result's backdrop is hidden now until the next race's result, which makes its own; the hub's warm-up, in this
    // frame, need not compile beside its megabytes.
    Image::LetGoOfHiddenPictures(*GamePlayUi::Instance()->GetObject());
    MenuPanel::Instance()->child->SetActive(true);
    PutCameraBack();
    // What this stage built for its city, boss and rivals, and for its busiest moment, would otherwise stay beside what
    // the next one builds.
    FXController::Instance()->ReleaseSpares();
    Template::ReleaseIdle();
}

void StageController::RestartStage(std::vector<std::string> perkIds)
{
    // Kept in a local because SetDownRace resets the stage on the way; the same number is set
    // again afterwards.
    const int index = _currentStageIndex;
    // Drops the record of the attempt being repeated, so that the list does not carry it beside
    // the new one. StartToNewStage leaves it in.
    std::erase(zorvathStageStaticDatas, currentStageStaticData);
    playerPerks = std::move(perkIds);
    SetDownRace();
    SetCurrentStageIndex(index);
    SetUpInPlace();
}

void StageController::StartToNewStage(std::vector<std::string> perkIds)
{
    const int index = _currentStageIndex;
    playerPerks = std::move(perkIds);
    SetDownRace();
    SetCurrentStageIndex(index);
    SetCurrentStageIndex(index + 1);
    SetUpInPlace();
}

void StageController::SetDownRace()
{
    CancelCalls();
    HearRoad(true);
    MissionControllerZorvaths::Instance()->ResetMissions();
    ResetStage();
    GamePlayUi::Instance()->playerPerksView->Reset();
    GamePlayUi::Instance()->PlayerCarAbilityViewController->ResetBoosters();

    GameController& game = *GameController::Instance();
    // The list is emptied before the first car is destroyed, so code that runs during the
    // destruction does not find dying cars in it.
    for (const Ref<CarController>& car : std::exchange(game.m_AllCars, {}))
        if (car)
            Destroy(car->GetObject());
    game.m_CarDictionary.clear();
    OpponentSpawnController::Instance()->ClearWrecks();
    // Traffic is cleared before the new road is laid, because new road pieces get their traffic as
    // they are announced; cleared afterwards, those fresh cars would be parked again.
    DummyTraficController::Instance()->ResetTrafic();
    RoadController::Instance()->ResetRoad();
    RoadController::Instance()->CreateInitialRoadPath();
}

// Expects SetDownRace to have run, which removes the old cars and leaves a road to spawn on.
// InitGame comes last, when the car, the interface and the camera are in place.
void StageController::SetUpInPlace()
{
    SpawnPoint::Instance()->SpawnCar();
    GamePlayUi::Instance()->SetChildState(true);
    GamePlayUi::Instance()->SetInitialState();
    PutCameraBack();
    GameController::Instance()->InitGame();
}
