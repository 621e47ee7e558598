/*
 * Starts a stage from a single press. OnPressedSwipeStart resumes the mission viewer's animation,
 * runs Strafe and then unmutes the reaction sound. Strafe calls the race's singletons in turn,
 * from opponents and stage to abilities, traffic, missions and the finish line, and hides this
 * panel on the way. Steering and coin collection follow a moment later, through the delayed call
 * that Strafe sets up first.
 */
#include "race_ui/stage/SwipePanel.h"

#include "abilities/CarAbilityController.h"
#include "abilities/agents/OpponentAbilityAgent.h"
#include "abilities/rage/RageObserver.h"
#include "core/profile/ZorvathsProfile.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "missions/stage/MissionControllerZorvaths.h"
#include "missions/stage_ui/MissionViewer.h"
#include "missions/stage_ui/MissionViewerTab.h"
#include "race/flow/GameController.h"
#include "race/spawn/OpponentSpawnController.h"
#include "race/stage/CoinCollector.h"
#include "race/stage/FinishLineObserver.h"
#include "race/stage/StageController.h"
#include "race/traffic/DummyTraficController.h"
#include "race_ui/GamePlayUi.h"
#include "race_ui/rage/RageView.h"
#include "race_ui/reactions/GameplayReactionManager.h"
#include "vehicles/driving/CarResetter.h"
#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/driving/DrivingTypeControl.h"
#include "vehicles/effects/TurboVisualManager.h"
#include "vehicles/physics/CarController.h"

REFLECT(SwipePanel, OPTIONAL(missionViewer), HANDLERS(OnPressedSwipeStart))

void SwipePanel::OnPressedSwipeStart()
{
    // The viewer is optional and its animated part may be unset, so both are tested; the stage
    // starts either way.
    if (missionViewer && missionViewer->missionViewerforAnim)
        missionViewer->missionViewerforAnim->ContinueAnim();
    Strafe();
    if (const Ref<GameplayReactionManager> reactions = GameplayReactionManager::Instance())
        reactions->ReactionSource->SetMute(false);
}

// The mission tab scales it up again once the player may start.
void SwipePanel::OnDisable()
{
    GetObject()->SetLocalScale(0);
}

void SwipePanel::Strafe()
{
    TouchControlDelay();
    GameController::PlayerCar()->DriftAIControlComponent->ChangeExecuteType(false);
    OpponentSpawnController::Instance()->OnStartedRace();
    StageController::Instance()->StartStage();
    StartAbilities();
    SetActive(false);

    DummyTraficController::stopTrafic = 1;
    MissionControllerZorvaths::Instance()->executeMission = true;
    MissionControllerZorvaths::Instance()->_defaultInterval = 1;
    // GetOrAddComponent keeps a resetter that a car already has, so a car never gets a second one
    // from here.
    for (const Ref<CarController>& car : GameController::AllCars())
        car->GetObject()->GetOrAddComponent<CarResetter>();
    FinishLineObserver::Instance()->StartExecute();
}

// The touch that starts the stage must not steer as well.
void SwipePanel::TouchControlDelay()
{
    constexpr float DelaySeconds = 0.2f;
    // The delay runs on unscaled time, so a slowed or paused game clock does not stretch it. The
    // callback captures nothing and looks the singletons up when it fires.
    Tween::DelayedCall(this, DelaySeconds, [] {
        DrivingTypeControl& steering = *DrivingTypeControl::Instance;
        // DriveType must be set before DrivingTypeChanged announces it, or listeners would act on
        // the previous type.
        steering.DriveType = steering.CurrentDriveType;
        steering.DrivingTypeChanged();
        CoinCollector::Instance()->StartCollector();
    }).SetUnscaled();
}

void SwipePanel::StartAbilities()
{
    const bool onboarded = ZorvathsProfile::IsOnboardingCompleted();
    if (onboarded) {
        // This is a copy of the car list, so erasing the player leaves the controller's own list
        // whole. Until onboarding is completed, opponents are not handed to the ability agent at
        // all.
        GameController::Cars opponents = GameController::AllCars();
        std::erase(opponents, GameController::PlayerCar());
        OpponentAbilityAgent::Instance()->SetOpponentAbilityAgent(
            opponents, StageController::Instance()->stageInfo.GetOpponentHardness());
    }
    if (MissionControllerZorvaths::Instance()->UseBooster())
        for (const Ref<CarController>& car : GameController::AllCars())
            car->CarAbilityController()->StartInitialCoolDown();

    CarAbilityController& player = *GameController::PlayerCar()->CarAbilityController();
    // Rage is held back only while both conditions hold: a player who has finished the first stage
    // but not the onboarding keeps it. The flag is cleared before AutoFillRageStart, which runs in
    // either case.
    if (!onboarded && !StageController::isOnbardingFinishedFirstStage) {
        GamePlayUi::Instance()->rageView->SetActive(false);
        player.rageObserver->rageInitiliazed = false;
    }
    player.AutoFillRageStart();
    if (player.turboVisualManager)
        player.turboVisualManager->IsPlayerCar = true;
}
