/*
 * Checks how league wins are stored, when they open further leagues, and how old or damaged saves
 * are read. The fixture replaces the league file with a chain of a, b and c plus one boss league,
 * small enough for whole stored texts to be compared. Tests put a save in place with LogIn or
 * Store, then call the static profile functions and read the result back.
 */
#include "leagues/LeaguesProfile.h"

#include "core/ProfileFixture.h"
#include "data/leagues/Leagues.h"

namespace {

// Compared character by character, so key order and spacing count. The boss league has no entry.
constexpr char FreshStates[] = R"([{"leagueId":"a","shownOpenedMessage":false,"winResult":[]},)"
                               R"({"leagueId":"b","shownOpenedMessage":false,"winResult":[]},)"
                               R"({"leagueId":"c","shownOpenedMessage":false,"winResult":[]}])";

class LeaguesProfileTest : public testing::Test {
protected:
    void SetUp() override
    {
        UseSmallBalance();
        // League b needs two first places in a, while c needs three in a and one in b.
        WriteResource("Balance/LeaguesFile/Leagues.json", R"({"LeagueDatas":[
            {"leagueId":"a","LeagueLevel":1}, {"leagueId":"boss","LeagueLevel":9,"isBoss":true},
            {"leagueId":"b","LeagueLevel":2,"openingConditions":[{"key":"a","value":2}]},
            {"leagueId":"c","LeagueLevel":3,"openingConditions":[{"key":"a","value":3},{"key":"b","value":1}]}]})");
    }
};

} // namespace

TEST_F(LeaguesProfileTest, OnlyFirstPlacesOpenTheNextLeague)
{
    LogIn();
    LeaguesProfile::SaveLeagueWinResult("boss", 1);
    EXPECT_EQ(Preferences::GetString("LeagueProfile"), FreshStates);
    EXPECT_FALSE(LeaguesProfile::IsLeagueCompleted("boss"));

    // Three finishes but a single first place, one short of what b needs.
    for (const int place : {2, 1, 2})
        LeaguesProfile::SaveLeagueWinResult("a", place);
    EXPECT_FALSE(LeaguesProfile::IsLeagueCompleted("b"));
    EXPECT_EQ(Leagues::GetLastOpenedLeagueId(), "a");

    LeaguesProfile::SaveLeagueWinResult("a", 1);
    EXPECT_EQ(Leagues::GetLastOpenedLeagueId(), "b");
    // The value is b's own LeagueLevel.
    EXPECT_EQ(LeaguesProfile::GetReachedMaximumHardnessLevel(), 2);
    // Results are keyed by finishing place and kept in the order first seen, so place 2 comes
    // before place 1.
    EXPECT_EQ(CloudRecords()["LeagueProfile"],
              R"([{"leagueId":"a","shownOpenedMessage":true,"winResult":[{"key":2,"value":2},{"key":1,"value":2}]},)"
              R"({"leagueId":"b","shownOpenedMessage":true,"winResult":[]},)"
              R"({"leagueId":"c","shownOpenedMessage":false,"winResult":[]}])");
}

TEST_F(LeaguesProfileTest, AnOldSaveGetsTheWinsThatItsLevelImplies)
{
    Store({{"streetRegime_1_regime_trophy", 200}});
    // The trophies alone imply that c is open, so the save is given exactly the wins that c's
    // conditions ask for: 3 in a and 1 in b.
    EXPECT_EQ(LeaguesProfile::GetCompletedRaceCount("a"), 3);
    EXPECT_EQ(LeaguesProfile::GetCompletedRaceCount("b"), 1);
    EXPECT_EQ(LeaguesProfile::GetCompletedRaceCount("c"), 0);
    EXPECT_TRUE(LeaguesProfile::IsLeagueCompleted("c"));
    EXPECT_FALSE(Preferences::HasKey(Leagues::LastLeagueOpenedConstant));
}

TEST_F(LeaguesProfileTest, DamagedStatesStartAfreshAndStrangeOnesAreKept)
{
    // One bad entry is enough to discard the whole list, and a value that is not even text is
    // treated alike.
    for (const Preferences::Value& damaged : std::vector<Preferences::Value>{
             "", "null", "{}", "[null]", R"([{"leagueId":"a"},{"winResult":7}])", "[]", 7}) {
        LogCapture log;
        Store({{"LeagueProfile", damaged}});
        EXPECT_EQ(LeaguesProfile::GetReachedMaximumHardnessLevel(), 1);
        EXPECT_EQ(Preferences::GetString("LeagueProfile"), FreshStates);
    }

    Store({{"LeagueProfile",
            R"([{"leagueId":"gone","winResult":[{"key":1,"value":4}]},{"leagueId":"a","winResult":null}])"}});
    LeaguesProfile::SaveLeagueWinResult("a", 1);
    EXPECT_EQ(LeaguesProfile::GetCompletedRaceCount("gone"), 4);
    // The unknown league is kept beside a, b and c, which makes four. The null results of a do not
    // stop a new win from being saved.
    EXPECT_EQ(LeaguesProfile::GetAllLeaguePlayerState().size(), 4u);
}
