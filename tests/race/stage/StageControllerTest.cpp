/*
 * Plays stages through to their results and checks what they leave in the profile: level, cups,
 * coins, restart rights and the selected car. A test builds a StageGame, often for a given level
 * and cup count, starts a stage, ends it or lets it run on, and taps through the panels by name.
 * The profile is static state, so tests that need special values in it set them before they build
 * the StageGame.
 */
#include "race/stage/StageController.h"

#include "core/profile/PlayerProfile.h"
#include "core/profile/ZorvathsProfile.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "menu/hub/LevelProfile.h"
#include "menu/widgets/Confetti.h"
#include "missions/stage/MissionControllerZorvaths.h"
#include "online/ServiceHost.h"
#include "race/flow/GameController.h"
#include "race/spawn/OpponentSpawnController.h"
#include "race/spawn/SpawnPoint.h"
#include "race/stage/CoinCollector.h"
#include "race/stage/FinishLineObserver.h"
#include "race_ui/results/StatisticsPanel.h"
#include "support/StageGame.h"
#include "vehicles/physics/CarController.h"

namespace {

MissionInfo MustWin()
{
    MissionInfo stage = EmptyStage();
    stage.dontUseOpponent = false;
    stage.targetPolePosition = 1;
    return stage;
}

struct ResultCase {
    const char* name;
    int level;
    const char* nextBoss;
    bool ahead;
    // The race starts with one cup, so 2 means that one was won.
    int cupsAfter;
    int coins;
    bool ownsMissile;
    const char* arrivesAt;
};

class StageResults : public testing::TestWithParam<ResultCase> {};

TEST_P(StageResults, RaiseTheLevelPayThePlaceAndAwardCups)
{
    const ResultCase& expected = GetParam();
    LevelProfile::SetNextBeatBoss(expected.nextBoss);
    StageGame game(expected.level, 1);
    game.StartStage(MustWin());
    game.EndStage(expected.ahead);
    game.Tap("ContinueStatistics");

    EXPECT_TRUE(game.Shows(expected.arrivesAt));
    // A failed race raises the level too: the case that starts at 8 ends at 9.
    EXPECT_EQ(LevelProfile::CurrentLevel(), expected.level + 1);
    EXPECT_EQ(LevelProfile::CupCount(), expected.cupsAfter);
    EXPECT_EQ(CoinCollector::Coin(), expected.coins);
    EXPECT_EQ(PlayerProfile::GetPlayerAbilityData("missile_01")->abilityCollected > 0, expected.ownsMissile);
}

// A win pays 300 coins and a lost race 100. Winning at level 3 earns no cup, at 5 it earns one,
// and at 25, with the last boss already beaten, none again.
INSTANTIATE_TEST_SUITE_P(, StageResults,
                         testing::Values(ResultCase{"WonBeforeCups", 3, "b_5", true, 1, 300, false, "RaceButton"},
                                         ResultCase{"WonACup", 5, "b_5", true, 2, 300, true, "RaceButton"},
                                         ResultCase{"Failed", 8, "b_5", false, 1, 100, true, "GarageBack"},
                                         ResultCase{"WonAfterTheLastBoss", 25, "completed", true, 1, 300, true,
                                                    "RaceButton"}),
                         [](const auto& info) { return info.param.name; });

TEST(StageController, AFinishedStageOwesItsCoinsInTheSaveOfItsResultUntilItsPanelHasPaidThem)
{
    StageGame game(3);
    game.StartStage(MustWin());
    // The odd amount tells the two payments apart: 335 are due at the banner, 300 of them are paid
    // by the time the coin panel shows, and tapping on pays the other 35.
    CoinCollector::Instance()->nearMissCoin = 35;
    game.EndStage(true);
    ASSERT_TRUE(game.Shows("ResultBanner"));
    const int coins = CoinCollector::Coin();
    EXPECT_EQ(LevelProfile::CurrentLevel(), 4);
    EXPECT_EQ(ZorvathsProfile::StageCoinsDue(), 300 + 35);

    ASSERT_TRUE(game.Shows("CollectedCoins"));
    EXPECT_EQ(CoinCollector::Coin(), coins + 300);
    EXPECT_EQ(ZorvathsProfile::StageCoinsDue(), 35);
    game.Tap("ContinueStatistics");
    EXPECT_EQ(CoinCollector::Coin(), coins + 335);
    EXPECT_EQ(ZorvathsProfile::StageCoinsDue(), 0);
}

struct CheerCase {
    const char* name;
    MissionInfo stage;
    bool ahead;
    const char* cup;
    bool cheered;
};

class StageCheers : public testing::TestWithParam<CheerCase> {};

// A goal that counts leaves no place behind it, which must not read as a win.
TEST_P(StageCheers, OnlyAMetGoalGetsTheWinnersCupAndConfetti)
{
    const CheerCase& expected = GetParam();
    StageGame game(3);
    game.StartStage(expected.stage);
    game.EndStage(expected.ahead);
    // A stage with an overtaking goal offers extra time first, which has to be declined to reach
    // the cup.
    if (expected.stage.targetOverTakeCount > 0)
        game.Tap("DeclineTime");
    ASSERT_TRUE(game.Shows("ResultCup"));
    EXPECT_EQ(Scenes::FindObject("ResultCup")->GetComponent<Image>()->GetSprite()->AssetName(), expected.cup);
    EXPECT_EQ(Scenes::FindObject("ResultConfetti")->GetComponent<Confetti>()->IsPlaying(), expected.cheered);
    ASSERT_TRUE(game.Shows("CollectedCoins"));
    EXPECT_EQ(Scenes::Find<StatisticsPanel>()->GetObject()->FindDescendant("Cheers")->IsActiveSelf(), expected.cheered);
    // The heading is the same for a missed goal, and the level still goes from 3 to 4.
    EXPECT_TRUE(game.Shows("\"LEVEL COMPLETE\"", 0));
    game.Tap("ContinueStatistics");
    EXPECT_EQ(LevelProfile::CurrentLevel(), 4);
}

MissionInfo Overtakes()
{
    MissionInfo stage = EmptyStage();
    stage.targetOverTakeCount = 5;
    return stage;
}

INSTANTIATE_TEST_SUITE_P(, StageCheers,
                         testing::Values(CheerCase{"Won", MustWin(), true, "Cup", true},
                                         CheerCase{"SecondWhenFirstWasNeeded", MustWin(), false, "CupBronze", false},
                                         CheerCase{"NoOvertakes", Overtakes(), true, "CupBronze", false}),
                         [](const auto& info) { return info.param.name; });

TEST(StageController, LosingToABossAllowsTwoRestartsAndThenTakesTheCups)
{
    StageGame game(9, 4);
    // The loop values are the rights left after each loss, so the player begins with two.
    for (const int rightsLeft : {1, 0}) {
        game.StartStage();
        ASSERT_EQ(GameController::AllCars().size(), 2u);
        game.EndStage(false);
        ASSERT_TRUE(game.Shows("RestartStage"));
        EXPECT_EQ(StageController::numberRestartRights(), rightsLeft);
        EXPECT_EQ(ZorvathsProfile::StageCoinsDue(), 0) << "a race run again pays nothing";
        game.Tap("RestartStage");
        // The four cups must be in place after a restart, as the next race is against the boss
        // again.
        ASSERT_TRUE(RunUntil([] { return LevelProfile::CupCount() == 4; }));
    }
    // With no rights left the third loss stands: the cups drop to zero, the level stays, and the
    // rights return to two.
    game.StartStage();
    game.EndStage(false);
    game.Tap("ContinueStatistics");
    EXPECT_EQ(LevelProfile::CupCount(), 0);
    EXPECT_EQ(LevelProfile::CurrentLevel(), 9);
    EXPECT_EQ(StageController::numberRestartRights(), 2);
}

TEST(StageController, WreckingTheBossEndsTheStageAndOffersItsCar)
{
    StageGame game(9, 4);
    game.StartStage();
    // The player's car comes first in the list, so index 1 is the boss.
    OpponentSpawnController::Instance()->HandleOpponentHealtFinished(GameController::AllCars().at(1));
    // The report of a wrecked boss comes about three seconds after the wreck, so the limit is a
    // little above that.
    ASSERT_TRUE(RunUntil([] { return !StageController::IsStageRunning(); }, 3.2f));
    game.Tap("ContinueStatistics");
    EXPECT_EQ(LevelProfile::NextBeatBoss(), "b_8");
    EXPECT_EQ(SpawnPoint::currentSelectedCarId(), "b_5");
    EXPECT_TRUE(game.Shows("BuyButton"));
}

TEST(StageController, AWreckRestartsFreeOnlyWhileFreeRewardsLastAndPaysNothing)
{
    // A count of 2 still gives a free restart, which raises it to 3. The next restart then needs
    // an ad, and none is available here.
    ZorvathsProfile::SetIsFirstRewarded(2);
    ServiceHost::SetUp("ads", false);
    StageGame game(3);
    game.StartStage(EmptyStage());
    game.Stage().HandlePlayerHealthFinished(GameController::PlayerCar());
    game.Tap("RestartStage");
    EXPECT_EQ(ZorvathsProfile::IsFirstRewarded(), 3);

    game.StartStage();
    game.Stage().HandlePlayerHealthFinished(GameController::PlayerCar());
    game.Tap("RestartStage");
    EXPECT_TRUE(game.Shows("\"No Ad ,Try Later\"", 1));
    game.Tap("DeclineRestart");
    game.Tap("GiveUp");
    game.Tap("ContinueStatistics");
    EXPECT_TRUE(game.Shows("RaceButton"));
    EXPECT_EQ(LevelProfile::CurrentLevel(), 3);
    EXPECT_EQ(CoinCollector::Coin(), 0);
}

TEST(StageController, ExtraTimeIsFifteenSecondsOnceAndTheFinishLineFollowsIt)
{
    MissionInfo stage = EmptyStage();
    stage.targetOverTakeCount = 3;
    stage.stageTime = 40;
    StageGame game;
    game.StartStage(stage);
    const auto metresToLine = [&] { return FinishLineObserver::Instance()->Position().z - game.Player().Position().z; };
    // Stops once less than 0.03 of the 40 seconds is left, just before time runs out. The limit of
    // 60 covers the full first run as well as the shorter second one.
    const auto runToLastFrame = [&] { return RunUntil([&] { return game.Stage().totalTimeStages > 39.97f; }, 60); };

    ASSERT_TRUE(runToLastFrame());
    EXPECT_NEAR(metresToLine(), 0, 10);
    game.Tap("TakeTime");
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1; }));
    // Extra time turns the clock back instead of raising the limit: 40 - 15 = 25.
    EXPECT_NEAR(game.Stage().totalTimeStages, 25, 0.1f);

    ASSERT_TRUE(runToLastFrame());
    EXPECT_NEAR(metresToLine(), 0, 10);
    EXPECT_TRUE(FinishLineObserver::Instance()->child->IsActiveSelf());
    // This is longer than the time left, so the stage ends here unless a second offer holds it up.
    RunSeconds(0.1f);
    EXPECT_FALSE(StageController::IsStageRunning());
}

