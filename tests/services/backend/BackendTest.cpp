/*
 * Runs the backend against database files and checks its answers, its access rules and its
 * leaderboards. A request only queues its answer; Ask and FailureOf then call
 * Services::DeliverAnswers, which runs the callbacks, so the tests read as plain calls. The
 * backend is shared state with one player logged in at a time: each login changes whose records
 * the following calls touch, and the order of logins is part of each scenario. The later tests
 * host a seed with a daily tournament and move a clock of their own past midnight.
 */
#include "services/backend/Backend.h"

#include "engine/base/Sqlite.h"
#include "services/Services.h"
#include "services/clock/IndependentClock.h"
#include "support/Harness.h"

namespace {

using Code = BackendError::Code;

/// Collects one answer, and checks that it does not come inside the call.
template <class Result>
Result Ask(const std::function<void(Reply<Result>)>& request)
{
    // Stays empty if the request fails, and value() below then throws, which ends the test with an
    // error instead of returning a made-up result.
    std::optional<Result> answer;
    request({.succeeded = [&](const Result& result) { answer = result; }});
    // Must come before the delivery: an answer already here would mean the callback ran inside the
    // request.
    EXPECT_FALSE(answer);
    Services::DeliverAnswers();
    return answer.value();
}

// Gives the code of the failure, or nullopt when the delivery brought none.
std::optional<Code> FailureOf(const std::function<void(Reply<>)>& request)
{
    std::optional<Code> code;
    request({.failed = [&](const BackendError& error) { code = error.code; }});
    Services::DeliverAnswers();
    return code;
}

/// As another profile would: a new connection to the shared file.
LoginResult LoginAs(const std::string& device)
{
    // Hosting the same file again keeps what earlier logins stored. The seed makes "Sum" add up
    // its posts, while other statistics keep the latest one.
    Backend::Host(TestFolder() / "backend.db", [] { return BackendSeed{.summedStatistics = {"Sum"}}; });
    return Ask<LoginResult>([&](auto reply) {
        Backend::Login({Backend::Identity::Kind::Device, device}, "tr", reply);
    });
}

std::vector<int> Values(const Leaderboard& board)
{
    std::vector<int> values;
    for (const LeaderboardEntry& entry : board.Entries)
        values.push_back(entry.StatValue);
    return values;
}

TEST(Backend, FailsThroughTheCallbackWithoutALoginOrAConnection)
{
    const auto write = [](Reply<> reply) { Backend::UpdateUserData({{"key", "value"}}, reply); };
    EXPECT_EQ(FailureOf(write), Code::NotLoggedIn);
    LoginAs("a");
    // Either service being down is enough to fail the write. Each is switched on again before the
    // next is tried, and the last write shows that the login survived both outages.
    for (const Service service : {Service::Backend, Service::Network}) {
        Services::SetUp(service, false);
        EXPECT_EQ(FailureOf(write), Code::Unreachable);
        Services::SetUp(service, true);
    }
    EXPECT_EQ(FailureOf(write), std::nullopt);
}

TEST(Backend, ProfilesShareAFileButChangeOnlyTheirOwnRecords)
{
    const LoginResult first = LoginAs("a");
    Backend::UpdateUserData({{"kept", "1"}, {"removed", "2"}});
    // A key given without a value is deleted, so only "kept" is left for the read below.
    Backend::UpdateUserData({{"removed", std::nullopt}});

    // From here on the calls act as player b, whose "kept" is a separate record from a's.
    EXPECT_NE(LoginAs("b").PlayFabId, first.PlayFabId);
    Backend::UpdateUserData({{"kept", "other"}});
    const std::string victim = fmt::format(R"({{"PlayerId":"{}"}})", first.PlayFabId);
    // Player b can neither delete a's account nor link a's device to its own, yet may read a's
    // data; the empty key list asks for all records.
    EXPECT_EQ(FailureOf([&](auto reply) { Backend::ExecuteFunction("DeletePlayerAccount", victim, reply); }),
              Code::Refused);
    EXPECT_EQ(FailureOf([](auto reply) {
                  Backend::Link({Backend::Identity::Kind::Device, "a"}, reply);
              }),
              Code::Refused);
    EXPECT_EQ(Ask<DataRecords>([&](auto reply) { Backend::GetUserData(first.PlayFabId, {}, reply); }),
              (DataRecords{{"kept", "1"}}));

    const LoginResult again = LoginAs("a");
    EXPECT_TRUE(first.NewlyCreated && !again.NewlyCreated);
    EXPECT_EQ(again.PlayFabId, first.PlayFabId);
    // The same call that was refused to b succeeds for the owner, and the next login with that
    // device has to create a new player.
    Backend::ExecuteFunction("DeletePlayerAccount", victim);
    EXPECT_TRUE(LoginAs("a").NewlyCreated);
}

TEST(Backend, BoardsSumOrReplaceAndKeepTheirOldVersions)
{
    // Each score is a player of its own. "Sum" ends at 100 + score, so the top two are 150 and
    // 140, while "Last" drops the 100 and keeps the score. Device "30" comes last and stays logged
    // in, which puts it in the middle of 40, 30, 20.
    for (const int score : {10, 50, 20, 40, 30}) {
        LoginAs(std::to_string(score));
        Backend::UpdatePlayerStatistics({{"Sum", 100}, {"Last", 100}});
        Backend::UpdatePlayerStatistics({{"Sum", score}, {"Last", score}});
    }
    const auto top = [](const char* name, std::optional<int> version = {}) {
        return Values(Ask<Leaderboard>([&](auto reply) { Backend::GetLeaderboard(name, 0, 2, reply, version); }));
    };
    const auto around = [] {
        return Values(Ask<Leaderboard>([](auto reply) { Backend::GetLeaderboardAroundPlayer("Last", 3, reply); }));
    };
    EXPECT_EQ(top("Sum"), (std::vector{150, 140}));
    EXPECT_EQ(around(), (std::vector{40, 30, 20}));
    LoginAs("newcomer");
    // The newcomer has no score and counts as 0 at the bottom. With nobody below, the window of
    // three shifts up instead of shrinking.
    EXPECT_EQ(around(), (std::vector{20, 10, 0}));

    Backend::RollOver("Sum");
    // The new version starts empty, so 5 is its only score, and the old sums stay readable as
    // version 0.
    Backend::UpdatePlayerStatistics({{"Sum", 5}});
    EXPECT_EQ(top("Sum"), std::vector{5});
    EXPECT_EQ(top("Sum", 0), (std::vector{150, 140}));
}

} // namespace

