/*
 * Drives the real stage game from the hub through a stage and back. The constructor prepares the
 * profile and loads the scene, StartStage presses on until the stage runs, PlayStage or EndStage
 * brings it to its end, and PassResult returns to the hub. Tap and Shows hide the base class's
 * versions and wait for their target. Helpers that use fatal assertions are wrapped by their
 * callers, because such an assertion leaves only the function it is in.
 */
#include "support/StageGame.h"

#include "core/profile/PlayerProfile.h"
#include "engine/scene/Scenes.h"
#include "garage/GarageView.h"
#include "menu/hub/LevelProfile.h"
#include "menu/hub/RaceView.h"
#include "playtest/Driver.h"
#include "playtest/Target.h"
#include "race/flow/GameController.h"
#include "race/road/RoadController.h"
#include "race/spawn/SpawnPoint.h"
#include "race/stage/StageController.h"
#include "vehicles/physics/CarController.h"

StageGame::StageGame(int level, int cups)
{
    // Lessons, level and cups are written before the scene loads, so the hub opens on them.
    SkipLessons();
    LevelProfile::SetCurrentLevel(level);
    LevelProfile::SetCupCount(cups);
    Scenes::SetBuildList({"StageBoot", "Game"});
    Scenes::Load(0);
    EXPECT_TRUE(Shows("RaceButton"));
}

void StageGame::StartStage(std::optional<MissionInfo> definition)
{
    if (definition) {
        // The mission must be in place before the stages are set up again.
        RaceView::currentMission = *definition;
        Stage().SetStages();
    }
    // Return passes the race button, a boss's introduction and the start alike.
    for (int presses = 0; !(StageController::IsStageRunning() && Time::Scale() > 0); ++presses) {
        // 60 presses of 18 frames each give the start about 18 s before it fails with a
        // description of the screen.
        ASSERT_LT(presses, 60) << DescribeScreen();
        PressIfItActs(Key::Return);
        RunSeconds(0.3f);
    }
}

void StageGame::StartStageIn(const std::string& carId, int carLevel, const MissionInfo& definition)
{
    // The car and road are changed only in the hub, after any earlier result has been passed.
    ASSERT_NO_FATAL_FAILURE(PassResult());
    PlayerCarData car = PlayerProfile::GetPlayerCarData(carId).value();
    car.carCollectedAmount = 1;
    car.carLevel = carLevel;
    PlayerProfile::SavePlayerCarData(car, true);
    // SpawnCar is given no car, so the saved record and the selection must come before it.
    SpawnPoint::SetCurrentSelectedCarId(carId);
    SpawnPoint::Instance()->SpawnCar();

    // So that a boss stage, won or lost, ends without an offer.
    StageController::SetNumberRestartRights(0);
    LevelProfile::SetNextBeatBoss(RaceView::allBossIds.front());
    RaceView::currentMission = definition;
    RoadController::Instance()->CreateInitialRoadPath();
    StartStage(definition);
}

void StageGame::PassResult()
{
    // Does nothing when the race button is already in reach. Otherwise the values below are set
    // again before every press, so the player comes back at level 1 with no cups.
    for (int presses = 0; !CanReach("RaceButton"); ++presses) {
        ASSERT_LT(presses, 100) << DescribeScreen();
        // Neither a lost stage nor a beaten boss may lead anywhere but to the hub.
        RaceView::goGarage = GarageView::MakeBossCarOpenedAnim = false;
        LevelProfile::SetCupCount(0);
        LevelProfile::SetCurrentLevel(1);
        PressIfItActs(Key::Return);
        RunSeconds(0.3f);
    }
}

void StageGame::PlayStage(Driver* driver)
{
    while (StageController::IsStageRunning()) {
        // A running stage whose time stands still is waiting on the offer of extra time, which
        // must be declined or the loop would never end.
        if (Time::Scale() == 0) {
            ASSERT_NO_FATAL_FAILURE(Tap("DeclineTime"));
        }
        if (driver)
            driver->Act();
        else
            RunFrames(1);
    }
}

void StageGame::EndStage(bool ahead)
{
    // Moves the car 80 m forward or 40 m back from where it is, at no speed.
    const Vec3 place = Player().Position() + Axis::Forward * (ahead ? 80.0f : -40.0f);
    Player().ResetPhysicsAndTransform(place, {}, 0);
    RunFrames(3);
    // Sets the time used to the stage's full time, so the frames after it find the time run out.
    Stage().totalTimeStages = Stage().stageInfo.GetStageTime();
    RunFrames(2);
}

void StageGame::Tap(const std::string& name)
{
    // When the wait times out, the base Tap still runs, and its assertion reports what is in the
    // way.
    if (RunUntil([&] { return CanReach(name); }))
        RunSeconds(0.5f);
    GameScreen::Tap(name);
}

bool StageGame::Shows(const std::string& target, float timeout)
{
    return RunUntil([&] { return GameScreen::Shows(target); }, timeout);
}
StageController& StageGame::Stage()
{
    return *StageController::Instance();
}
CarController& StageGame::Player()
{
    return *GameController::PlayerCar();
}

MissionInfo EmptyStage()
{
    // Fields not named here keep their defaults.
    return {.targetPolePosition = 6,
            .dontUseOpponent = true,
            .lightCondition = StageConditionLight::Daylight,
            .stageTime = 60,
            .modifierAtMaxDistanceAhead = 1,
            .modifierAtMaxDistanceBehind = 1,
            .slolomDistance = 50,
            .notCoinSpawn = true};
}