TEST(StageController, AHeldPlaceCountsOnlyUnbrokenAndThenForGood)
{
    MissionInfo stage = MustWin();
    stage.haveTime = true;
    stage.missionTime = 1;
    StageGame game;
    game.StartStage(stage);
    const auto stayAt = [&](float z, float seconds) {
        // The player is set down at rest, ahead of the rivals at 150 and behind them at -20.
        game.Player().ResetPhysicsAndTransform({0, 0, z}, {}, 0);
        RunSeconds(seconds);
        return MissionControllerZorvaths::Instance()->IsMissionsSuccess();
    };
    // First place has to be held for one second. Two spells of 0.8 would do if time added up, but
    // the 0.1 behind breaks them apart. Then 0.8 + 0.3 = 1.1 unbroken succeeds, and falling back
    // afterwards no longer matters.
    EXPECT_FALSE(stayAt(150, 0.8f));
    EXPECT_FALSE(stayAt(-20, 0.1f));
    EXPECT_FALSE(stayAt(150, 0.8f));
    EXPECT_TRUE(stayAt(170, 0.3f));
    EXPECT_TRUE(stayAt(-20, 0.5f));
}

TEST(StageController, TheHubKeepsNoSceneryBuiltForACityThatTheLastStageLeft)
{
    const auto built = [](std::string_view city) {
        return int(std::ranges::count_if(Scenes::TemplateHolder().ChildList(),
                                         [&](const auto& prototype) { return prototype->Name().starts_with(city); }));
    };
    StageGame game(3);
    MissionInfo stage = EmptyStage();
    // The hub lays the road of the level's city, which is Osaka here.
    for (const CityEnumValue city : {CityEnumValue::Tokyo, CityEnumValue::Osaka, CityEnumValue::Osaka}) {
        stage.cityEnumValue = city;
        game.StartStageIn(SpawnPoint::currentSelectedCarId(), 1, stage);
        // Also proves that the name prefix finds templates, without which the zero at the end
        // would mean nothing.
        ASSERT_GT(built(city == CityEnumValue::Osaka ? "Osaka" : "Tokyo"), 0);
        game.EndStage(true);
    }
    EXPECT_EQ(built("Tokyo"), 0);
}

} // namespace
