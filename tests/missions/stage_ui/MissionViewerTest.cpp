/*
 * Plays the end of a stage on the mission viewer as a chain of callbacks: the mission's tab is
 * removed, the success banner shows, then the cup tab, then the close. Each callback adds a word
 * to one shared string, so the tests can tell which steps have run, in what order and how often.
 * The chain is either left to run to its end or cut short by a tap on the skip button at several
 * moments.
 */
#include "missions/stage_ui/MissionViewer.h"

#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/hub/LevelProfile.h"
#include "missions/stage_ui/MissionViewerTab.h"
#include "race_ui/RaceScreen.h"
#include "race_ui/cups/CupTab.h"

namespace {

class ResultBanner : public RaceScreen {
protected:
    /// As the stage's end does: the tab goes first, and each step starts the next.
    void ShowResult(int place)
    {
        const Ref<MissionViewer> viewer = ui->missionViewer;
        // A copy, not a reference into the map, so the mission stays valid whatever its removal
        // does to that map.
        const MissionViewer::Mission mission = viewer->keyValuePairs.begin()->second;
        viewer->RemoveMissionView(mission);
        RunFrames(1);
        const auto boss = GameData::GetBossScriptableObject(LevelProfile::NextBeatBoss());
        const Action close = [this, viewer] {
            steps += "cup ";
            viewer->CloseMissionSuccess([this] { steps += "closed"; });
        };
        const Action showCups = [this, viewer, boss, close] {
            steps += "coins ";
            viewer->ShowCupTab(1, boss, close);
        };
        viewer->ShowMissionSuccess(showCups, true, 200, place);
    }

    std::string steps;
};

TEST_F(ResultBanner, TellsThePlaceCountsTheCoinsAndAddsTheCup)
{
    SetUpStage(1);
    ShowResult(2);
    ASSERT_TRUE(RunUntil([this] { return !steps.empty(); }, 5));
    EXPECT_TRUE(Shows("You Finished 2nd"));
    EXPECT_TRUE(Shows("200"));
    const auto& cups = ui->missionViewer->cupTab->cupImages;
    // Index 1 is the one handed to ShowCupTab. That cup has to be still hidden once the coins step
    // has begun, and shown within the next five seconds.
    EXPECT_FALSE(cups[1]->GetObject()->IsActiveSelf());
    RunSeconds(5);
    EXPECT_TRUE(cups[1]->GetObject()->IsActiveSelf());
    EXPECT_EQ(steps, "coins cup closed");
    EXPECT_FALSE(Shows("You Finished"));
}

TEST_F(ResultBanner, CountsAGoalUpFromATabThatIsGone)
{
    SetUpStage(2);
    RunSeconds(2);
    // The counts are set while the tab still exists and looked for 2.5 seconds after its removal,
    // so the banner has to hold them itself.
    ui->missionViewer->missionViewerforAnim->CurrentOvertake = 7;
    ui->missionViewer->missionViewerforAnim->TargetOvertake = 5;
    ShowResult(0);
    RunSeconds(2.5f);
    EXPECT_TRUE(Shows("Overtake traffic cars:  7/5"));
}

class SkippedResult : public ResultBanner, public testing::WithParamInterface<float> {};

TEST_P(SkippedResult, RunsEachStepOnceAndLeavesNothingBehind)
{
    SetUpStage(1);
    ShowResult(1);
    RunSeconds(GetParam());
    Tap("SkipResult");
    EXPECT_EQ(steps, "coins cup closed");
    // Six more seconds outlast whatever the banner had still waiting. A step that ran again late
    // would lengthen the string.
    RunSeconds(6);
    EXPECT_EQ(steps, "coins cup closed");
    EXPECT_FALSE(Shows("Finished") || Shows("Next Boss") || CanReach("SkipResult"));
}

// While the line waits, the coins count, the cup flies and the cup has landed.
INSTANTIATE_TEST_SUITE_P(Seconds, SkippedResult, testing::Values(0.5f, 2.0f, 4.0f, 5.3f));

} // namespace
