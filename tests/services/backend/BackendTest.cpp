#include "services/backend/Backend.h"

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
