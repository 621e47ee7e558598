/*
 * Tries the league rules, which are elimination, checkpoints and countdown start, on the cars of
 * an ordinary stage. The fixture opens the stage, keeps its own list of records and attaches the
 * league views by hand. The tests then raise lap, finish and start events themselves instead of
 * driving, and read the outcome from the views and from the race's lists. Controllers created
 * during a test get a frame to start before events are raised.
 */
#include "core/profile/PlayerProfile.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "race/checkpoints/CheckPointController.h"
#include "race/entity/CarStatistic.h"
#include "race/entity/PositioningCar.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/Eliminator.h"
#include "race/flow/GameController.h"
#include "race/flow/LeagueRaceEvents.h"
#include "race/road/WaypointCircuit.h"
#include "race/setup/RaceSettings.h"
#include "race_ui/GameUiController.h"
#include "race_ui/league/CheckPointView.h"
#include "race_ui/league/DepartureTimerBar.h"
#include "race_ui/league/EliminationEndGameResult.h"
#include "support/StageGame.h"
#include "vehicles/physics/CarController.h"

namespace {

/// No league track ships, so the rules are tried on the six cars of a stage that has not started.
class CircuitRace : public testing::Test {
protected:
    void SetUp() override
    {
        game.Tap("RaceButton");
        ASSERT_TRUE(game.Shows("SwipePanel"));
        race = GameController::Instance();
        // A copy: putting this list in another order leaves the race's own list alone.
        records = GameController::RaceEntity->CarsStatistics;
        ASSERT_EQ(records.size(), 6u);

        const auto ui = GameUiController::Instance();
        // The views are created here so that the rules have somewhere to write their outcome.
        ui->elimationEndGameResult = result = Object::Create("Result")->AddComponent<EliminationEndGameResult>();
        ui->checkPointView = Object::Create("CheckPoints")->AddComponent<CheckPointView>();
        ui->checkPointView->remainingTime = timeLeft = ui->checkPointView->GetObject()->AddComponent<Label>();
    }

    /// Leaves `records` in order, the leader first.
    void PutPlayerIn(int place)
    {
        // Moves the player's record from the front to index place - 1 and shifts those before it
        // up by one: place 2 turns 0, 1, 2 into 1, 0, 2. Place must lie between 1 and the number
        // of records.
        std::rotate(records.begin(), records.begin() + 1, records.begin() + place);
        // Distances fall by 10 from 1000 to 950, so the race ranks the cars in the order of this
        // list.
        for (size_t i = 0; i < records.size(); ++i)
            records[i]->PositioningCar->ResetDistance = 1000 - 10 * float(i);
    }

    void FinishLap(size_t index) { records[index]->OnRacerFinishedLap.SafeInvoke(records[index]); }

