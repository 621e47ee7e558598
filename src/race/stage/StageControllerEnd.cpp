/*
 * Ends a stage, whether the pit stop is reached, the player's car is wrecked or the player quits
 * from the menu. Each way leaves RoadController::destroyRoad false, so that a later ending finds
 * the stage already over, and goes through StopRacing to shut the race down. After a screen fade
 * the paths part: onboarding stages move the onboarding on, later ones hand over to StageResult,
 * and a wreck offers a restart or shows its own panel.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/agents/OpponentAbilityAgent.h"
#include "abilities/perks/Perk.h"
#include "abilities/rage/RageObserver.h"
#include "core/profile/PlayerCityProfile.h"
#include "core/profile/PlayerProfile.h"
#include "core/profile/ZorvathsProfile.h"
#include "data/GameData.h"
#include "data/content/PerkScriptableObject.h"
#include "engine/audio/AudioListener.h"
#include "menu/hub/LevelProfile.h"
#include "menu/hub/RaceView.h"
#include "missions/stage_ui/MissionViewer.h"
#include "race/coins/CoinSpawner.h"
#include "race/flow/GameController.h"
#include "race/road/RoadController.h"
#include "race/spawn/SpawnPoint.h"
#include "race/stage/FinishLineObserver.h"
#include "race/stage/StageController.h"
#include "race/stage/StageResult.h"
#include "race/traffic/DummyTraficController.h"
#include "race_ui/GamePlayUi.h"
#include "race_ui/results/StageFailedView.h"
#include "race_ui/results/StatisticsPanel.h"
#include "race_ui/results/ZorvathStageStaticData.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/driving/CarResetter.h"
#include "vehicles/driving/CarStrafing.h"
#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/physics/CarController.h"

namespace {

/// How long the camera stays on the player's wreck.
constexpr float WreckViewSeconds = 2;

struct BoosterUnlock {
    const char* id;
    int level;
};
constexpr BoosterUnlock BoosterUnlocks[]{{"turbo_1", 1}, {"shield_01", 10}, {"missile_01", 5}};

// Gives the booster once. A player who already owns one or more keeps the count, so a repeated
// call changes nothing, and an id without a record is ignored.
void Unlock(const std::string& boosterId)
{
    if (auto record = PlayerProfile::GetPlayerAbilityData(boosterId); record && record->abilityCollected <= 0) {
        record->abilityCollected = 1;
        PlayerProfile::SavePlayerAbilityData(*record, true);
    }
}

} // namespace

/// What every way of ending a stage does, once.
void StageController::StopRacing()
{
    if (currentStageStaticData)
        currentStageStaticData->Dispose();
    OpponentAbilityAgent::Instance()->Reset();
    GameController::PlayerCar()->CarAbilityController()->rageObserver->rageInitiliazed = false;
    // Ends the controller's running routines, so a caller that needs a routine of its own starts
    // it after StopRacing.
    StopAllRoutines();
    OnStageCompleted.SafeInvoke();
}

void StageController::StopCarResets()
{
    for (const Ref<CarController>& car : GameController::AllCars())
        if (car)
            car->CarResetterInstance->SetEnabled(false);
}

// Mutes the race by switching off the camera's listener, not the single sounds. It stays off
// behind the result views until SetDownRace turns it on again.
void StageController::HearRoad(bool heard)
{
    CameraController::Instance()->GetComponent<AudioListener>()->SetEnabled(heard);
}

void StageController::EnterPitStop()
{
    SendCompletedEvent();
    ShowHomeButton(false);
    FinishLineObserver::Instance()->StopExecute();
    DummyTraficController::Instance()->checkPlayerDistanceTraficCars = false;
    StopAllRoutines();
    // The latch that keeps the clock and a wreck from both ending one stage.
    if (!std::exchange(RoadController::destroyRoad, false))
        return;

    StopRacing();
    StopCarResets();
    DriftAIControl& driver = *GameController::PlayerCar()->DriftAIControlComponent;
    driver.ChangeExecuteType(true);
    driver.carStrafing->SetEnabled(false);
    CameraController::Instance()->SetDefaultToCamera();
    // The last argument makes this delete the city's saved progress; the stage index then goes
    // unused.
    CreateCityProfilData(GetCurrentCityId(), _currentStageIndex, true);
    // Started last, since StopRacing would have stopped it and the fade to the result would not
    // come.
    StartRoutine(FadeToResult());
}

Routine StageController::FadeToResult()
{
    CoinSpawner::Instance()->Dispose();
    co_await NextFrame();
    GamePlayUi::Instance()->SetFadeScreen([this] { LastStageEndPanelActivate(); });
}

// Runs when the fade calls back. The onboarding takes two stages: the first ends with the flag
// false and goes to FinishFirstOnboardingStage, the second finds it true and goes to
// FinishOnboarding. After that StageResult takes over.
void StageController::LastStageEndPanelActivate()
{
    HearRoad(false);
    ClearPlayerBoosterCityDatas();
    if (ZorvathsProfile::IsOnboardingCompleted()) {
        // Held in a member because the views' callbacks point to it and run long after this method
        // has returned.
        result = std::make_shared<StageResult>(*this);
        result->Begin();
    } else if (isOnbardingFinishedFirstStage) {
        FinishOnboarding();
    } else {
        FinishFirstOnboardingStage();
    }
}

void StageController::FinishFirstOnboardingStage()
{
    isOnbardingFinishedFirstStage = true;
    // Index 1 is the second onboarding mission; at() throws if the list holds fewer than two.
    RaceView::currentMission = GameData::GetlAllOnboardingMissionInfo().at(1);
    SetStages();
    Unlock(ZorvathsProfile::OnboardingBoosterId);
    FadeThen([this] { StartToNewStage({}); });
}

void StageController::FinishOnboarding()
{
    ZorvathsProfile::SetIsOnboardingCompleted(true);
    ZorvathsProfile::SetIsWelcomeGiftDue(true);
    isOnbardingFinishedFirstStage = false;

    PlayerCarData car = PlayerProfile::GetPlayerCarData(ZorvathsProfile::AfterOnboardingCarId).value();
    ++car.carCollectedAmount;
    PlayerProfile::SavePlayerCarData(car, true);
    SpawnPoint::SetCurrentSelectedCarId(car.carId);

    LevelProfile::SetCurrentLevel(1);
    RaceView::SetCurrentMisionInfo();
    // At level 1 ShowIntersitial is false, so the onboarding ends without an ad.
    FadeThen([this] { QuitStage(ShowIntersitial()); });
}

void StageController::SetOpenedBoosters()
{
    // The whole table is walked, so its order is free: level 5 unlocks turbo_1 and missile_01 and
    // passes over shield_01, which waits for level 10.
    for (const BoosterUnlock& unlock : BoosterUnlocks)
        if (LevelProfile::CurrentLevel() >= unlock.level)
            Unlock(unlock.id);
}

void StageController::CreateCityProfilData(const std::string& cityId, int stageIndex, bool deleteProfile)
{
    if (deleteProfile)
        PlayerCityProfile::DeleteCityProfile(cityId);
    else
        PlayerCityProfile::SavePlayerCityProfileData({.cityId = cityId, .stageIndex = stageIndex});
}

void StageController::HandlePlayerHealthFinished(Ref<CarController>)
{
    CoinSpawner::Instance()->Dispose();
    FinishLineObserver::Instance()->StopExecute();
    StageStarted = false;
    DummyTraficController::Instance()->checkPlayerDistanceTraficCars = false;
    if (!std::exchange(RoadController::destroyRoad, false))
        return;

    Log::Debug("Healt Finished");
    StopCarResets();
    StopRacing();
    // Going home from here would end the stage a second time.
    ShowHomeButton(false);
    GamePlayUi::Instance()->missionViewer->Reset();
    CallAfter(WreckViewSeconds, [] { CameraController::Instance()->SetDefaultToCamera(); });
    GamePlayUi::Instance()->SetFadeScreen([this] {
        Log::Debug("Fade Ended");
        HearRoad(false);
        if (numberRestartRights() > 0)
            OfferWreckRestart();
        else
            ShowWreckPanel();
    });
}

void StageController::OfferWreckRestart()
{
    const auto view = GamePlayUi::Instance()->GetStageFailedView();
    const auto restart = [this, view] {
        Destroy(view->GetObject());
        RestartAfterWreck();
    };
    view->pressedRestart.Set(this, [this, restart] {
        // A free offer restarts at once; otherwise the ad comes first. The view is destroyed
        // inside restart, so it stays up until then.
        if (!TakeFreeOffer())
            return WatchAdThen(restart);
        restart();
    });
    view->pressedQuit.Set(this, [this, view] {
        Destroy(view->GetObject());
        ShowWreckPanel();
    });
    view->SetActive(true);
}

void StageController::RestartAfterWreck()
{
    // Copied before RestartStage, which destroys the player's car and would take its perks along.
    std::vector<std::string> perkIds;
    for (const auto& perk : GameController::PlayerCar()->CarAbilityController()->perks)
        perkIds.push_back(perk->perkScriptableObject->perkId);
    RestartStage(std::move(perkIds));
    ShowHomeButton(true);
}

void StageController::ShowWreckPanel()
{
    const auto panel = GamePlayUi::Instance()->GetStaticsPanel();
    ClearPlayerBoosterCityDatas();
    panel->SetStageEndPanel(currentStageStaticData, false, StatisticsPanel::EndPanelConditionType::CarWrecked);
    panel->SetActive(true);
    // No share button for the first stage, index 0, nor during the onboarding.
    if (_currentStageIndex > 0 && ZorvathsProfile::IsOnboardingCompleted())
        panel->ActivateShareButton();
    panel->OnPressedContinue.Set(this, [this, panel] {
        Destroy(panel->GetObject());
        FadeThen([this] { QuitStage(ShowIntersitial()); });
    });
}

void StageController::QuitStageFromMenu()
{
    // Cleared without a test, so quitting goes ahead in any case, and a finish or a wreck that
    // still reports afterwards finds it false and returns early.
    RoadController::destroyRoad = false;
    StageStarted = false;
    FinishLineObserver::Instance()->StopExecute();
    StopRacing();
    GamePlayUi::Instance()->missionViewer->Reset();
    CameraController::Instance()->SetDefaultToCamera();
    CoinSpawner::Instance()->Dispose();
    ShowHomeButton(false);
    GamePlayUi::Instance()->SetFadeScreen([this] { QuitStage(false); });
}
