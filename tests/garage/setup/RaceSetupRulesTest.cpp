/*
 * Tests the rules that fill in a race before it starts: car, tracks, laps, grid, pole and booster
 * slots. Much of the outcome lands in the static fields of RaceSettings and RaceSetupSettings, so
 * a test first puts the profile, league and regime in place, runs the rule and then reads those
 * fields. PrepareFirst does this for whole set-ups, while slot swaps, pole draws and speed marks
 * are called directly with their own values. Stored set-ups are saved per league and must be
 * written before PrepareFirst reads them back.
 */
#include "garage/setup/RaceSetupRules.h"

#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "garage/setup/RaceSetupScreen.h"
#include "online/leaderboards/LeaderBoardController.h"
#include "online/leaderboards/LeaderboardRacerInfo.h"
#include "race/setup/RaceProfile.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race/setup/Racer.h"
#include "support/Owned.h"
#include "vehicles/physics/CarConfig.h"

#include <climits>
#include <set>

using namespace testing;

namespace {

using Ids = std::vector<std::string>;

// Runs a whole preparation for one league out of the given list. Regime and league are static
// selections that have to be set first, and the boosters without a count are collected before
// PrepareRace fills the slots. It can be called again within a test, and each call overwrites the
// selections of the one before.
void PrepareFirst(const std::shared_ptr<LeagueData>& league, const Leagues::List& list)
{
    for (const auto& regime : GameData::AllRegimes())
        if (regime->regimeId == GameData::StreetRegimeId)
            RaceSettings::selectedRegime = regime;
    RaceSettings::selectedLeague = league;
    RaceSetupRules::CollectNonCountables();
    RaceSetupRules::PrepareRace(list);
}

} // namespace

// Putting a booster into a slot must not leave it in two. With a, b, c and c going into slot 0, c
// and a change places, giving c, b, a. A booster from outside the list, such as d into slot 1,
// simply replaces b.
TEST(RaceSetupRules, ABoosterGoesToItsOwnSlotAndSwapsWithTheSlotThatHadIt)
{
    const struct {
        Ids ids;
        int slot;
        std::string booster;
        Ids expected;
    } cases[] = {
        {{"a", "b", "c"}, 0, "c", {"c", "b", "a"}},
        {{"a", "b", "c"}, 1, "c", {"a", "c", "b"}},
        {{"a", "b", "c"}, 2, "a", {"c", "b", "a"}},
        {{"a", "b", "c"}, 1, "b", {"a", "b", "c"}},
        {{"a", "b", "c"}, 1, "d", {"a", "d", "c"}},
        // A slot opened since the list was made takes a new pick at the end, and refuses one that another slot has.
        {{"a", "b"}, 2, "d", {"a", "b", "d"}},
        {{"a", "b"}, 2, "a", {"a", "b"}},
    };
    for (const auto& [ids, slot, booster, expected] : cases)
        EXPECT_EQ(RaceSetupRules::PutBooster(ids, slot, booster), expected) << booster << " into " << slot;
}

// Pole 1 cannot be improved and stays. With true the pole moves up exactly one place, from 5 to 4,
// and with false it is drawn from all the better ones.
TEST(RaceSetupRules, QualifyingAgainGivesAStrictlyBetterPole)
{
    EXPECT_EQ(RaceSetupRules::BetterPole(1, false), 1);
    EXPECT_EQ(RaceSetupRules::BetterPole(1, true), 1);
    EXPECT_EQ(RaceSetupRules::BetterPole(5, true), 4);
    std::set<int> drawn;
    // The comparison needs each of the four poles to turn up at least once. If they are equally
    // likely, 200 draws miss a given one with a chance of (3/4)^200, which is practically nil.
    for (int i = 0; i < 200; ++i)
        drawn.insert(RaceSetupRules::BetterPole(5, false));
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4}));
}

TEST(RaceSetupRules, TheBossTakesPoleOneAndEveryRacerHasAPoleOfItsOwn)
{
    const Leagues::List bosses = GameData::GetLeagues()->BossLeagues();
    ASSERT_FALSE(bosses.empty());
    RaceSettings::selectedLeague = bosses.front();
    for (const int opponents : {1, 5}) {
        // The local pointer and the static one share this object, so what PlaceBossGrid changes
        // can be read through race.
        auto race = RaceSettings::selectedLootInfo = std::make_shared<RaceInfo>();
        race->playerRace = std::make_shared<Racer>();
        for (int i = 0; i < opponents; ++i)
            race->opponentRacers.push_back(std::make_shared<Racer>());
        RaceSetupSettings::racerCount = opponents + 1;
        // The player drawn on the boss's pole, with the boss as the only rival, once never found another.
        RaceSetupSettings::polePosition = 1;
        RaceSetupScreen::PlaceBossGrid();

        std::set<int> poles;
        for (const auto& racer : race->GetAllRacers())
            poles.insert(racer->pollPosition);
        // As many different poles as racers, with the highest equal to their number, means no pole
        // is shared and none lies beyond the grid. With 5 opponents that is 6 poles, the last
        // being 6.
        EXPECT_EQ(static_cast<int>(poles.size()), opponents + 1);
        EXPECT_EQ(*poles.rbegin(), opponents + 1);
        EXPECT_TRUE(race->opponentRacers.front()->isBossRacer);
        EXPECT_EQ(race->opponentRacers.front()->pollPosition, 1);
        // The player's pole is held both in the racer and in the static setting, and the two must
        // agree after the player has been moved.
        EXPECT_EQ(race->playerRace->pollPosition, RaceSetupSettings::polePosition);
    }
}

