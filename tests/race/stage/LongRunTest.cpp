#include "engine/base/Random.h"
#include "race/flow/GameController.h"
#include "race/stage/StageController.h"
#include "race/traffic/DummyTraficController.h"
#include "support/ScriptedGame.h"
#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/physics/CarController.h"

namespace {

/// A reset takes two checks a second apart, and the first may just have been missed.
constexpr float LongestTrouble = 3.2f;
constexpr float RoadHalfWidth = 15;
/// A rival this near to the player makes it a race.
constexpr float ContestMetres = 60;

const char* TroubleOf(const CarController& car)
{
    const Vec3 place = car.Position();
    if (std::abs(place.x) > RoadHalfWidth)
        return "off the road";
    if (place.y < -0.5f)
        return "under the road";
    if (car.GetObject()->Up().y < 0.5f)
        return "overturned";
    if (car.GetObject()->Forward().z < 0)
        return "the wrong way round";
    return car.SpeedInKPH() <= 20 ? "stuck" : nullptr;
}

/// Watches the cars of every running stage.
class Marshal : public Component {
    COMPONENT(Marshal, Component)

public:
    int stages = 0;
    std::vector<std::string> reports;
    /// Summed over the rivals.
    double rivalSeconds = 0;
    double rivalMetres = 0;
    int rivalLaneChanges = 0;
    /// Physics steps with a rival left in the race, and with one near the player.
    int racedSteps = 0;
    int contestedSteps = 0;

private:
    void OnWake() override
    {
        StageController::OnStageStarted.Add(this, [this] {
            ++stages;
            troubles.clear();
            lanes.clear();
        });
    }

    void OnPhysicsStep() override
    {
        if (!StageController::IsStageRunning())
            return;
        bool contested = false;
        for (const Ref<CarController>& car : GameController::AllCars()) {
            Inspect(*car);
            if (car->IsDrivenByPlayer())
                continue;
            Clock(*car);
            contested |= glm::distance(car->Position(), GameController::PlayerCar()->Position()) < ContestMetres;
        }
        // A boss drives its own car, however good the player's is.
        if (GameController::AllCars().size() > 1 && !StageController::Instance()->stageInfo.missionInfo.isBossRace) {
            ++racedSteps;
            contestedSteps += contested;
        }
    }

    void Clock(const CarController& rival)
    {
        const int lane = rival.DriftAIControlComponent->assignedLaneType();
        rivalLaneChanges += std::exchange(lanes.try_emplace(&rival, lane).first->second, lane) != lane;
        rivalSeconds += Time::PhysicsStep;
        rivalMetres += rival.RB()->Velocity().z * Time::PhysicsStep;
    }

    void Inspect(const CarController& car)
    {
        const float sum = glm::length(car.Position()) + glm::length(car.RB()->AngularVelocity()) + car.CurrentSpeed() +
                          car.EngineRPM() + car.RB()->Drag();
        const char* trouble = TroubleOf(car);
        auto& [lastTrouble, seconds] = troubles[&car];
        seconds = std::exchange(lastTrouble, trouble) == trouble && trouble ? seconds + Time::PhysicsStep : 0;
        if (std::isfinite(sum) && seconds <= LongestTrouble)
            return;
        seconds = 0;
        reports.push_back(fmt::format("stage {}: {} is {} at z {}", stages, car.GetObject()->Name(),
                                      std::isfinite(sum) ? trouble : "not finite", car.Position().z));
    }

    /// What is wrong with each car, and for how many seconds it has been.
    std::map<const CarController*, std::pair<const char*, float>> troubles;
    std::map<const CarController*, int> lanes;
};

REFLECT(Marshal)

/// A hundred stages in all. The parameter is the first level, and the seed. The later the level, the fuller the purse,
/// so that the cars run from the slowest to the fastest.
class LongRun : public testing::TestWithParam<int> {};

TEST_P(LongRun, NoCarIsStrandedAndTheRivalsMakeARace)
{
    ScriptedGame game;
    const int level = GetParam();
    ASSERT_TRUE(game.Play(
        fmt::format("set isOnboardingCompleted 1\nset PlayerCurrentLevel {}\nset CoinAmount {}\nuntil RaceButton",
                    level, 30 * level * level)));
    Random::Seed(std::uint64_t(level));
    const auto marshal = Object::Create("Marshal")->AddComponent<Marshal>();
    // A player who never steers causes the most crashes.
    ASSERT_TRUE(game.Play("play 12\nplay 8 sloppy\nplay 5 idle"));
    EXPECT_GE(marshal->stages, 25);
    EXPECT_EQ(marshal->reports, std::vector<std::string>{});

    const double rivalSpeed = marshal->rivalMetres / marshal->rivalSeconds;
    const double secondsInLane = marshal->rivalSeconds / marshal->rivalLaneChanges;
    const double contested = double(marshal->contestedSteps) / marshal->racedSteps;
    fmt::print("rivals: {:.0f} m/s, {:.1f} s in a lane, near for {:.0f}%\n", rivalSpeed, secondsInLane,
               100 * contested);
    EXPECT_GT(rivalSpeed, 1.5 * DummyTraficController::Instance()->speedOfDummyCar);
    EXPECT_LT(secondsInLane, 8);
    // The best cars outrun the field of an easy stage; the others are in company nearly all the time.
    EXPECT_GT(contested, level < 20 ? 0.9 : 0.65);
}

INSTANTIATE_TEST_SUITE_P(, LongRun, testing::Values(1, 12, 23, 34), testing::PrintToStringParamName());

} // namespace
