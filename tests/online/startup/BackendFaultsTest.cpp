#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "engine/render/Display.h"
#include "online/LeagueGame.h"
#include "online/login/PlayFabLoginController.h"
#include "online/startup/SyncMessageBox.h"
#include "services/backend/Backend.h"

#include <set>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// What a returning racer holds: no failure of the backend may change it.
const StoredValues Holdings{{"Coin", 4321},          {"Diamond", 65}, {"Star", 7}, {"streetRegime_1_regime_trophy", 60},
                            {"s_14carCollected", 3}, {"s_14Level", 1}};
/// The rest of the racer's profile: a car, and the notices of a first menu seen.
const StoredValues Racer{{"IsFirstOpenGame", "No"}, {"isFramteRateMessageShow", 1}, {"s_14carId", "s_14"},
                         {"RACECOUNT", 2},          {"RatePopupShowed", 1},         {"AndroidAppRated", 1},
                         {"instantWelcomeGived", 1}};

/// What the start-up of a returning racer may ask the backend: its own calls, and the server function that takes the
/// player's name, which follows the name's own answer.
const char* const StartUpCalls[]{"Login",
                                 "GetUserData",
                                 "UpdateUserData",
                                 "GetCatalogItems",
                                 "GetTitleData",
                                 "GetLeaderboard",
                                 "GetLeaderboardAroundPlayer",
                                 "GetPlayerStatistics",
                                 "GetPlayerProfile",
                                 "UpdateDisplayName",
                                 "ChangeNickNameOfPlayerAndTeamNickName"};

/// The league is held upright, and its screens keep their buttons on a phone's screen.
constexpr int LeagueWidth = 720;
constexpr int LeagueHeight = 1280;

enum class Failure {
    /// The backend goes away at the call, for good.
    Down,
    /// The server answers the call, and every later one of its name, with an error.
    Error,
};

StoredValues Held()
{
    StoredValues held;
    for (const auto& [key, value] : Holdings)
        held[key] = Preferences::Get(key).value_or("(unset)");
    return held;
}

std::string Tagged(const Preferences::Value& value)
{
    return std::holds_alternative<int>(value) ? "System.Int32_" + std::to_string(std::get<int>(value))
                                              : "System.String_" + std::get<std::string>(value);
}

/// The backend's copy of the holdings that have records of their own (the cars travel packed), as this player's
/// records hold them.
StoredValues CloudHeld()
{
    LetTheCloudCatchUp();
    std::optional<DataRecords> records;
    Backend::GetUserData(PlayFabLoginController::UniqePlayfabId, {},
                         {.succeeded = [&](const DataRecords& answer) { records = answer; }});
    RunUntil([&] { return records.has_value(); }, 1);
    const DataRecords answer = records.value_or(DataRecords{});
    StoredValues held;
    for (const auto& [key, value] : Holdings) {
        if (key.starts_with("s_"))
            continue;
        const auto record = answer.find(key);
        held[key] = record == answer.end() ? "(unset)" : record->second;
    }
    return held;
}

StoredValues CloudCopyOf(const StoredValues& values)
{
    StoredValues tagged;
    for (const auto& [key, value] : values)
        if (!key.starts_with("s_"))
            tagged[key] = Tagged(value);
    return tagged;
}

/// A racer who has played on this device and whose save the cloud holds, with the backend in the profile's folder.
/// `progress` is stored over the racer's own values.
fs::path ReturningRacer(const StoredValues& progress = {})
{
    const fs::path profile = TestFolder() / "phone";
    fs::create_directories(profile);
    Preferences::Open(profile);
    Store(Racer);
    Store(Holdings);
    Store(progress);
    EXPECT_TRUE(Preferences::Close());
    // The game starts only once in a process.
    std::fflush(nullptr);
    if (const pid_t child = fork(); child == 0) {
        League league(profile);
        const bool inMenu = RunUntil(&League::InMenu, 20);
        RunSeconds(2);
        std::fflush(nullptr);
        _exit(inMenu && Log::ErrorCount() == 0 ? 0 : 1);
    } else {
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0) << "the racer's first start failed";
    }
    return profile;
}

/// Notes every call asked, and fails calls as a broken backend would once told to.
class BrokenBackend {
public:
    BrokenBackend()
    {
        Backend::SetFault([this](std::string_view asked) -> std::optional<BackendError> {
            asked_.insert(std::string(asked));
            const bool named = call.empty() || asked == call;
            broken = broken || (failure && named);
            if (!broken || (failure == Failure::Error && !named))
                return std::nullopt;
            if (failure == Failure::Down)
                return BackendError{BackendError::Code::Unreachable, "the backend cannot be reached"};
            return BackendError{BackendError::Code::Storage, "the server could not answer " + std::string(asked)};
        });
    }
    BrokenBackend(const BrokenBackend&) = delete;
    ~BrokenBackend() { Heal(); }

