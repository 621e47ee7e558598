/*
 * Measures how a stage drives and looks: the roll-out after the finish, the distance that better
 * cars cover in traffic, and the smoothness of the picture. Stages run through StageGame, with or
 * without a scripted driver, while figures are read from the cars and the shared camera. The
 * distances and jerks are also printed.
 */
#include "core/settings/SettingsProfile.h"
#include "data/GameData.h"
#include "engine/render/Camera.h"
#include "playtest/Driver.h"
#include "race/flow/GameController.h"
#include "support/StageGame.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/physics/CarController.h"

namespace {

struct Ride {
    const char* carId;
    int level;
};

const Camera& Lens()
{
    return *CameraController::Instance()->carCamera;
}

/// The largest change from one frame's step to the next, over three seconds of some figure.
float LargestJerk(const std::function<float()>& figure)
{
    std::vector<float> values;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        values.push_back(figure());
    }
    float largest = 0;
    // The second difference needs three values, hence the start at 2. Steady motion such as 10,
    // 12, 14 gives 0, while 10, 12, 15 gives 15 - 24 + 10 = 1.
    for (size_t i = 2; i < values.size(); ++i)
        largest = std::max(largest, std::abs(values[i] - 2 * values[i - 1] + values[i - 2]));
    return largest;
}

} // namespace

TEST(StageFeel, AfterTheFinishTheCarsRollOutWithoutTurningRoundOrLeavingTheRoad)
{
    StageGame game;
    for (const Ride ride : {Ride{"s_20", 1}, Ride{"b_6", 6}}) {
        game.StartStageIn(ride.carId, ride.level, GameData::GetAllNormalMissionInfo().front());
        game.PlayStage(nullptr);
        const auto strays = [](const Ref<CarController>& car) {
            return car->Position().y < -0.5f || car->GetObject()->Forward().z < 0;
        };
        // RunUntil returns true as soon as a car strays, so false means that the full 60 seconds
        // passed, in which the player also has to slow down.
        EXPECT_FALSE(RunUntil([&] { return std::ranges::any_of(GameController::AllCars(), strays); }, 60))
            << ride.carId;
        EXPECT_LT(game.Player().SpeedInKPH(), 10);
    }
}

TEST(StageFeel, ABetterOrUpgradedCarGetsFurtherThroughTraffic)
{
    constexpr int Seeds = 4;
    constexpr Ride Ladder[]{{"s_4", 1}, {"s_4", 4}, {"b_5", 1}, {"b_8", 1}, {"b_6", 1}};
    MissionInfo stage = EmptyStage();
    stage.traficState = TraficState::Medium;
    StageGame game;
    Driver driver;

    float before = 0;
    for (const Ride ride : Ladder) {
        float metres = 0;
        for (int seed = 0; seed < Seeds; ++seed) {
            // Using the same seeds for each car keeps the luck of the traffic from deciding the
            // comparison.
            Random::Seed(std::uint64_t(seed));
            game.StartStageIn(ride.carId, ride.level, stage);
            game.PlayStage(&driver);
            metres += game.Player().Position().z / Seeds;
        }
        fmt::print("{} at level {} drove {:.0f} m\n", ride.carId, ride.level, metres);
        // Compares with the previous entry and stores the new distance for the next, so the order
        // of the ladder matters. After 1000 m, more than 1030 m are needed; the first entry is
        // measured against 0.
        EXPECT_GT(metres, 1.03f * std::exchange(before, metres)) << ride.carId << " at level " << ride.level;
    }
}

// Physics steps 50 times a second. Were its poses drawn as they are, one frame in six would stand still: the road would
// jerk by a metre at this speed.
TEST(StageFeel, ThePictureDoesNotJudder)
{
    StageGame game;
    // The shake at speed is meant.
    SettingsProfile::SetIsShake(false);
    MissionInfo stage = EmptyStage();
    stage.dontUseOpponent = false;
    game.StartStageIn("b_5", 1, stage);
    RunSeconds(12);

    const Ref<CarController> rival = GameController::AllCars().back();
    // At 15 m ahead and the player's own speed, the rival stays in the picture while it is
    // measured.
    rival->ResetPhysicsAndTransform(game.Player().Position() + Axis::Forward * 15.0f, {}, game.Player().CurrentSpeed());
    // The loop runs over a copy, so a change to the game's list while cars are switched off cannot
    // disturb it.
    for (const Ref<CarController>& car : std::vector(GameController::AllCars()))
        if (car != rival && !car->IsDrivenByPlayer())
            car->SetActive(false);
    RunSeconds(1);
    const auto onScreen = [](const Component& car) {
        // Viewport coordinates from 0 to 1 become pixels of a 1280 by 720 picture: 0.5 across is
        // 640.
        return Lens().WorldToViewportPoint(car.Position()) * Vec3{1280, 720, 1};
    };

    const float road = LargestJerk([] { return Lens().Position().z; });
    const float other = LargestJerk([&] { return onScreen(*rival).y; });
    Driver::Steer(1);
    const float across = LargestJerk([&] { return onScreen(game.Player()).x; });
    Driver::Steer(-1);
    const float along = LargestJerk([&] { return onScreen(game.Player()).y; });
    fmt::print("jerk: road {:.3f} m, rival {:.2f} px, player {:.2f} by {:.2f} px\n", road, other, across, along);
    EXPECT_LT(road, 0.02f);
    EXPECT_LT(std::max({other, across, along}), 0.5f);
}
