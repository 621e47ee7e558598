#include "engine/base/Random.h"
#include "race/flow/GameController.h"
#include "race/stage/StageController.h"
#include "support/ScriptedGame.h"
#include "vehicles/physics/CarController.h"

namespace {

/// A reset takes two checks a second apart, and the first may just have been missed.
constexpr float LongestTrouble = 3.2f;
constexpr float RoadHalfWidth = 15;

const char* TroubleOf(const CarController& car)
{
    const Vec3 place = car.Position();
    if (std::abs(place.x) > RoadHalfWidth)
        return "off the road";
    if (place.y < -0.5f)
        return "under the road";
    if (car.GetObject()->Up().y < 0.5f)
        return "overturned";
    return car.SpeedInKPH() <= 20 ? "stuck" : nullptr;
}

/// Watches the cars of every running stage.
class Marshal : public Component {
    COMPONENT(Marshal, Component)

public:
    int stages = 0;
    std::vector<std::string> reports;

private:
    void OnWake() override
    {
        StageController::OnStageStarted.Add(this, [this] {
            ++stages;
            troubles.clear();
        });
    }

    void OnPhysicsStep() override
    {
        if (StageController::IsStageRunning())
            for (const Ref<CarController>& car : GameController::AllCars())
                Inspect(*car);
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
};

REFLECT(Marshal)

/// A hundred stages in all. The parameter is the first level, and the seed.
class LongRun : public testing::TestWithParam<int> {};

TEST_P(LongRun, NoCarStaysOffTheRoadOverturnedOrStuck)
{
    ScriptedGame game;
    ASSERT_TRUE(
        game.Play(fmt::format("set isOnboardingCompleted 1\nset PlayerCurrentLevel {}\nuntil RaceButton", GetParam())));
    Random::Seed(std::uint64_t(GetParam()));
    const auto marshal = Object::Create("Marshal")->AddComponent<Marshal>();
    // A player who never steers causes the most crashes.
    ASSERT_TRUE(game.Play("play 20\nplay 5 idle"));
    EXPECT_GE(marshal->stages, 25);
    EXPECT_EQ(marshal->reports, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, LongRun, testing::Values(1, 12, 23, 34), testing::PrintToStringParamName());

} // namespace