    /// From the first call of that name on; no name means every call, from now on.
    void Break(std::string name, Failure how)
    {
        call = std::move(name);
        failure = how;
        asked_.clear();
    }
    static void Heal() { Backend::SetFault({}); }
    const std::set<std::string>& Asked() const { return asked_; }

private:
    std::set<std::string> asked_;
    std::string call;
    std::optional<Failure> failure;
    bool broken = false;
};

/// From the failure to the menu: straight there, or through the start's failure popup and its offline road.
void ReachTheMenu(League& league)
{
    const auto settled = [] { return League::InMenu() || GameScreen::CanReach("PlayOfflineButton"); };
    ASSERT_TRUE(RunUntil(settled, 40)) << "neither the menu nor a way to go on came";
    if (!League::InMenu())
        ASSERT_TRUE(league.Play("tap PlayOfflineButton\ntap ContinueButton"));
    ASSERT_TRUE(RunUntil(&League::InMenu, 15));
    RunSeconds(3);
}

/// The menu's restart, with the backend whole again: it signs in, and this save and the cloud's then agree.
void RestartAndAgree(const StoredValues& expected)
{
    BrokenBackend::Heal();
    Scenes::Load("DestroyScene");
    ASSERT_TRUE(RunUntil(&League::Restarting, 1));
    ASSERT_TRUE(RunUntil(&League::InMenu, 20));
    RunSeconds(2);
    EXPECT_TRUE(PlayFabLoginController::IsPlayfabLogged());
    EXPECT_FALSE(PlayerProfile::IsOverrideDatas());
    EXPECT_EQ(Held(), expected);
    EXPECT_EQ(CloudHeld(), CloudCopyOf(expected));
}

TEST(BackendFaults, TheTableNamesEveryCallOfTheStartUp)
{
    const fs::path profile = ReturningRacer();
    const BrokenBackend healthy;
    League league(profile);
    ASSERT_TRUE(RunUntil(&League::InMenu, 20));
    RunSeconds(3);
    for (const std::string& call : healthy.Asked())
        EXPECT_TRUE(std::ranges::find(StartUpCalls, call) != std::end(StartUpCalls)) << call << " is not in the table";
    EXPECT_TRUE(healthy.Asked().contains("GetTitleData"));
    EXPECT_EQ(CloudHeld(), CloudCopyOf(Holdings));
}

using StartUpFaults = testing::TestWithParam<std::tuple<const char*, Failure>>;

TEST_P(StartUpFaults, TakeTheOfflineRoadAndKeepTheSave)
{
    const auto [call, failure] = GetParam();
    const fs::path profile = ReturningRacer();
    BrokenBackend broken;
    broken.Break(call, failure);
    League league(profile);
    ASSERT_NO_FATAL_FAILURE(ReachTheMenu(league));
    EXPECT_EQ(Held(), Holdings);
    RestartAndAgree(Holdings);
}

INSTANTIATE_TEST_SUITE_P(
    , StartUpFaults, testing::Combine(testing::ValuesIn(StartUpCalls), testing::Values(Failure::Down, Failure::Error)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param)) + (std::get<1>(info.param) == Failure::Down ? "Down" : "Error");
    });

/// A screen of the menu that asks the backend, how a finger goes through it and back home, what the backend is asked
/// on the way, and the coins that it pays whatever the backend says (nothing: what a race earns). A screen that only
/// a further racer sees names that racer's progress, and what a finger does with the backend still whole to get
/// there from the home screen.
struct MenuCall {
    const char* name;
    const char* commands;
    std::vector<std::string> calls;
    std::optional<int> coinsPaid = 0;
    StoredValues progress = {};
    const char* arrival = "";
    /// A control that the restart after the failure must not offer again, and the way to the screen that would show it.
    const char* paidOnce = "";
    const char* toPaidOnce = "";
};

/// The tournament opens at level 3, where the VIP offer comes first.
const StoredValues TournamentRacer{{"streetRegime_1_regime_trophy", 250},
                                   {"streetRegime_1ReachedRegimeLevel", 3},
                                   {"IsRageUsed", 1},
                                   {"ShowedPerfectLaunchToolTip", 1},
                                   {"PerfectLaunchBoosterCount", 2}};
/// The VIP offer, and the live event's popup when its event runs at this hour, are declined.
constexpr char DeclineVip[] =
    "until SeeVip 20\nwait 1\nkey Escape\nwait 2\nkey Escape\nwait 2\nkey Escape\nuntil PlayButton 10\nwait 2";
