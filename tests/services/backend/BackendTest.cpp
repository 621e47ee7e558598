#include "services/backend/Backend.h"

#include "engine/base/Sqlite.h"
#include "services/Services.h"
#include "support/Harness.h"

namespace {

using Code = BackendError::Code;

/// Collects one answer, and checks that it does not come inside the call.
template <class Result>
Result Ask(const std::function<void(Reply<Result>)>& request)
{
    std::optional<Result> answer;
    request({.succeeded = [&](const Result& result) { answer = result; }});
    EXPECT_FALSE(answer);
    Services::DeliverAnswers();
    return answer.value();
}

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
    Backend::UpdateUserData({{"removed", std::nullopt}});

    EXPECT_NE(LoginAs("b").PlayFabId, first.PlayFabId);
    Backend::UpdateUserData({{"kept", "other"}});
    const std::string victim = fmt::format(R"({{"PlayerId":"{}"}})", first.PlayFabId);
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
    Backend::ExecuteFunction("DeletePlayerAccount", victim);
    EXPECT_TRUE(LoginAs("a").NewlyCreated);
}

TEST(Backend, BoardsSumOrReplaceAndKeepTheirOldVersions)
{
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
    EXPECT_EQ(around(), (std::vector{20, 10, 0}));

    Backend::RollOver("Sum");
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
            Backend::GetTitleData({}, {reply.owner, [=](const DataRecords&) { reply.succeeded(); }, reply.failed});
        }),
        Code::NotLoggedIn);
    Ask<LoginResult>([](auto reply) { Backend::Login({Backend::Identity::Kind::Device, "d"}, "", reply); });

    const auto titleData = [](std::vector<std::string> keys) {
        return Ask<DataRecords>([&](auto reply) { Backend::GetTitleData(keys, reply); });
    };
    EXPECT_EQ(titleData({}), (DataRecords{{"A", "1"}, {"B", "2"}, {"C", "3"}}));
    EXPECT_EQ(titleData({"C", "missing", "A"}), (DataRecords{{"A", "1"}, {"C", "3"}}));

    const auto catalog = [](std::optional<std::string> version) {
        return Ask<std::vector<CatalogItem>>([&](auto reply) { Backend::GetCatalogItems(version, reply); }).size();
    };
    EXPECT_EQ(catalog({}), 1u);
    EXPECT_EQ(catalog("First"), 1u);
    EXPECT_EQ(catalog("Second"), 0u);
    std::optional<Code> unknown;
    Backend::GetCatalogItems("Third", {.failed = [&](const BackendError& error) { unknown = error.code; }});
    Services::DeliverAnswers();
    EXPECT_EQ(unknown, Code::NotFound);

    const auto run = [](const char* name, const char* parameters) {
        return FailureOf([&](auto reply) { Backend::ExecuteFunction(name, parameters, reply); });
    };
    EXPECT_EQ(run("SendFeedBackToDiscord", R"({"Message":"'); DROP TABLE players; --"})"), std::nullopt);
    EXPECT_EQ(run("SendFeedBackToDiscord", "{}"), Code::Refused);
    EXPECT_EQ(run("ChallengePlayer", "{}"), std::nullopt);
    EXPECT_EQ(run("Unheard", "{}"), Code::NotFound);
    EXPECT_EQ(Backend::Feedback(), std::vector<std::string>{"'); DROP TABLE players; --"});
}

TEST(Backend, AnOlderFileGainsTheNewTables)
{
    const auto file = TestFolder() / "old.db";
    {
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
            PRAGMA user_version = 1;)");
    }
    Backend::Host(file, [] { return BackendSeed{}; });
    Ask<LoginResult>([](auto reply) { Backend::Login({Backend::Identity::Kind::Device, "d"}, "", reply); });
    EXPECT_EQ(
        FailureOf([](auto reply) { Backend::ExecuteFunction("SendFeedBackToDiscord", R"({"Message":"hi"})", reply); }),
        std::nullopt);
    EXPECT_EQ(Backend::Feedback(), std::vector<std::string>{"hi"});
}

} // namespace
