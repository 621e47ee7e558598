/*
 * Readies a race's cars step by step for the race strategies, which call these methods in the
 * order they need. The steps share the controller's car list and its map from racer to car; the
 * player's car goes first in the list, and the opponents' handling counts on that. Grid places
 * come from pole numbers, with further rows worked out behind the laid-out grid. The rest ties
 * what the race reports, such as its end or a passed checkpoint, to the controller and the
 * interface.
 */
#include "abilities/CarAbilityController.h"
#include "core/save/C.h"
#include "core/settings/SettingsProfile.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Random.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Template.h"
#include "missions/menu/MissionController.h"
#include "race/checkpoints/CheckPointController.h"
#include "race/entity/BodyTilt.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/flow/OpponentCarSpawnController.h"
#include "race/road/WaypointCircuit.h"
#include "race/setup/RaceSettings.h"
#include "race/spawn/Point.h"
#include "race/spawn/SpawnPoint.h"
#include "race/tricks/NearMissControl.h"
#include "race/tricks/OverTakeControl.h"
#include "race_ui/GameUiController.h"
#include "race_ui/league/CheckPointView.h"
#include "vehicles/driving/CarStrafing.h"
#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/health/CarHealthManager.h"
#include "vehicles/physics/CarController.h"

namespace {

constexpr float OvercastGrip = 0.95f;

const std::shared_ptr<Racer>& PlayerRacer()
{
    return RaceSettings::selectedLootInfo->playerRace;
}

// A boss always launches perfectly, and in the tutorial only the racer on pole 1 does besides.
// Otherwise each call draws afresh, so the caller has to keep the answer.
bool LaunchesPerfectly(const Racer& racer)
{
    if (racer.isBossRacer)
        return true;
    return RaceSettings::IsTutorial() ? racer.pollPosition == 1 : Random::Range(0, 10) < 5;
}

} // namespace

// Empties the map but not the list: a caller with opponents in the map must copy them first and
// put them back, as SetUpCircuitRace does. The spawn point must already hold the player's car.
void GameController::InitiliazePlayerCar()
{
    const std::shared_ptr<Racer> racer = PlayerRacer();
    m_CarDictionary.clear();
    m_PlayerCar = SpawnPoint::Instance()->spawnedCar->GetComponent<CarController>();

    CarController& car = *m_PlayerCar;
    CarHealthManager::Instance()->CreateHealthHud(m_PlayerCar, HealthType::Player);
    car.OverTakeController = car.GetObject()->AddComponent<OverTakeControl>();
    car.NearMissController = car.GetObject()->AddComponent<NearMissControl>();
    car.maxSteerHelpValue = racer->racerCar.carHandling();
    car.SetCarConfig(float(racer->racerCar.RealTorque()));
    car.CarAbilityController()->InitCarAbilities(racer);

    // At the front even when opponents are listed already, because InitiliazeOpponentsHandling
    // skips index 0 as the player's.
    m_AllCars.insert(m_AllCars.begin(), m_PlayerCar);
    m_CarDictionary[racer] = m_PlayerCar;
}

void GameController::SetBodyTiltDefaultPlayerCar()
{
    m_PlayerCar->GetComponentInChildren<BodyTilt>()->SetDefault();
}

void GameController::InitiliazeCarSound()
{
    for (const Ref<CarController>& car : m_AllCars)
        Destroy(car->GetComponent<AudioListener>());
}

void GameController::InitRaceEntity()
{
    // The controller lets go of the old entity before the new one is built; assignment alone would
    // build the new one while the old was still held.
    RaceEntity.reset();
    RaceEntity = std::make_shared<::RaceEntity>();
}

void GameController::InitiliazePlayerCarHandlingAndStrafing()
{
    m_PlayerCar->InitializePlayerHandling();
    const auto strafing = m_PlayerCar->GetObject()->GetOrAddComponent<CarStrafing>();
    // A static switch, so it is set for the class and not just for this car.
    CarStrafing::Enabled = true;
    m_PlayerCar->DriftAIControlComponent->carStrafing = strafing;
    strafing->CarHitDebrisFX = m_PlayerCar->CarAbilityController()->carHitDebris;
}

void GameController::InitiliazeOpponentsHandling()
{
    for (size_t i = 1; i < m_AllCars.size(); ++i)
        m_AllCars[i]->InitializeNPCHandling();
}

// Subscribes to the current RaceEntity, so it must follow InitRaceEntity: an entity made later
// would start without this reaction.
void GameController::SetEmojiState()
{
    const auto react = RaceSettings::IsTutorial() ? &RaceEntity::ShowPassEmoji : &RaceEntity::ShowPassEmojiWithRandom;
    RaceEntity->OnRatingChanged.Add(RaceEntity.get(), react);
}

