/*
 * Checks that the game stays playable when its saved preferences are damaged, or when its stage
 * lists hold odd values. The first test plays a scripted profile, copies what it saved into a map
 * and gives each run a new profile, in which the keys picked by that run's predicate get a damaged
 * value and the rest their saved one. The second changes the shipped lists at random, keeps what
 * RemoteStages::Apply accepts and plays on the result. Games run in another process, so what one
 * leaves in memory does not reach the next.
 */
#include "data/GameData.h"
#include "data/stages/ZorvathMissionScriptableObject.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/storage/Preferences.h"
#include "online/boot/RemoteStages.h"
#include "support/Damage.h"
#include "support/ScriptedGame.h"

namespace {

/// Leaves in memory what a player has saved between the first two bosses.
void LoadLateProfile()
{
    const auto profile = NewProfile();
    ASSERT_TRUE(PassesInAnotherProcess([&] {
        return ScriptedGame(profile).Play(
            "play 3\nset PlayerCurrentLevel 21\nset NextBeatBoss b_8\nset CoinAmount 40000\n"
            "play 1\nset CupCount 3");
    }));
    Preferences::Open(profile);
    Preferences::Close();

    // The game reads these too, but seldom or never writes them.
    for (const char* key :
         {"FirstRewarded", "InstantBoosterCount", "Coin", "Diamond", "IsFirstOpenGame", "is_KMH", "is_30FPS",
          "is_MirrorVisible", "is_Shake", "is_Swipe", "HealthOnboarding", "NumberOfRestartRights"})
        Preferences::SetInt(key, 0);
    for (const char* key : {"LastShareTime", "PlayerCityProfile_osoka1", "PlayerCityProfile_tokyo1",
                            "PlayerCityProfile_losAngelas1", "CityProfiles"})
        Preferences::SetString(key, "");
}

/// These decide whether other keys are read at all: each is damaged for every car and booster at once as well.
constexpr std::array Gates{"isOnboardingCompleted", "LastUsableCar", "carCollected",      "abilityCollected",
                           "NextBeatBoss",          "CupCount",      "PlayerCurrentLevel"};

/// Which keys one run damages.
struct Spoilt {
    std::string name;
    // True for a key that the run replaces with a damaged value; the others keep what was saved.
    std::function<bool(const std::string& key)> holds;
};

using DamagedKeys = testing::TestWithParam<size_t>;

TEST_P(DamagedKeys, LeaveTheGamePlayable)
{
    // A failed ASSERT in a helper only returns from that helper; this wrapper ends the test too.
    ASSERT_NO_FATAL_FAILURE(LoadLateProfile());
    std::map<std::string, Preferences::Value> saved;
    for (const std::string& key : Preferences::Keys())
        saved[key] = *Preferences::Get(key);

    std::vector<Spoilt> runs;
    // Alone, each key takes one kind of damage in turn: every kind for every key costs twenty minutes.
    size_t place = 0;
    // The map is sorted, so a key has the same place in each instance that saved the same keys.
    // With four kinds of damage, instance 1 would take places 1, 5, 9 and so on, and the instances
    // together would cover each key once.
    for (const auto& [key, value] : saved)
        if (place++ % std::size(Damages) == GetParam())
            runs.push_back({key, [key](const std::string& one) { return one == key; }});
    for (const std::string gate : Gates) {
        // A gate that no saved key ends with would damage nothing and its run would prove nothing,
        // so it fails here.
        ASSERT_TRUE(std::ranges::any_of(saved, [&](const auto& one) { return one.first.ends_with(gate); })) << gate;
        runs.push_back({"every " + gate, [gate](const std::string& key) { return key.ends_with(gate); }});
    }
    runs.push_back({"every key but the gates", [](const std::string& key) {
                        return std::ranges::none_of(Gates, [&](const char* gate) { return key.ends_with(gate); });
                    }});
    runs.push_back({"every key", [](const std::string&) { return true; }});

    for (size_t run = 0; run < runs.size(); ++run) {
        EXPECT_TRUE(PassesInAnotherProcess([&, profile = NewProfile()] {
            // The index() of a saved value tells which type it holds and selects the damaged value
            // at that place, so the order of a Damage's values must follow the types of
            // Preferences::Value.
            ScriptedGame game(profile, run);
            for (const auto& [key, value] : saved)
                Preferences::Set(key, runs[run].holds(key) ? Damages[GetParam()].values[value.index()] : value);
            return game.Play("play 1\nmonkey 20");
        })) << runs[run].name;
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedKeys, testing::Range(size_t(0), std::size(Damages)),
                         [](const auto& info) { return Damages[info.param].name; });

/// Overwrites members of the stages at random, and keeps each change that the game would take from the database.
std::string OddestAccepted(const char* list, const std::vector<MissionInfo>& stages, RandomStream& random)
{
    static constexpr std::array Values{"true", "false", "0",  "1",   "2",    "3",    "5",    "6",
                                       "0.1",  "20",    "-1", "100", "1000", "1e30", "null", R"("b_3")"};
    const LogCapture refusals;
    std::vector<std::string> members = Text::Split(Json::Write(stages), ',');
    for (size_t round = 0; round < 3 * members.size(); ++round) {
        std::vector<std::string> changed = members;
        std::string& member = changed[size_t(random.Range(0, int(changed.size())))];
        // In the piece "a":5} the value starts at 4 and the brace is at 5, so one character is
        // replaced and the brace stays. Without a brace the count is huge and replace stops at the
        // end of the piece; without a colon, npos + 1 wraps to 0 and the piece is replaced from
        // its start.
        const size_t value = member.find(':') + 1;
        member.replace(value, member.find('}') - value, Values[size_t(random.Range(0, int(Values.size())))]);
        // A refused change is dropped with its copy, while accepted ones pile up over the rounds.
        if (RemoteStages::Apply(list, Text::Join(changed, ",")))
            members = changed;
    }
    return Text::Join(members, ",");
}

// --gtest_random_seed tries other answers.
TEST(DamagedStageLists, AreRefusedOrCanBePlayed)
{
    // Flag 4 gives seeds 4 to 7. Passing the seed printed by a failure runs that answer first.
    const std::uint64_t first = std::uint64_t(GTEST_FLAG_GET(random_seed));
    for (std::uint64_t seed = first; seed < first + 4; ++seed) {
        EXPECT_TRUE(PassesInAnotherProcess([&, profile = NewProfile()] {
            Log::SetThreshold(Log::Level::Error);
            RandomStream random(seed);
            const ZorvathMissionScriptableObject shipped = *GameData::GetMissionScriptableObject();
            // Doubled braces print as single ones. Each list brings its own brackets, and the
            // normal missions must number at least three.
            const std::string answer =
                fmt::format(R"({{"OnboardingMission":{},"BossMission":{},"NormalMission":{}}})",
                            OddestAccepted("OnboardingMission", shipped.onboardingMission, random),
                            OddestAccepted("BossMission", shipped.bossMission, random),
                            OddestAccepted("NormalMission",
                                           {shipped.missionInfos.begin(), shipped.missionInfos.begin() + 3}, random));
            WriteResource("Backend/StageInfosNew.json", answer);
            return ScriptedGame(profile, seed).Play("play 4\nset CupCount 4\nplay 2");
        })) << "seed "
            << seed;
    }
}

} // namespace