// Back from the showroom the rivals show new names; the pool's own records keep theirs.
TEST(RaceSetupRules, AfterTheShowroomRivalsShowNamesDrawnFromThePoolButItsLast)
{
    const LeaderBoardController::Pool& pool = LeaderBoardController::tenThousundOpponents();
    // The last entry is left out of the draw, so at least one more is needed to draw from.
    ASSERT_GE(pool.size(), 2u);
    std::vector<std::string> before;
    // The names are copied as strings, because the entries are shared pointers and would show any
    // later change.
    for (const auto& entry : pool)
        before.push_back(entry->racerName);
    auto race = RaceSettings::selectedLootInfo = std::make_shared<RaceInfo>();
    for (int i = 0; i < 60; ++i) {
        race->opponentRacers.push_back(std::make_shared<Racer>());
        // All 60 rivals start out sharing the pool's last record. Renaming through that pointer
        // would change the pool, so each rival has to end up with a record apart from it.
        race->opponentRacers.back()->leaderboardRacerInfo = pool.back();
    }
    RaceSetupScreen::RenameOpponents();
    const std::set<std::string> drawable(before.begin(), before.end() - 1);
    for (const auto& opponent : race->opponentRacers)
        EXPECT_TRUE(drawable.contains(opponent->leaderboardRacerInfo->racerName))
            << opponent->leaderboardRacerInfo->racerName;
    for (size_t i = 0; i < pool.size(); ++i)
        EXPECT_EQ(pool[i]->racerName, before[i]) << "a rival's new name went into the pool";
}

// With nothing stored for the league, the set-up is made afresh and counts as accepted. The three
// boosters are also written to Preferences, joined by "+" in slot order.
TEST(RaceSetupRules, ANewSetUpTakesTheLeaguesTracksAPoleAndThreeBoosters)
{
    OwnCar("s_14", 1);
    const Leagues& leagues = *GameData::GetLeagues();
    PrepareFirst(leagues.NormalLeagues().front(), leagues.NormalLeagues());
    EXPECT_EQ(RaceSetupSettings::selectedCarId, "s_14");
    EXPECT_EQ(RaceSetupSettings::selectedTracks.size(), 1u);
    EXPECT_TRUE(RaceSetupSettings::acceptedRace);
    EXPECT_THAT(RaceSetupSettings::polePosition, AllOf(Ge(1), Le(RaceSetupSettings::racerCount)));
    EXPECT_THAT(RaceSetupSettings::selectedAbilityIds, ElementsAre("turbo_1", "slick_1", "sleep_1"));
    EXPECT_EQ(Preferences::GetString(RaceSetupSettings::UsedBoosterAtLeagues, ""), "turbo_1+slick_1+sleep_1");

    PrepareFirst(leagues.BossLeagues().front(), leagues.BossLeagues());
    ASSERT_EQ(RaceSetupSettings::selectedTracks.size(), 1u);
    // The track's value is its lap count, and the boss league's track comes with 3.
    EXPECT_EQ(RaceSetupSettings::selectedTracks.front().value, 3);
    EXPECT_THAT(RaceSetupSettings::polePosition, AnyOf(4, 5));
}

// Two cars are owned so that getting s_9 back shows the stored choice was used and not just the
// only car available.
TEST(RaceSetupRules, AStoredSetUpNotAcceptedKeepsItsCarAndPoleBeforeTheFirstRace)
{
    OwnCar("s_14", 1);
    OwnCar("s_9", 1);
    const Leagues& leagues = *GameData::GetLeagues();
    const auto league = leagues.NormalLeagues().front();
    RaceSetupSettingsData stored;
    stored.regimeName = "Street";
    stored.selectedCarId = "s_9";
    stored.racerCount = 4;
    stored.polePosition = 2;
    RaceProfile::SaveRaceSetupSettings(stored, *league);
    PrepareFirst(league, leagues.NormalLeagues());
    EXPECT_EQ(RaceSetupSettings::selectedCarId, "s_9");
    // The stored pole is 2, yet 3 comes out while no race count has been set. Once the count is 4,
    // the stored pole and grid are taken as they are.
    EXPECT_EQ(RaceSetupSettings::polePosition, 3);
    EXPECT_FALSE(RaceSetupSettings::acceptedRace);

    PlayerProfile::SetRaceCount(4);
    PrepareFirst(league, leagues.NormalLeagues());
    EXPECT_EQ(RaceSetupSettings::polePosition, 2);
    EXPECT_EQ(RaceSetupSettings::racerCount, 4);

    // A grid that no race lines up draws the level's own, and the pole stays on it.
    const int levelsGrid = RaceSettings::GetRaceLoot()->racerCount;
    // These sizes are refused on both sides of the usable range. The stored pole 5 is then held to
    // the replacement grid, so a grid of 4 would give pole 4 and a grid of 6 would keep 5.
    for (const int racers : {0, 1, 7, INT_MAX}) {
        stored.racerCount = racers;
        stored.polePosition = 5;
        RaceProfile::SaveRaceSetupSettings(stored, *league);
        PrepareFirst(league, leagues.NormalLeagues());
        EXPECT_EQ(RaceSetupSettings::racerCount, levelsGrid) << racers;
        EXPECT_EQ(RaceSetupSettings::polePosition, std::min(5, levelsGrid)) << racers;
    }
}

