/*
 * Builds stages from short pieces of JSON and checks which mission and light StageInfo makes of
 * them. Stage parses the text into a MissionInfo and hands it on, so a field left out of the text
 * keeps its default.
 */
#include "support/Harness.h"

#include "data/stages/StageInfo.h"
#include "engine/base/Json.h"
#include "missions/stage/ZorvathMissionData.h"

namespace {

StageInfo Stage(std::string_view json)
{
    return StageInfo(Json::Parse<MissionInfo>(json).value());
}

} // namespace

TEST(StageInfo, TheFirstGoalThatAppliesWins)
{
    // Most cases set two goals that compete: boss, onboarding, near misses and overtakes win in
    // that order, with place last. In the final case haveTime turns the place into one to hold for
    // 10.5 seconds.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"isBossRace": true, "targetNearMissCount": 5})", "Beat the BOSS!"},
        {R"({"isOnboardingSecond": true, "targetPolePosition": 1})", "Finish the race"},
        {R"({"targetNearMissCount": 3, "targetOverTakeCount": 4})", "Make 3 near misses: 0/3"},
        {R"({"targetOverTakeCount": 4, "targetPolePosition": 1})", "Overtake traffic cars: 0/4"},
        {R"({"targetPolePosition": 2, "haveTime": true, "missionTime": 10.5})", "Stay in the top 2 for 10.5 seconds"}};
    for (const auto& [json, goal] : cases)
        EXPECT_EQ(Stage(json).missionData.at(0)->GetDescription(), goal);

    // Has to exist before the stage is built, since the error is logged while the mission is
    // chosen.
    LogCapture log;
    const auto aimless = Stage(R"({"useBooster": true, "dontUseOpponent": true})").missionData.at(0);
    EXPECT_EQ(log.errors, std::vector<std::string>{"Bug"});
    EXPECT_EQ(aimless->GetDescription(), "Finish the race");
    EXPECT_TRUE(aimless->useBooster && aimless->dontUseOpponent && !aimless->showTimer);
}

TEST(StageInfo, RandomPicksCoverWhatIsAllowed)
{
    std::set<LightCondition> lights;
    std::set<std::string> missionIds;
    for (int i = 0; i < 100; ++i) {
        lights.insert(Stage(R"({"targetPolePosition": 1})").LightCondition);
        // The mission whose id is passed in must not come back, so "2" is absent from the expected
        // set.
        missionIds.insert(StageInfo::GetMissionData(MissionDifficulty::Heavy, "2")->missionId);
        // A light named in the data is kept in every round, while the stage above, which names
        // none, has to show all four.
        EXPECT_EQ(Stage(R"({"targetPolePosition": 1, "lightCondition": 4})").LightCondition, LightCondition::Night);
    }
    EXPECT_EQ(lights.size(), 4u);
    EXPECT_EQ(missionIds, (std::set<std::string>{"1", "3", "4"}));
}
