#include "playtest/Driver.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "missions/stage/MissionControllerZorvaths.h"
#include "missions/stage/ZorvathRageMission.h"
#include "playtest/Frames.h"
#include "playtest/Hand.h"
#include "race/entity/PositioningCar.h"
#include "race/entity/PositioningSystem.h"
#include "race/flow/GameController.h"
#include "race/road/WaypointCircuit.h"
#include "race/stage/StageController.h"
#include "race/traffic/DummyCar.h"
#include "race/traffic/DummyTraficController.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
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
/// On a league road, with no traffic, a car this close ahead is passed, however slowly it is caught up with.
constexpr float PassingMetres = 28;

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
    const bool racingRivals = !DummyTraficController::Instance();
    if (const int direction = goal
                                  ? Hunt(road, lane, (goal->isOvertake ? OvertakeSeconds : NearMissSeconds) + allowance)
                              : racingRivals ? Pass(road, lane, DodgeSeconds + allowance)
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
    const auto traffic = DummyTraficController::Instance();
    const auto see = [&](Vec3 position, float speed, bool isTraffic) {
        LaneView& lane = road[size_t(LaneAt(position.x))];
        const float ahead =
            (position.z - player.Position().z) * (1 + random.Range(-skill.misjudgement, skill.misjudgement));
        const float closing = player.CurrentSpeed() - speed;
        // On a league road, with no traffic, a rival at the player's own pace is in the way too.
        const bool inTheWay = closing > 1 || (!traffic && !isTraffic);
        if (std::abs(ahead) < CarLength)
            lane.blocked = true;
        else if (const float gap = ahead - CarLength; gap > 0 && gap < std::min(SightMetres, lane.gap) && inTheWay)
            lane = {gap, gap / std::max(closing, 1.0f), isTraffic, lane.blocked};
    };
    if (traffic)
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

/// Out from behind a rival that is near or being caught, towards the freer neighbour.
int Driver::Pass(const RoadView& road, int lane, float secondsToSpare)
{
    const LaneView& own = road[size_t(lane)];
    if (own.gap > PassingMetres && own.seconds > secondsToSpare)
        return 0;
    int best = lane;
    for (const int other : {lane - 1, lane + 1})
        if (other >= 0 && other < LaneCount && !road[size_t(other)].blocked &&
            road[size_t(other)].gap > road[size_t(best)].gap)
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
    const size_t slot = size_t(shots++) % FireKeys.size();
    if (slot < FireKeys.size() - 1 && !FiresNow())
        return;
    Hand::PressKey(FireKeys[slot]);
}

/// In a league race the boosters are kept for the last seconds, even those that would be ready again by then: a lead
/// won early is soon lost to the rivals closing up from behind, and each rival that a booster strikes gains half a rage
/// bar to race back past the player with. Rage is fired when it is full.
bool Driver::FiresNow()
{
    // A stage's race is against the clock and its goals.
    if (StageController::Instance() || !PositioningSystem::PositioningAndAiPath())
        return true;
    CarController& player = *GameController::PlayerCar();
    const float lap = PositioningSystem::PositioningAndAiPath()->Length;
    const float covered = player.PositioningCar()->ProgressDistance;
    // Where the last car drops out at each lap's end, every lap ends in a run to the line.
    const bool eliminates = GameController::Instance() && GameController::Instance()->IsEliminationRace();
    const float line =
        eliminates ? lap * std::max(std::ceil(covered / lap), 1.0f) : lap * float(PositioningSystem::LapsCount);
    const float left = line - covered;
    const float seconds = left / std::max(player.CurrentSpeed(), 1.0f);
    return seconds < FinalBurstSeconds;
}