// A stored track the league does not hold is raced on its first, and laps it never deals on the league's own count.
TEST(RaceSetupRules, AStoredSetUpRacesOnlyTracksAndLapsThatTheLeagueDeals)
{
    OwnCar("s_14", 1);
    const Leagues& leagues = *GameData::GetLeagues();
    const auto league = leagues.NormalLeagues().front();
    const auto& first = league->leagueTracks.front();
    // The expected laps come from the league's own rule, so the cases hold whatever number it
    // deals for this track.
    const int dealt = RaceSettings::LapsOf(*league, *first);
    struct Case {
        std::string track;
        int laps;
        int raced;
    };
    // Track and laps are checked separately. The known track with 0, -4 or INT_MAX laps keeps its
    // place and only its laps are replaced, while the unknown name loses both.
    for (const auto& [track, laps, raced] :
         {Case{first->m_TrackName, dealt, dealt}, Case{"nobody", 99, dealt}, Case{first->m_TrackName, 0, dealt},
          Case{first->m_TrackName, -4, dealt}, Case{first->m_TrackName, INT_MAX, dealt}}) {
        RaceSetupSettingsData stored;
        stored.selectedCarId = "s_14";
        stored.racerCount = 4;
        stored.polePosition = 2;
        stored.tracksOfLeague = {{track, laps}};
        RaceProfile::SaveRaceSetupSettings(stored, *league);
        PrepareFirst(league, leagues.NormalLeagues());
        ASSERT_EQ(RaceSetupSettings::selectedTracks.size(), 1u);
        EXPECT_EQ(RaceSetupSettings::selectedTracks.front().key, first) << track;
        EXPECT_EQ(RaceSetupSettings::selectedTracks.front().value, raced) << laps;
    }
}

// Only the spent booster's slot changes. turbo_1 and slick_1 are already in use, so sleep_1 is the
// first unlimited one free, and it goes into the middle slot without moving the others.
TEST(RaceSetupRules, ASpentCountableBoosterGivesItsSlotToTheFirstFreeUnlimitedOne)
{
    OwnCar("s_14", 1);
    std::string countable;
    // Takes the first counted booster in the game data, so the test does not depend on a
    // particular id.
    for (const auto& preset : GameData::AllAbilities())
        if (preset->countedBooster && countable.empty())
            countable = preset->AbilityId;
    auto record = PlayerProfile::GetPlayerAbilityData(countable).value();
    // The booster has to be owned and have no uses left, since one card with 0 remaining is what
    // makes it spent and not merely locked.
    record.abilityCollected = 1;
    record.remainingAmount = 0;
    PlayerProfile::SavePlayerAbilityData(record, false);
    RaceSetupSettings::SaveUsedBoosters({"turbo_1", countable, "slick_1"});
    const Leagues& leagues = *GameData::GetLeagues();
    PrepareFirst(leagues.NormalLeagues().front(), leagues.NormalLeagues());
    EXPECT_THAT(RaceSetupSettings::selectedAbilityIds, ElementsAre("turbo_1", "sleep_1", "slick_1"));
}

// The mark is seen from the rival's side: 1 when the rival is faster, 0 when neither is, and -1
// when the player is.
TEST(RaceSetupRules, TheGridsSpeedMarksCompareBothCarsByTheTorqueTheyRaceWith)
{
    CarConfig strong;
    strong.MaxMotorTorque = 400;
    CarConfig cheap;
    cheap.MaxMotorTorque = 300;
    // The racer keeps only the address of the config, so a config passed here must outlive the
    // racer. A temporary would leave the pointer dangling.
    const auto racerIn = [](const CarConfig& config, int level) {
        Racer racer;
        racer.racerCar.carConfig = &config;
        racer.racerCar.carLevel = level;
        return racer;
    };
    const struct {
        int rivalLevel;
        int expected;
    } cases[] = {
        // At level 7 the cheap car races with 420, though the garage shows it 330: it is the faster.
        {7, 1},
        {6, 0},
        {3, -1},
    };
    // The player stays at level 1 with the stronger car, so only the rival's level moves the
    // result from -1 at level 3 through 0 at 6 to 1 at 7.
    const Racer player = racerIn(strong, 1);
    for (const auto& c : cases)
        EXPECT_EQ(RaceSetupRules::SpeedMark(racerIn(cheap, c.rivalLevel), player), c.expected) << c.rivalLevel;
}