/// Three races into the day's tournament and past its reset, so that its prize waits to be claimed.
constexpr char TournamentEnded[] =
    "until SeeVip 20\nwait 1\nkey Escape\nwait 2\nkey Escape\nwait 2\nkey Escape\nuntil PlayButton 10\nwait 2\n"
    "tap TournamentButton\nuntil \"YOUR RANK\"\nuntil TapToContinue 20\nkey Escape\nwait 1\nkey Escape\n"
    "play 3\nuntil PlayButton 30\nwait 3\nclock 12.06\nwait 8";

const MenuCall MenuCalls[]{
    // The race posts its trophies and its tournament score, and the boards are read again after it.
    {"Race", "play 1\nuntil PlayButton 30", {"UpdatePlayerStatistics"}, std::nullopt},
    {"Feedback",
     "tap SettingsButton\ntap FeedbackButton\ntap FeedbackField\ntype The brakes squeal.\ntap SendFeedback\n"
     "wait 1\ntap CloseSettings",
     {"SendFeedBackToDiscord"}},
    {"Profile",
     "tap ProfileBadgeButton\ntap PlayerName\ntype Speedy\nkey Return\nwait 1\ntap ChangeFlag\ntap FlagButton\n"
     "tap CloseFlags\nwait 1\ntap CloseProfile",
     {"UpdateDisplayName", "ChangeFlagOfPlayerAndTeamFlag"}},
    // Each value a claim writes goes to the cloud as well.
    {"CloudMirror",
     "tap DailyRewardsButton\nuntil \"DAY 1\"\ntap ClaimDay\nkey Escape\ntap ClaimGift",
     {"UpdateUserData"},
     500},
    // The popup and its board show what the start read; the tournament's score goes up with the race's.
    {"Tournament",
     "tap TournamentButton\nwait 5\nkey Escape\nwait 1\nkey Escape\nwait 1",
     {},
     0,
     TournamentRacer,
     DeclineVip},
    {"TournamentPrize",
     "tap TournamentButton\nuntil TournamentPopupClaim 10\nwait 5\ntap TournamentPopupClaim\n"
     "until ClaimGift 10\ntap ClaimGift\nuntil ClaimGift 10\ntap ClaimGift\n"
     "until OpenChest 10\ntap OpenAll\ntap ClaimCards\nwait 2\nuntil OpenChest 10\ntap OpenAll\ntap ClaimCards\nwait "
     "2\n"
     "key Escape\nwait 1\nkey Escape\nwait 1",
     {},
     std::nullopt,
     TournamentRacer,
     TournamentEnded,
     "TournamentPopupClaim",
     "until PlayButton 10\nwait 2\ntap TournamentButton\nuntil \"YOUR RANK\" 10\nwait 5"},
    // The tab shows the boards that the start and the last race read.
    {"Leaderboards", "tap RankingTab\nwait 3\ntap CoinBoardButton\nwait 2\ntap HomeTabButton", {}},
};

using MenuFaults = testing::TestWithParam<std::tuple<size_t, Failure>>;

TEST_P(MenuFaults, LeaveTheMenuPlayableAndTheSaveWhole)
{
    const auto [index, failure] = GetParam();
    const MenuCall& screen = MenuCalls[index];
    const fs::path profile = ReturningRacer(screen.progress);
    BrokenBackend broken;
    League league(profile);
    Display::SetSize(LeagueWidth, LeagueHeight);
    ASSERT_TRUE(RunUntil(&League::InMenu, 20));
    ASSERT_TRUE(league.Play(*screen.arrival ? screen.arrival : "until PlayButton 10\nwait 2"));
    StoredValues expected = Held();

    broken.Break("", failure);
    ASSERT_TRUE(league.Play(std::string(screen.commands) + "\nuntil PlayButton 5\nwait 1"));
    LetTheCloudCatchUp();
    for (const std::string& call : screen.calls)
        EXPECT_TRUE(broken.Asked().contains(call)) << call << " was never asked";
    if (screen.coinsPaid) {
        expected["Coin"] = std::get<int>(expected.at("Coin")) + *screen.coinsPaid;
        EXPECT_EQ(Held(), expected);
    } else {
        expected = Held();
    }
    RestartAndAgree(expected);
    if (*screen.paidOnce) {
        ASSERT_TRUE(league.Play(screen.toPaidOnce));
        EXPECT_FALSE(GameScreen::CanReach(screen.paidOnce)) << "the restart offers what was paid again";
        EXPECT_EQ(Held(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(, MenuFaults,
                         testing::Combine(testing::Range(size_t(0), std::size(MenuCalls)),
                                          testing::Values(Failure::Down, Failure::Error)),
                         [](const auto& info) {
                             return std::string(MenuCalls[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) == Failure::Down ? "Down" : "Error");
                         });

} // namespace