namespace {

TEST(Backend, GivesTitleDataByKeysCatalogsByVersionAndKeepsFeedback)
{
    Backend::Host({}, [] {
        return BackendSeed{.titleData = {{"A", "1"}, {"B", "2"}, {"C", "3"}},
                           .catalogs = {{"First", {{"one", "One", "{}"}}}, {"Second", {}}}};
    });
    EXPECT_EQ(
        FailureOf([](Reply<> reply) {
            // FailureOf takes a reply without a result, so this one passes on the owner and the
            // failure and drops the records.
            Backend::GetTitleData({}, {reply.owner, [=](const DataRecords&) { reply.succeeded(); }, reply.failed});
        }),
        Code::NotLoggedIn);
    Ask<LoginResult>([](auto reply) { Backend::Login({Backend::Identity::Kind::Device, "d"}, "", reply); });

    const auto titleData = [](std::vector<std::string> keys) {
        return Ask<DataRecords>([&](auto reply) { Backend::GetTitleData(keys, reply); });
    };
    EXPECT_EQ(titleData({}), (DataRecords{{"A", "1"}, {"B", "2"}, {"C", "3"}}));
    // An unknown key is left out of the answer and does not fail the request.
    EXPECT_EQ(titleData({"C", "missing", "A"}), (DataRecords{{"A", "1"}, {"C", "3"}}));

    const auto catalog = [](std::optional<std::string> version) {
        return Ask<std::vector<CatalogItem>>([&](auto reply) { Backend::GetCatalogItems(version, reply); }).size();
    };
    EXPECT_EQ(catalog({}), 1u);
    EXPECT_EQ(catalog("First"), 1u);
    // A catalog without items is a success of size 0, unlike the unknown version below, which
    // fails with NotFound.
    EXPECT_EQ(catalog("Second"), 0u);
    std::optional<Code> unknown;
    Backend::GetCatalogItems("Third", {.failed = [&](const BackendError& error) { unknown = error.code; }});
    Services::DeliverAnswers();
    EXPECT_EQ(unknown, Code::NotFound);

    const auto run = [](const char* name, const char* parameters) {
        return FailureOf([&](auto reply) { Backend::ExecuteFunction(name, parameters, reply); });
    };
    // The quote and the SQL in the message must be stored as plain text; the check on Feedback()
    // below expects them back word for word, and no entry for the refused call.
    EXPECT_EQ(run("SendFeedBackToDiscord", R"({"Message":"'); DROP TABLE players; --"})"), std::nullopt);
    EXPECT_EQ(run("SendFeedBackToDiscord", "{}"), Code::Refused);
    EXPECT_EQ(run("ChallengePlayer", "{}"), std::nullopt);
    EXPECT_EQ(run("Unheard", "{}"), Code::NotFound);
    EXPECT_EQ(Backend::Feedback(), std::vector<std::string>{"'); DROP TABLE players; --"});
}

/// A daily tournament of two prizes, the seeded players Ace and Deuce, and the time at which the backend starts.
BackendSeed DailySeed()
{
    // Prizes go by place in the list: the first entry to the top player, the second to the next.
    // The key "diamoundAmount" must keep this spelling, as the prize record handed to the player
    // uses it too.
    return BackendSeed{
        .summedStatistics = {"Day"},
        .dailyStatistics = {"Day"},
        .titleData = {{"TournamentData", R"({"TournamentLeaderboardName":"Day","Prizes":{"CurrentPrizes":[)"
                                         R"({"prizeId":"first","coinAmount":500,"lootAmount":2,"lootType":"Gold"},)"
                                         R"({"prizeId":"second","diamoundAmount":7}]}})"}},
        .players = {{"seeded-Ace", "FR", {{"Day", 100}}}, {"seeded-Deuce", "JP", {{"Day", 40}}}}};
}

// Asks for up to ten places from the top; without a version it is the running one.
Leaderboard Board(std::optional<int> version = {})
{
    return Ask<Leaderboard>([&](auto reply) { Backend::GetLeaderboard("Day", 0, 10, reply, version); });
}

// Tells a player without a prize record (nullopt) from one whose record is empty text.
std::optional<std::string> PrizeOf(const std::string& player)
{
    const auto records = Ask<DataRecords>([&](auto reply) { Backend::GetUserData(player, {"*P"}, reply); });
    return records.contains("*P") ? std::optional(records.at("*P")) : std::nullopt;
}

std::vector<std::string> Names(const Leaderboard& board)
{
    std::vector<std::string> names;
    for (const LeaderboardEntry& entry : board.Entries)
        names.push_back(entry.DisplayName);
    return names;
}

TEST(Backend, ADailyStatisticResetsAtMidnightUtcAndHandsOutItsPrizes)
{
    // An hour and a half before midnight. The clock function refers to this variable, so each
    // assignment to it below moves the backend's time.
    DateTime now{2025, 1, 6, 22, 30};
    Backend::SetClock([&] { return now; });
    Backend::Host({}, &DailySeed);
    const std::string me = Ask<LoginResult>([](auto reply) {
                               Backend::Login({Backend::Identity::Kind::Device, "me"}, "", reply);
                           }).PlayFabId;
    // Two posts of 30 add up to 60, which places this player second, between Ace's 100 and Deuce's
    // 40.
    Backend::UpdatePlayerStatistics({{"Day", 30}});
    Backend::UpdatePlayerStatistics({{"Day", 30}});
    // The prize won at midnight has to replace this record.
    Backend::UpdateUserData({{"*P", "an old prize"}});

    const Leaderboard first = Board();
    EXPECT_EQ(first.Version, 0);
    EXPECT_EQ(first.NextReset, (DateTime{2025, 1, 7}));
    EXPECT_EQ(Values(first), (std::vector{100, 60, 40}));
    EXPECT_EQ(Ask<Leaderboard>([](auto reply) { Backend::GetLeaderboard("Sum", 0, 1, reply); }).NextReset,
              std::nullopt);

    // The second place wins the second prize as the title data holds it; Deuce, past the table, wins nothing.
    now = DateTime{2025, 1, 7, 0, 0, 1};
    // This is the first request after midnight, so the prize must be there without anyone asking
    // for the board. Fields that the title data leaves out come as 0 or empty text.
    EXPECT_EQ(PrizeOf(me), R"({"prizeId":"second","prizeMessage":"","coinAmount":0,"diamoundAmount":7,)"
                           R"("lootAmount":0,"lootType":""})");
    const Leaderboard next = Board();
    EXPECT_EQ(next.Version, 1);
    EXPECT_EQ(next.NextReset, (DateTime{2025, 1, 8}));
    // The new version opens with the seeded players alone, on fresh scores from 20 to 150; the
    // logged-in player is missing until the next post.
    EXPECT_EQ(Names(next), (std::vector<std::string>{"seeded-Ace", "seeded-Deuce"}));
    for (const int value : Values(next))
        EXPECT_TRUE(value >= 20 && value <= 150) << value;
    EXPECT_EQ(Values(Board(0)), (std::vector{100, 60, 40}));
    const auto ace = Board(0).Entries.at(0).PlayFabId;
    EXPECT_NE(PrizeOf(ace).value_or("").find("\"lootType\":\"Gold\""), std::string::npos);
    EXPECT_EQ(PrizeOf(Board(0).Entries.at(2).PlayFabId), std::nullopt);

    // A win is kept through the resets of versions the player took no part in; each day missed is a version, and a
    // roll-over one more.
    Backend::UpdatePlayerStatistics({{"Day", 1000}});
    // The clock goes from 7 to 9 January and passes two midnights, so version 1 becomes 3. The
    // 1000 posted in version 1 beats the seeded maximum of 150 and wins the first prize, and
    // version 2, without this player, leaves it in place.
    now = now.AddDays(2);
    EXPECT_EQ(Board().Version, 3);
    EXPECT_NE(PrizeOf(me).value_or("").find("\"first\""), std::string::npos);
    Backend::RollOver("Day");
    EXPECT_EQ(Board().Version, 4);
    // The roll-over by hand adds a version but does not move the daily reset, still the midnight
    // after 9 January.
    EXPECT_EQ(Board().NextReset, (DateTime{2025, 1, 10}));
    // The clock function refers to a local variable, so it is taken out before that variable goes
    // away.
    Backend::SetClock({});
}

TEST(Backend, AnOlderFileGainsTheNewTables)
{
    const auto file = TestFolder() / "old.db";
    {
        // Lives in a scope of its own, so that this connection is closed before the backend opens
        // the file.
        Sqlite old(file.string(), Sqlite::Missing::Create);
        // The tables of the first version.
        old.Execute(R"(
            CREATE TABLE players (
                number INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE, display_name TEXT, country TEXT);
            CREATE TABLE identities (
                kind TEXT, id TEXT, player TEXT REFERENCES players (id) ON DELETE CASCADE, PRIMARY KEY (kind, id));
            CREATE TABLE user_data (
                player TEXT REFERENCES players (id) ON DELETE CASCADE, key TEXT, value TEXT, PRIMARY KEY (player, key));
            CREATE TABLE push_devices (
                token TEXT PRIMARY KEY, player TEXT REFERENCES players (id) ON DELETE CASCADE, confirmation TEXT);
            CREATE TABLE statistics (name TEXT PRIMARY KEY, version INTEGER);
            CREATE TABLE scores (
                posted INTEGER PRIMARY KEY AUTOINCREMENT, statistic TEXT, version INTEGER,
                player TEXT REFERENCES players (id) ON DELETE CASCADE, value INTEGER, UNIQUE (statistic, version, player));
            INSERT INTO players VALUES (1, 'a', 'seeded-Ace', 'FR');
            PRAGMA user_version = 1;)");
    }
    Backend::Host(file, &DailySeed);
    Ask<LoginResult>([](auto reply) { Backend::Login({Backend::Identity::Kind::Device, "d"}, "", reply); });
    // The old file has no table for feedback, so storing a message shows that one was added.
    EXPECT_EQ(
        FailureOf([](auto reply) { Backend::ExecuteFunction("SendFeedBackToDiscord", R"({"Message":"hi"})", reply); }),
        std::nullopt);
    EXPECT_EQ(Backend::Feedback(), std::vector<std::string>{"hi"});
    // The seeded players already there are known by name, and enter the daily tournament's next version.
    Backend::RollOver("Day");
    // Deuce is in the seed but not in the old file, and does not appear on the board.
    EXPECT_EQ(Names(Board()), std::vector<std::string>{"seeded-Ace"});
}

} // namespace
