/*
 * Turns the stage's racers into cars on the start layout and takes them out of the race again.
 * SpawnRacer chooses a point for each racer, and SpawnOpponentRacerCar builds the car there and
 * enters it in GameController's lists. Both ways out pass through Withdraw, which clears those
 * entries before the car's object is destroyed. A car whose health has run out remains as a wreck
 * until RemoveWreck or ClearWrecks takes it, while one left behind goes at once.
 */
#include "race/spawn/OpponentSpawnController.h"

#include "abilities/CarAbilityController.h"
#include "abilities/agents/OpponentAbilityAgent.h"
#include "core/profile/ZorvathsProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/scene/Scenes.h"
#include "missions/stage/FindMission.h"
#include "missions/stage/ZorvathBossRaceMission.h"
#include "missions/stage/ZorvathRageMission.h"
#include "race/entity/PositioningCar.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/setup/Racer.h"
#include "race/spawn/SpawnPoint.h"
#include "race/stage/StageController.h"
#include "vehicles/driving/CatchupSpeedMultiplierModifier.h"
#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/health/CarHealthManager.h"
#include "vehicles/physics/CarController.h"

REFLECT(OpponentSpawnController)

namespace {

/// Takes the car out of every list of the race, and gives its racer; null when it had left already.
std::shared_ptr<Racer> Withdraw(const Ref<CarController>& car)
{
    GameController& game = *GameController::Instance();
    // Looked up first, because the racer is the key of the dictionary entry that is removed next.
    const std::shared_ptr<Racer> racer = RaceEntity::RacerOf(car);
    game.m_CarDictionary.Remove(racer);
    std::erase(game.m_AllCars, car);
    if (GameController::RaceEntity)
        GameController::RaceEntity->Remove(car);
    if (game.OpponentAbilityAgent)
        game.OpponentAbilityAgent->DiscardAgent(car);
    return racer;
}

} // namespace

Ref<OpponentSpawnController> OpponentSpawnController::Instance()
{
    static Ref<OpponentSpawnController> instance;
    return Scenes::FindOnce(instance);
}

void OpponentSpawnController::SpawnRacer()
{
    const SpawnPoint& layout = *SpawnPoint::Instance();
    const auto& missions = StageController::Instance()->stageInfo.missionData;
    const bool bossStage = FindMission<ZorvathBossRaceMission>(missions);
    // While onboarding is unfinished, SpawnPoint::SpawnCar puts the player on opponent point 1, so
    // the opponent of index 1 starts from the player's point. Without this exchange two cars would
    // stand on one point.
    const bool swapped = FindMission<ZorvathRageMission>(missions) || !ZorvathsProfile::IsOnboardingCompleted();

    // Of seven racers only those with index 0 to 4 are spawned. A layout with too few points for
    // an index makes at() throw.
    for (size_t i = 0; i < std::min(opponentInfos.size(), MaxOpponents); ++i) {
        const size_t place = bossStage ? SpawnPoint::BossPoint : i;
        const bool takesPlayersPoint = swapped && place == SpawnPoint::SwappedPoint;
        SpawnOpponentRacerCar(opponentInfos[i],
                              takesPlayersPoint ? layout.playerSpawnPoint : layout.opponentsSpawnPoints.at(place));
    }
}

void OpponentSpawnController::SpawnOpponentRacerCar(const std::shared_ptr<Racer>& racer, Ref<Point> spawnPoint)
{
    const RacerCar& racerCar = racer->racerCar;
    const auto preset = GameData::RequiredCar(racerCar.racerCarId);
    const Ref<CarController> car =
        Instantiate(preset->m_CarPrefab, {spawnPoint->Position(), spawnPoint->GetObject()->Rotation()});

    if (const Ref<CarHealthManager> health = CarHealthManager::Instance())
        health->CreateHealthHud(car, racer->isBossRacer ? HealthType::Boss : HealthType::Opponent);
    car->maxSteerHelpValue = racerCar.carHandling();
    car->SetCarConfig(float(racerCar.RealTorque()));
    // A skin id that the preset does not know falls back to the first skin, so a preset needs at
    // least one.
    const CarSkin* skin = preset->FindSkin(racerCar.raceCarSkinSettings.skinId);
    car->SetCarSkin(skin ? *skin : preset->carSkins.at(0), *preset, racerCar.raceCarSkinSettings);

    if (const Ref<CarAbilityController>& abilities = car->CarAbilityController()) {
        abilities->InitCarAbilities(racer);
        for (const PlayerBoosterData& booster : racer->AbilityDatas)
            abilities->SetAbility(booster);
    }
    car->DriftAIControlComponent->SetAssignedLaneType(spawnPoint->initialLine);
    car->GetObject()->AddComponent<CatchupSpeedMultiplierModifier>();

    GameController& game = *GameController::Instance();
    // The car is entered both in the plain list and under its racer; Withdraw has to undo the two
    // together.
    game.m_AllCars.push_back(car);
    game.m_CarDictionary[racer] = car;
}

void OpponentSpawnController::OnStartedRace()
{
    // RaceEntity must be set by now, as it is not tested here. The player's car is set moving like
    // the others, and only then gets its different execute type.
    for (const auto& record : GameController::RaceEntity->CarsStatistics) {
        record->PositioningCar->SetMoveState();
        DriftAIControl& driver = *record->Car->DriftAIControlComponent;
        driver.SetMoveState();
        if (record->Car->IsDrivenByPlayer())
            driver.ChangeExecuteType(false);
    }
}

void OpponentSpawnController::HandleOpponentHealtFinished(Ref<CarController> opponentRacer)
{
    const std::shared_ptr<Racer> racer = Withdraw(opponentRacer);
    if (const Ref<CarAbilityController>& abilities = opponentRacer->CarAbilityController())
        abilities->SetEnabled(false);
    wrecks.push_back(opponentRacer);
    // The boss flag is copied now, since the racer may be null and is not kept with the wreck.
    StartRoutine(RemoveWreck(opponentRacer, racer && racer->isBossRacer));
}

// Takes its arguments by value, so that they live on in the coroutine through the wait, after the
// caller has returned.
Routine OpponentSpawnController::RemoveWreck(Ref<CarController> car, bool wasBoss)
{
    co_await Seconds(WreckSeconds);
    if (car)
        Destroy(car->GetObject());
    std::erase_if(wrecks, [&](const Ref<CarController>& wreck) { return !wreck || wreck == car; });
    // Raised after the wait, so a boss stage runs on for about three seconds once the boss's
    // health is gone.
    if (wasBoss)
        OnBossRacerDead.SafeInvoke();
}

void OpponentSpawnController::ClearWrecks()
{
    // Comes first, or a RemoveWreck that is still waiting would go on and report its boss.
    StopAllRoutines();
    for (const Ref<CarController>& wreck : std::exchange(wrecks, {}))
        if (wreck)
            Destroy(wreck->GetObject());
}

// Leaves no wreck and raises no OnBossRacerDead, not even for a boss.
void OpponentSpawnController::HandleOpponentStayBack(Ref<CarController> carController)
{
    Withdraw(carController);
    Destroy(carController->GetObject());
}