void GameController::InitiliazeSpeedCross()
{
    C::valueSpeedCross = SettingsProfile::IsKMH() ? C::KMHMult : C::MPHMult;
}

// A car starts in its pole's lane, so that it drives off straight; a pole without one gives the lanes out in turn.
void GameController::SpawnCarOnSpawnPoints(const CarMap& cars)
{
    // Moves on for every car, even one whose pole names a lane, so the lane given out depends on
    // the car's place in the map.
    int lane = WaypointCircuit::minIndex;
    for (const auto& [racer, car] : cars) {
        const GridPlace place = PlaceOfPole(racer->pollPosition);
        car->GetObject()->SetPose(place.position, place.rotation);
        car->DriftAIControlComponent->SetAssignedLaneType(place.point ? place.point->initialLine : lane);
        ++lane;
    }
    spawnCompleted = true;
}

// Poles count from 1, the list from 0. With six places, pole 8 is two beyond the grid: it takes
// the lane at index 1 + 1 % 5 = 2, which is pole 3's, and stands two row gaps behind the last
// place.
GameController::GridPlace GameController::PlaceOfPole(int pole) const
{
    const int poles = int(CarPositions.size());
    if (pole >= 1 && pole <= poles) {
        const Ref<Object>& place = CarPositions[size_t(pole - 1)];
        return {place->Position(), place->Rotation(), place->GetComponent<Point>()};
    }
    // A single place still serves pole 1 above, but gives no lanes to repeat: the remainder below
    // would divide by zero.
    if (poles < 2 || pole < 1)
        throw std::out_of_range("no place on the grid for pole " + std::to_string(pole));
    // Behind the last row, each further car a row of its own, taking the lanes of poles 2, 3, ... in turn.
    const int beyond = pole - poles;
    const Ref<Object>& lane = CarPositions[size_t(1 + (beyond - 1) % (poles - 1))];
    const Ref<Object>& last = CarPositions.back();
    // Sideways position, height and rotation come from the lane's pole; only the distance back is
    // counted from the last place.
    Vec3 position = lane->Position();
    position.z = last->Position().z - ExtraRowGap * float(beyond);
    return {position, lane->Rotation(), lane->GetComponent<Point>()};
}

void GameController::AssignDepartureTimesToOpponents(const CarMap& cars)
{
    for (const auto& [racer, car] : cars)
        car->CarAbilityController()->PerfectLaunchCount = LaunchesPerfectly(*racer) ? 1 : 0;
}

void GameController::AdjustWheelHandlingForOvercastWeather(const Cars& cars)
{
    for (const Ref<CarController>& car : cars) {
        // The left rear wheel is read for both. A stiffness of 1 becomes 0.95, unless the car's
        // least stiffness is higher.
        const float stiffness = car->GetRearLeftWheel().WheelCollider->sidewaysFriction.stiffness;
        car->SetRearSidewaysStiffness(std::max(stiffness * OvercastGrip, CarController::MinRearWheelSidewaysStiffness));
    }
}

// Reports the pole as it stands now, so the grid must have been renumbered before.
void GameController::SetStartRaceMissionEvents()
{
    const auto missions = MissionController::Instance();
    missions->TrackRaceCount(1);
    missions->TrackusedCar(PlayerRacer()->racerCar.racerCarId);
    missions->TrackStartPole(PlayerRacer()->pollPosition);
}

void GameController::ListenForRaceEnd()
{
    // Every stage asks again; once is enough.
    OnEndGameAction.Remove(this, &GameController::HandleGameEnded);
    OnEndGameAction.Add(this, &GameController::HandleGameEnded);
    OnFinishParticleStart.Remove(this, &GameController::TriggerParticles);
    OnFinishParticleStart.Add(this, &GameController::TriggerParticles);
}

void GameController::HandleGameEnded()
{
    // Set first, so that whatever runs while the abilities are switched off already finds the race
    // ended.
    m_GameIsEnded = true;
    DeActivateAbilities();
}

void GameController::SpawnCheckPointController()
{
    CheckPointController = Instantiate<::CheckPointController>("CheckPointController");
    CheckPointController->PlayerSuccessPassCheckPoints.Add(this,
                                                           &GameController::HandlePlayerPassSuccesfullyCheckPoints);
    CheckPointController->PlayerFailedPassCheckPoints.Add(this, &GameController::HandlePlayerFailedCheckPointPass);
}

void GameController::HandlePlayerPassSuccesfullyCheckPoints()
{
    GameUiController::Instance()->checkPointView->SetAsSuccess();
}
void GameController::HandlePlayerFailedCheckPointPass()
{
    GameUiController::Instance()->checkPointView->SetAsFailed();
}

void GameController::SpawnOpponentCarSpawnController()
{
    OpponentCarSpawnController =
        Object::Create("OpponentCarSpawnController")->AddComponent<::OpponentCarSpawnController>();
}
