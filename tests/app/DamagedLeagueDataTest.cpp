#include "engine/render/Display.h"
#include "engine/storage/Preferences.h"
#include "missions/menu/MissionProfile.h"
#include "online/cloud/CloudZip.h"
#include "rewards/daily/DailyRewardProfile.h"
#include "rewards/timed/TimedRewards.h"
#include "rewards/timed/WatchAndWinProfile.h"
#include "support/Damage.h"
#include "support/ScriptedGame.h"

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>

namespace {

using Saved = std::map<std::string, Preferences::Value>;

/// What a league player has saved six races in from a fresh start, having done what a fair player does between
/// races: chests opened, gifts and missions claimed, a car upgraded, the shop and the wheel used.
Saved LoadLeagueProfile()
{
    const auto profile = NewProfile();
    EXPECT_TRUE(PassesInAnotherProcess([&] { return ScriptedGame(profile, 1, FrontEnd::League).Play("play 6"); }));
    Preferences::Open(profile);
    Preferences::Close();
    Saved saved;
    for (const std::string& key : Preferences::Keys())
        saved[key] = *Preferences::Get(key);
    return saved;
}

/// Keys that differ only in an id's number are damaged together: "s_14Level" and "s_70Level" are both "s_#Level".
std::string FamilyOf(const std::string& key)
{
    static const std::regex number("[0-9]+");
    return std::regex_replace(key, number, "#");
}

/// Packed records repeat what other keys hold, and are packed again from them.
bool IsPacked(const std::string& key)
{
    return key.starts_with('*');
}

/// Error lines that the readers are meant to write for damage: a race set-up's saved pole below 1, read as 1, and an
/// unreadable league profile, made afresh.
const std::vector<std::string_view> MeantErrors{"Error", "Failed"};

/// Every key spoilt at once: no car is the player's own, every count and amount is out of reach and every id unknown.
constexpr char EveryKey[] = "every key";

constexpr int LeagueWidth = 720;
constexpr int LeagueHeight = 1280;

using Holds = std::function<bool(const std::string& key)>;
using Keys = std::set<std::string>;

/// Keys that a damaged key may change at the start, as the game means it to.
struct Dependency {
    Keys damaged;
    Keys changed;
};

Keys KeysOf(const std::optional<CloudZip::Entries>& entries)
{
    Keys keys;
    for (const auto& [key, value] : entries.value())
        keys.insert(key);
    return keys;
}

/// Each timed reward runs in cycles, and its end time decides whether the slots' states still count: an unreadable
/// end starts a new cycle, as a passed one does, and the slots start again with it. The missions' period works the
/// same way. Pending race coins and stars are paid into the wallet. The keys come from the game's own packers.
std::vector<Dependency> Dependencies()
{
    std::vector<Dependency> dependencies;
    for (const std::string& packed :
         {DailyRewardProfile::GetZippedDatas(DailyRewardProfile::GetDailyRewardDatas()),
          WatchAndWinProfile::GetZippedDatas(WatchAndWinProfile::GetDailyRewards(true)),
          DailyFreeCoinProfile::GetZippedLootDatas(DailyFreeCoinProfile::GetDailyFreeCoinReward(true)),
          DailyLootProfile::GetZippedLootDatas(DailyLootProfile::GetDailyRewardDatas(true))}) {
        const Keys cycle = KeysOf(CloudZip::GetZippedStarLoots(packed));
        dependencies.push_back({cycle, cycle});
    }
    Keys missions = KeysOf(CloudZip::GetZippedMissionDatas(MissionProfile::GetZippedMissions()));
    missions.insert(MissionProfile::MissionEndTimeConstant);
    dependencies.push_back({missions, missions});
    dependencies.push_back({{"MCoin"}, {"Coin", "EarnedCoin"}});
    dependencies.push_back({{"MStar"}, {"Star"}});
    return dependencies;
}

/// The keys that may change with the damaged ones.
Keys Dependants(const Saved& saved, const Holds& damaged, const std::vector<Dependency>& dependencies)
{
    Keys dependants;
    for (const Dependency& dependency : dependencies)
        if (std::ranges::any_of(saved, [&](const auto& entry) {
                return dependency.damaged.contains(entry.first) && damaged(entry.first);
            }))
            dependants.insert(dependency.changed.begin(), dependency.changed.end());
    return dependants;
}

/// Starts the league on the saved profile with the keys that `damaged` holds spoilt, checks that every other key
/// that a start leaves alone is still there as it was, and plays a league race from home and back. A start without
/// damage writes the keys it changes to `changed` instead.
bool StartsAndPlays(const Saved& saved, const Holds& damaged, const Damage& damage,
                    const std::filesystem::path& changed, const Keys& dependants = {}, bool races = true)
{
    return PassesInAnotherProcess(
        [&, profile = NewProfile()] {
            // One seed for all, so that what a start changes of its own accord is the same each time.
            ScriptedGame game(profile, 1, FrontEnd::League);
            // The league is held upright; its notices keep their buttons on a phone's screen, not a landscape one's.
            Display::SetSize(LeagueWidth, LeagueHeight);
            for (const auto& [key, value] : saved)
                Preferences::Set(key, damaged(key) ? damage.values[value.index()] : value);
            // Through the start-up, its cloud save and onto the home screen.
            if (!game.Play("wait 12"))
                return false;

            Keys expectedChanges = dependants;
            if (!changed.empty()) {
                std::ifstream file(changed);
                for (std::string key; std::getline(file, key);)
                    expectedChanges.insert(key);
            }
            std::vector<std::string> lost;
            for (const auto& [key, value] : saved)
                if (!damaged(key) && !IsPacked(key) && !expectedChanges.contains(key) && Preferences::Get(key) != value)
                    lost.push_back(key);
            if (changed.empty()) {
                std::ofstream file(TestFolder() / "changed");
                for (const std::string& key : lost)
                    file << key << '\n';
            } else if (!lost.empty()) {
                for (const std::string& key : lost)
                    std::fprintf(stderr, "lost at the start: %s\n", key.c_str());
                return false;
            }
            return !races || game.Play("play 1\nuntil PlayButton 60");
        },
        MeantErrors);
}

using DamagedLeagueKeys = testing::TestWithParam<size_t>;

TEST_P(DamagedLeagueKeys, LeaveTheLeaguePlayableAndTheRestOfTheSave)
{
    const Saved saved = LoadLeagueProfile();
    ASSERT_GT(saved.size(), 50u);
    const std::vector<Dependency> dependencies = Dependencies();
    const Damage& damage = Damages[GetParam()];

    // What an undamaged start changes of its own accord.
    ASSERT_TRUE(StartsAndPlays(saved, [](const std::string&) { return false; }, damage, {}));
    const auto changed = TestFolder() / "changed";

    std::set<std::string> families;
    for (const auto& [key, value] : saved)
        families.insert(FamilyOf(key));
    struct Run {
        std::string name;
        Holds damaged;
    };
    std::vector<Run> runs;
    // Each family takes one kind of damage: every kind for every family would take an hour.
    size_t place = 0;
    for (const std::string& family : families)
        if (place++ % Damages.size() == GetParam())
            runs.push_back({family, [family](const std::string& key) { return FamilyOf(key) == family; }});
    runs.push_back({EveryKey, [](const std::string&) { return true; }});

    for (const Run& run : runs) {
        EXPECT_TRUE(StartsAndPlays(saved, run.damaged, damage, changed, Dependants(saved, run.damaged, dependencies)))
            << run.name;
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedLeagueKeys, testing::Range(size_t(0), Damages.size()),
                         [](const auto& info) { return Damages[info.param].name; });

} // namespace