    StageGame game;
    Ref<GameController> race;
    RaceEntity::Records records;
    Ref<EliminationEndGameResult> result;
    Ref<Label> timeLeft;
};

TEST_F(CircuitRace, TheSecondToLastCarsLapEliminatesTheLastUntilOneIsLeft)
{
    PutPlayerIn(1);
    race->SetBossRaceStates(race->m_AllCars);
    // The third of six is not second to last, so its lap eliminates nobody.
    FinishLap(2);
    EXPECT_TRUE(race->eliminatedCars.empty());
    // Each round the car just ahead of the last completes its lap: index 4 drops index 5, then 3
    // drops 4, until the leader's lap drops index 1.
    for (size_t last = 5; last > 0; --last) {
        // No result may be given while more than one car is left.
        EXPECT_FALSE(result->playerWon.has_value());
        FinishLap(last - 1);
        EXPECT_EQ(race->eliminatedCars.back(), records[last]);
    }
    EXPECT_EQ(result->playerWon, true);
    EXPECT_EQ(EliminationEndGameResult::resultPoll, 1);
    // An eliminated car stays visible for a moment and is hidden about a second later.
    RunSeconds(1.1f);
    EXPECT_FALSE(records[5]->Car->GetObject()->IsActiveSelf());
}

TEST_F(CircuitRace, TheLeadersFinishGivesThePlayerTheirRankAndEndsTheRaceOnce)
{
    PutPlayerIn(2);
    int endings = 0;
    GameController::PlayerEliminated.Add(race, [&] { ++endings; });
    // The leader must be marked as finished before its lap event, since that is what makes the lap
    // sweep out all five others at once.
    records[0]->PositioningCar->FinishRace();
    race->SetBossRaceStates(race->m_AllCars);
    FinishLap(0);
    EXPECT_EQ(race->eliminatedCars.size(), 5u);
    EXPECT_EQ(result->playerWon, false);
    EXPECT_EQ(EliminationEndGameResult::resultPoll, 2);
    // Five cars go at once, but the player's elimination is announced a single time.
    EXPECT_EQ(endings, 1);
}

TEST_F(CircuitRace, AnEliminatorFinishesTheLastCar)
{
    const auto eliminator = race->GetObject()->AddComponent<Eliminator>();
    // Gives the new component a frame to start before the crossings are raised.
    RunFrames(1);
    PutPlayerIn(6);
    // The leader's crossing changes nothing. The crossing of index 4, the second to last, finishes
    // index 5 and leaves five cars in the race.
    for (const size_t crossing : {0u, 4u}) {
        records[crossing]->PositioningCar->OnCrossedFinishLine.SafeInvoke(records[crossing]->Car);
        EXPECT_EQ(records[5]->IsFinished(), crossing == 4);
    }
    EXPECT_EQ(eliminator->CarsInRace.size(), 5u);
}

TEST_F(CircuitRace, AHurryRaceFillsThePolesAndTimesEachCheckpointAfresh)
{
    // As a track scene would leave it: the opponents listed, and everyone with a pole.
    const auto playerRacer = RaceSettings::selectedLootInfo->playerRace;
    // The player is taken out of the list and the dictionary, so that the event has to put them
    // back, at the front of the list.
    std::erase(race->m_AllCars, race->m_PlayerCar);
    race->m_CarDictionary.Remove(playerRacer);
    int pole = 0;
    // The opponents get poles 1 to 5, which leaves pole 6 for the player.
    for (const auto& [racer, car] : race->m_CarDictionary)
        racer->pollPosition = ++pole;
    playerRacer->pollPosition = 6;
    // Pole 1 lies at 90 and pole 6 at 40, the two positions expected below.
    for (int i = 1; i <= 6; ++i)
        race->CarPositions.emplace_back(Object::Create("Pole"))->SetPosition({0, 0, 100 - 10 * float(i)});

    HurryToWinEvent().InitGameEvent();
    EXPECT_EQ(PlayerProfile::RaceCount(), 1);
    EXPECT_EQ(race->m_AllCars.front(), race->m_PlayerCar);
    EXPECT_EQ(race->m_AllCars.front()->Position().z, 40);
    EXPECT_EQ(race->m_AllCars.at(1)->Position().z, 90);

    RunFrames(1);
    race->OnStartRaceAction.SafeInvoke();
    const float length = Scenes::Find<WaypointCircuit>()->Length;
    for (int passed = 1; passed <= 5; ++passed) {
        // Just under the 15 seconds allowed per checkpoint. If the clock were not reset at each
        // one, it would run out in the second round, at 28 seconds.
        RunSeconds(14);
        EXPECT_NE(timeLeft->Text(), "SUCCESS");
        game.Player().PositioningCar()->ProgressDistance = length / 5 * float(passed);
    }
    // Longer than one checkpoint allows, so the success must also stop the clock.
    RunSeconds(16);
    EXPECT_EQ(timeLeft->Text(), "SUCCESS");
}

TEST_F(CircuitRace, AMissedCheckpointFails)
{
    race->SpawnCheckPointController();
    RunFrames(1);
    race->OnStartRaceAction.SafeInvoke();
    // Just past the 15 seconds, without any progress.
    RunSeconds(15.1f);
    EXPECT_EQ(timeLeft->Text(), "FAILED");
}

TEST_F(CircuitRace, ACountdownStartAllowsBoostersFiveSecondsAfterItEnds)
{
    // The bar is hidden when the prefab is created, so the search has to include hidden objects.
    const auto bar =
        Instantiate<Object>("RaceUI/League/RaceStart")->GetComponentInChildren<DepartureTimerBar>(Hidden::Include);
    int starts = 0;
    race->OnStartRaceAction.Add(race, [&] { ++starts; });
    race->DeActivateAbilities();

    race->StartRace();
    // However long it takes, the race waits for CountDownCompleted, not for a time of its own.
    RunSeconds(10);
    EXPECT_TRUE(bar->IsActiveAndEnabled());
    EXPECT_EQ(starts, 0);
    race->CountDownCompleted = true;
    // 4.9 and then 0.2 more seconds fall on either side of the five-second limit.
    RunSeconds(4.9f);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(race->AbilitiesActivated);
    RunSeconds(0.2f);
    EXPECT_TRUE(race->AbilitiesActivated);
}

TEST(TrackScene, LeavesTheSaveAloneButProbesTheNetwork)
{
    Preferences::SetInt("Coin", 70);
    // A bare controller without a stage, as a track scene would have.
    Object::Create("Track")->AddComponent<GameController>();
    RunSeconds(1);
    EXPECT_EQ(Preferences::GetInt("Coin"), 70);
    EXPECT_TRUE(GameController::haveInternet);
    EXPECT_TRUE(Scenes::FindObject("OpponentAbilityAgent"));
}

} // namespace
