#include "playtest/Driver.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/stage/MissionControllerZorvaths.h"
#include "missions/stage/ZorvathRageMission.h"
#include "playtest/Frames.h"
#include "playtest/Hand.h"
#include "race/flow/GameController.h"
#include "race/road/WaypointCircuit.h"
#include "race/stage/StageController.h"
#include "race/traffic/DummyCar.h"
#include "race/traffic/DummyTraficController.h"
#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/driving/DrivingTypeControl.h"
#include "vehicles/physics/CarController.h"

namespace {

constexpr float SightMetres = 110;
/// Between the middles of two cars that touch nose to tail.
constexpr float CarLength = 6.5f;
constexpr float DodgeSeconds = 1.3f;
/// A lane is not entered with less than this to its next car.
constexpr float EntrySeconds = 0.45f;
// Seconds from a traffic car at which to pull out for each kind of trick.
constexpr float NearMissSeconds = 0.45f;
constexpr float OvertakeSeconds = 0.8f;
constexpr std::array FireKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::R};

int LaneAt(float x)
{
    return std::clamp(Math::RoundToInt(x / WaypointCircuit::laneDistance) + 2, 0, 4);
}

/// The stage's count goal while it is unmet.
const ZorvathRageMission* OpenTrickGoal()
{
    // A league race has no stage goals.
    if (!StageController::Instance())
        return nullptr;
    const auto& missions = MissionControllerZorvaths::Instance()->currentMissionOfStage;
    const auto* goal = dynamic_cast<const ZorvathRageMission*>(missions.at(0).get());
    return goal && !goal->IsMissionSuccesfull() ? goal : nullptr;
}

} // namespace

void Driver::Act()
{
    const CarController& player = *GameController::PlayerCar();
    const int lane = WaypointCircuit::maxIndex - player.DriftAIControlComponent->assignedLaneType();
    const RoadView road = Look(player);
    const ZorvathRageMission* goal = OpenTrickGoal();

    // A player learns to allow for the usual delay, but not for its spread.
    const float allowance = skill.lateness / 2;
    if (const int direction = goal
                                  ? Hunt(road, lane, (goal->isOvertake ? OvertakeSeconds : NearMissSeconds) + allowance)
                                  : Dodge(road, lane, DodgeSeconds + allowance)) {
        Frames::RunSeconds(random.Range(0.0f, skill.lateness));
        Steer(direction);
        Frames::RunSeconds(random.Range(0.15f, 0.35f));
    } else if (Time::Now() >= nextShot) {
        Fire();
    } else {
        Frames::RunSeconds(random.Range(0.05f, goal ? skill.inattention / 3 : skill.inattention));
    }
}

void Driver::Steer(int direction)
{
    if (DrivingTypeControl::Instance->CurrentDriveType == DrivingTypeControl::DrivingType::Swipe)
        Hand::Swipe(direction);
    else
        Hand::PressKey(direction < 0 ? Key::Left : Key::Right);
}

Driver::RoadView Driver::Look(const CarController& player)
{
    RoadView road;
    const auto see = [&](Vec3 position, float speed, bool isTraffic) {
        LaneView& lane = road[size_t(LaneAt(position.x))];
        const float ahead =
            (position.z - player.Position().z) * (1 + random.Range(-skill.misjudgement, skill.misjudgement));
        const float closing = player.CurrentSpeed() - speed;
        if (std::abs(ahead) < CarLength)
            lane.blocked = true;
        else if (const float gap = ahead - CarLength; gap > 0 && gap < std::min(SightMetres, lane.gap) && closing > 1)
            lane = {gap, gap / closing, isTraffic, lane.blocked};
    };
    if (const auto traffic = DummyTraficController::Instance())
        for (const Ref<DummyCar>& car : traffic->dummyCars)
            if (!car->IsKilled())
                see(car->Position(), traffic->speedOfDummyCar, true);
    for (const Ref<CarController>& car : GameController::AllCars())
        if (car && car != &player)
            see(car->Position(), car->CurrentSpeed(), false);
    return road;
}

/// Towards the freer neighbour, once the car ahead is near.
int Driver::Dodge(const RoadView& road, int lane, float secondsToSpare)
{
    int best = lane;
    if (road[size_t(lane)].seconds > secondsToSpare)
        return 0;
    for (const int other : {lane - 1, lane + 1})
        if (other >= 0 && other < LaneCount && !road[size_t(other)].blocked &&
            road[size_t(other)].seconds > road[size_t(best)].seconds)
            best = other;
    return best - lane;
}

/// Gets in behind a traffic car, and pulls out late.
int Driver::Hunt(const RoadView& road, int lane, float swerveAt)
{
    const LaneView& own = road[size_t(lane)];
    if (!own.isTraffic && own.seconds < DodgeSeconds)
        return Dodge(road, lane, DodgeSeconds);
    if (own.isTraffic)
        return own.seconds < swerveAt ? Dodge(road, lane, own.seconds) : 0;
    for (const int other : {lane - 1, lane + 1})
        if (other >= 0 && other < LaneCount && !road[size_t(other)].blocked && road[size_t(other)].isTraffic &&
            road[size_t(other)].seconds > 2 * EntrySeconds)
            return other - lane;
    return 0;
}

void Driver::Fire()
{
    nextShot = Time::Now() + skill.secondsBetweenShots;
    Hand::PressKey(FireKeys[size_t(shots++) % FireKeys.size()]);
}
