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

Saved SavedIn(const std::filesystem::path& profile)
{
    Preferences::Open(profile);
    Preferences::Close();
    Saved saved;
    for (const std::string& key : Preferences::Keys())
        saved[key] = *Preferences::Get(key);
    return saved;
}

/// What a league player has saved six races in from a fresh start, having done what a fair player does between
/// races: chests opened, gifts and missions claimed, a car upgraded, the shop and the wheel used.
Saved LoadLeagueProfile(const std::filesystem::path& profile = NewProfile())
{
    EXPECT_TRUE(PassesInAnotherProcess([&] { return ScriptedGame(profile, 1, FrontEnd::League).Play("play 6"); }));
    return SavedIn(profile);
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

/// What the player goes on to save over the next three days, each a start of its own: the daily rewards' streak, a
/// tournament's version, a VIP membership bought through the store and claimed the next day, more leagues and cars.
const std::vector<std::string> ThreeMoreDays{
    "clock 25\nplay 4",
    "clock 25\nuntil BuyStarter 40\nwait 1\nkey Escape\nuntil SeeVip 10\nwait 1\ntap SeeVip\nuntil BuyVip\nwait 1\n"
    "key Return\nuntil StoreSheet\nwait 0.5\nkey Return\nwait 2\nplay 3",
    "clock 25\nuntil BuyStarter 40\nwait 1\nkey Escape\nuntil ClaimVip 10\nwait 1\ntap ClaimVip\nplay 2"};

void PlayOn(const std::filesystem::path& profile, const std::vector<std::string>& scripts)
{
    for (const std::string& script : scripts)
        EXPECT_TRUE(PassesInAnotherProcess([&] {
            ScriptedGame game(profile, 1, FrontEnd::League);
            Display::SetSize(LeagueWidth, LeagueHeight);
            return game.Play(script);
        })) << script;
}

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
                    const std::filesystem::path& changed, const Keys& dependants = {}, bool races = true,
                    const std::filesystem::path& clock = {})
{
    return PassesInAnotherProcess(
        [&, profile = NewProfile()] {
            // The saved times are those of the profile's own clock.
            if (!clock.empty()) {
                std::filesystem::create_directories(profile);
                std::filesystem::copy_file(clock, profile / clock.filename());
            }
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

/// Damages each family of `families` that falls to this share, one at a time, and then every key at once; each start
/// must keep the rest of the save and play a race.
void DamageEachFamily(const Saved& saved, const std::set<std::string>& families, size_t share,
                      const std::filesystem::path& clock = {})
{
    const std::vector<Dependency> dependencies = Dependencies();
    const Damage& damage = Damages[share];

    // What an undamaged start changes of its own accord.
    ASSERT_TRUE(StartsAndPlays(
        saved, [](const std::string&) { return false; }, damage, {}, {}, true, clock));
    const auto changed = TestFolder() / "changed";

    struct Run {
        std::string name;
        Holds damaged;
    };
    std::vector<Run> runs;
    // Each family takes one kind of damage: every kind for every family would take an hour.
    size_t place = 0;
    for (const std::string& family : families)
        if (place++ % Damages.size() == share)
            runs.push_back({family, [family](const std::string& key) { return FamilyOf(key) == family; }});
    runs.push_back({EveryKey, [](const std::string&) { return true; }});

    for (const Run& run : runs) {
        EXPECT_TRUE(StartsAndPlays(saved, run.damaged, damage, changed, Dependants(saved, run.damaged, dependencies),
                                   true, clock))
            << run.name;
    }
}

std::set<std::string> FamiliesOf(const Saved& saved)
{
    std::set<std::string> families;
    for (const auto& [key, value] : saved)
        families.insert(FamilyOf(key));
    return families;
}

using DamagedLeagueKeys = testing::TestWithParam<size_t>;

TEST_P(DamagedLeagueKeys, LeaveTheLeaguePlayableAndTheRestOfTheSave)
{
    const Saved saved = LoadLeagueProfile();
    ASSERT_GT(saved.size(), 50u);
    DamageEachFamily(saved, FamiliesOf(saved), GetParam());
}

TEST_P(DamagedLeagueKeys, ThatOnlyALaterProfileHasLeaveTheLeaguePlayableAndTheRestOfTheSave)
{
    const auto profile = NewProfile();
    const std::set<std::string> early = FamiliesOf(LoadLeagueProfile(profile));
    PlayOn(profile, ThreeMoreDays);
    const Saved saved = SavedIn(profile);
    std::set<std::string> later;
    std::ranges::set_difference(FamiliesOf(saved), early, std::inserter(later, later.end()));
    for (const char* family : {"VipMembership", "VipCycleDate", "CurrentTournamentVersion"})
        ASSERT_TRUE(later.contains(family)) << family;
    DamageEachFamily(saved, later, GetParam(), profile / "clock.json");
}

INSTANTIATE_TEST_SUITE_P(, DamagedLeagueKeys, testing::Range(size_t(0), Damages.size()),
                         [](const auto& info) { return Damages[info.param].name; });

} // namespace
