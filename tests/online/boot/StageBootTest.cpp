/*
 * Checks how stage lists from the database get into the game. The first tests load the boot scene
 * and time how long it takes to reach the game scene when the database answers, is switched off,
 * or cannot be reached. The last one hands lists straight to RemoteStages and checks that a list
 * is either taken or refused with nothing changed. All of them look at the one mission object that
 * GameData gives out, so lists are copied before they are altered.
 */
#include "data/GameData.h"
#include "data/stages/ZorvathMissionScriptableObject.h"
#include "engine/base/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiQuery.h"
#include "menu/splash/SplashManager.h"
#include "online/ServiceHost.h"
#include "online/boot/RemoteStages.h"
#include "support/Harness.h"

namespace {

// Gives the shared object itself, so a later call shows what the boot or RemoteStages::Apply has
// put there.
ZorvathMissionScriptableObject& Lists()
{
    return *GameData::GetMissionScriptableObject();
}

/// The seconds until the game scene stands.
float Boot()
{
    // The order matters: "Game" becomes index 1, which the wait below looks for.
    Scenes::SetBuildList({"StageBoot", "Game"});
    Scenes::LoadNow("StageBoot");
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveIndex() == 1; }, 11));
    // The clock's reading is used as the length of the boot, so no frames may be run in a test
    // before this call.
    return Time::Now();
}

} // namespace

TEST(StageBoot, TakesTheSoundListsOfAnAnswerAndKeepsTheRest)
{
    const std::string normal = Json::Write(Lists().missionInfos);
    auto bosses = Lists().bossMission;
    bosses[0].stageTime = 77;
    // The answer holds a good boss list, a broken normal list, a key that is not used and no
    // onboarding list. Each list is judged by itself: the boss list is taken although its
    // neighbour is refused.
    WriteResource("Backend/StageInfosNew.json",
                  fmt::format(R"({{"BossMission": {}, "NormalMission": "[{{", "Other": "[]"}})", Json::Write(bosses)));

    EXPECT_LT(Boot(), 1);
    EXPECT_EQ(Lists().bossMission[0].stageTime, 77);
    EXPECT_EQ(Json::Write(Lists().missionInfos), normal);

    const Ref<SplashManager> splash = SplashManager::Instance();
    EXPECT_TRUE(RunUntil([&] { return !UiQuery::IsShown(*splash->GetObject()); }, 2));
    SplashManager::Instance()->Close();
}

TEST(StageBoot, WaitsThreeSecondsForAMissingDatabase)
{
    ServiceHost::SetUp("database", false);
    EXPECT_NEAR(Boot(), 3, 0.2);
}

TEST(StageBoot, GoesOnAtOnceWhenTheReadFails)
{
    ServiceHost::SetUp("network", false);
    // A failed read is an answer too, so the boot does not sit out the three seconds that it gives
    // a database that is switched off.
    EXPECT_LT(Boot(), 1);
}

TEST(StageBoot, RefusesListsThatCannotBePlayed)
{
    using Stages = std::vector<MissionInfo>;
    const std::map<std::string, Stages> shipped{{"NormalMission", Lists().missionInfos},
                                                {"OnboardingMission", Lists().onboardingMission},
                                                {"BossMission", Lists().bossMission}};
    // The whole object as text. It is compared again at the end, so a refused list may not leave
    // even part of itself behind.
    const std::string before = Json::Write(Lists());
    for (const auto& [key, stages] : shipped) {
        EXPECT_TRUE(RemoteStages::Apply(key, Json::Write(stages))) << key;
        // These are texts that are not JSON, JSON of another shape, a list without stages, and
        // stages without usable values; 1e99 is beyond the range of a float.
        for (const char* text : {"", "[", "null", "{}", "[]", "[{}]", "[1]", R"([{"stageTime": 1e99}])"})
            EXPECT_FALSE(RemoteStages::Apply(key, text)) << key << text;
    }

    // Each entry spoils one thing in a list that was accepted just before, so a refusal can come
    // from that change alone. The onboarding and boss lists may not even lose their last stage.
    const std::pair<const char*, void (*)(Stages&)> damages[]{
        {"OnboardingMission", [](Stages& s) { s.pop_back(); }},
        {"BossMission", [](Stages& s) { s.pop_back(); }},
        {"BossMission", [](Stages& s) { s.emplace_back(s[0]).bossId = "nobody"; }},
        {"BossMission", [](Stages& s) { s[1].isBossRace = false; }},
        {"NormalMission", [](Stages& s) { s[0].isBossRace = true; }},
        {"NormalMission",
         [](Stages& s) { s[0].targetPolePosition = s[0].targetNearMissCount = s[0].targetOverTakeCount = 0; }},
        {"NormalMission", [](Stages& s) { s.back().stageTime = 0; }},
        {"NormalMission", [](Stages& s) { s.back().stageTime = 1e9f; }},
        {"NormalMission", [](Stages& s) { s.back().slolomDistance = 0; }},
        {"NormalMission", [](Stages& s) { s.back().modifierAtMaxDistanceBehind = -1; }},
        {"NormalMission", [](Stages& s) { s.back().opponentBoosterHardness = 9; }},
        {"NormalMission", [](Stages& s) { s.back().cityEnumValue = CityEnumValue(3); }},
    };
    for (size_t i = 0; i < std::size(damages); ++i) {
        // A fresh copy for each entry, so that one damage does not carry over into the next.
        Stages stages = shipped.at(damages[i].first);
        damages[i].second(stages);
        EXPECT_FALSE(RemoteStages::Apply(damages[i].first, Json::Write(stages))) << "damage " << i;
    }
    EXPECT_EQ(Json::Write(Lists()), before);
}
