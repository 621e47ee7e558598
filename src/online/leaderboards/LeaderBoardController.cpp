/*
 * Reads the trophy and coin boards into lists, posts the player's own scores, and supplies a pool
 * of rivals with names, flags and trophies. Answers arrive through callbacks that replace a whole
 * list and then raise OnUpdatedLeaderboard; a coin list also starts one read per entry for that
 * player's trophies. A successful post to either of these boards schedules a new read of its two
 * lists. The coin board is a running sum on the backend, so setting it to a given total takes two
 * posts in a fixed order, which SendEarnedCoinsAfter chains.
 */
#include "online/leaderboards/LeaderBoardController.h"

#include "core/profile/PlayerProfile.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/storage/Preferences.h"
#include "online/cloud/PersistentDataType.h"
#include "online/login/PlayFabLoginController.h"
#include "services/backend/Backend.h"

#include <algorithm>

REFLECT(LeaderBoardController)

namespace {

using Pool = LeaderBoardController::Pool;

constexpr char TrophyBoard[] = "TrophyLeaderboard";
constexpr char CoinBoard[] = "CoinLeaderboard";
constexpr char TeamBoard[] = "KestrunTeamsLeaderboard";
// Names both the local save value and the backend record, so the player's own trophies and those
// of others are found under the same key.
constexpr char TrophyKey[] = "streetRegime_1_regime_trophy";

constexpr int ListLength = 10;
constexpr int PoolReadLength = 100;
// With fewer online rivals than this the built-in ones are used, and the next read of the top
// trophy list asks for online ones again.
constexpr std::size_t SmallestOnlinePool = 10;
/// Seconds from a post until the boards are read again.
constexpr float RereadDelay = 4;
constexpr int TeamScore = 100;
constexpr int RivalTrophySpread = 50;
constexpr int MostRivalTrophies = 10000;
/// A display name carries an id of this length before the nickname.
constexpr std::size_t IdPrefixLength = 10;

constexpr std::pair<const char*, const char*> BuiltInRivals[] = {
    {"Mason", "us"},  {"Emre", "tr"},  {"Camille", "fr"}, {"Stavros", "gr"}, {"Zeynep", "tr"}, {"Baran", "tr"},
    {"Haruto", "jp"}, {"Irina", "ru"}, {"Eleni", "gr"},   {"Kerem", "tr"},   {"Oliver", "gb"}};

// Shared by the whole program and refilled by SetRandomRealPlayerNames; empty until its first
// answer.
Pool onlineleaderboardRacerInfos;

Pool BuildDefaultPool()
{
    Pool pool;
    for (const auto& [name, flag] : BuiltInRivals)
        pool.push_back(
            std::make_shared<LeaderboardRacerInfo>(name, flag, LeaderBoardController::GetPlayerTrophyRandom()));
    return pool;
}

std::shared_ptr<LeaderboardRacerInfo> RivalFrom(const LeaderboardEntry& entry)
{
    // Decoded to whole characters, so that the cut cannot split a multi-byte one. A name of 13
    // characters keeps its last 3; one of 10 or fewer is kept whole, so the result is never empty
    // through the cut.
    std::u32string name = Text::Decode(entry.DisplayName);
    if (name.size() > IdPrefixLength)
        name.erase(0, IdPrefixLength);
    const auto& locations = entry.Profile.Locations;
    // A profile without a location gets the "us" flag. Codes are lowered to match the built-in
    // rivals, as "TR" to "tr".
    const std::string flag = locations.empty() ? "us" : Text::Lower(locations.front().CountryCode);
    return std::make_shared<LeaderboardRacerInfo>(Text::Encode(name), flag, entry.StatValue);
}

LeaderBoardController::Entries EntriesOf(const Leaderboard& board)
{
    LeaderBoardController::Entries entries;
    for (const LeaderboardEntry& entry : board.Entries)
        entries.push_back(std::make_shared<LeaderboardEntry>(entry));
    return entries;
}

int TrophiesIn(const DataRecords& records)
{
    const auto record = records.find(TrophyKey);
    if (record == records.end())
        return 0;
    // A record that yields no value, or text that is no number, counts as 0 trophies, just as a
    // missing record does.
    return Text::ParseInt(PersitentDataTypeName::GetRealValue(record->second).value_or("")).value_or(0);
}

/// Being offline is ordinary, so a failure is only a debug line.
std::function<void(const BackendError&)> LogFailure(const char* line, Action then = {})
{
    return [line, then](const BackendError& error) {
        Log::Debug("{} ({})", line, error.Report());
        if (then)
            then();
    };
}

} // namespace

Pool& LeaderBoardController::tenThousundOpponents()
{
    // Built once, at the first call, so the built-in rivals keep the trophies drawn around the
    // player's count at that moment. The choice between the pools is made anew at each call: 9
    // online rivals give the built-in pool, 10 the online one. The result is a reference, and the
    // online pool's content changes when a new answer arrives.
    static Pool defaultleaderboardRacerInfos = BuildDefaultPool();
    return onlineleaderboardRacerInfos.size() >= SmallestOnlinePool ? onlineleaderboardRacerInfos
                                                                    : defaultleaderboardRacerInfos;
}

int LeaderBoardController::GetPlayerTrophyRandom()
{
    // Summed in 64 bits, so that a saved count near the limit of int cannot overflow before the
    // clamp. With 20 saved trophies, a draw of -50 gives -30, which becomes 0.
    const std::int64_t trophies =
        std::int64_t(Preferences::GetInt(TrophyKey)) + Random::Range(-RivalTrophySpread, RivalTrophySpread);
    return int(std::clamp<std::int64_t>(trophies, 0, MostRivalTrophies));
}

void LeaderBoardController::InitLeaderboards()
{
    // The four reads do not wait for one another. Each raises the event on its own success, so a
    // listener can run while other lists are still old or empty.
    RequestForTopTrophyLeaderBoardCoin();
    RequestForNearestTrophyLeaderboard();
    RequestForTopTenCoinLeaderboard();
    RequestForNearestCoinLeaderboard();
}

void LeaderBoardController::RequestForTopTrophyLeaderBoardCoin()
{
    // Once the pool holds ten rivals it is kept, and later refreshes of this list skip the extra
    // read.
    if (onlineleaderboardRacerInfos.size() < SmallestOnlinePool)
        SetRandomRealPlayerNames();

    const auto received = [this](const Leaderboard& board) {
        Log::Debug("Succesfully Updated Top Trophy leaderboard");
        TopTenTrophyLeaderBoardEntries = EntriesOf(board);
        OnUpdatedLeaderboard.SafeInvoke();
    };
    Backend::GetLeaderboard(TrophyBoard, 0, ListLength,
                            {this, received, LogFailure("Failed Getting Top Ten Trophy Leaderboard")});
}

void LeaderBoardController::RequestForNearestTrophyLeaderboard()
{
    const auto received = [this](const Leaderboard& board) {
        Log::Debug("Successfully updated nearest trophy leaderboard");
        NearestTrophyLeaderBoardEntries = EntriesOf(board);
        OnUpdatedLeaderboard.SafeInvoke();
    };
    Backend::GetLeaderboardAroundPlayer(TrophyBoard, ListLength,
                                        {this, received, LogFailure("Failed Gettion Nearest Trophy LeaderBoard")});
}

void LeaderBoardController::RequestForTopTenCoinLeaderboard()
{
    const auto received = [this](const Leaderboard& board) {
        // The list is set before ReadTrophies, because the dictionary's keys are these very entry
        // pointers. The event does not wait for the trophies, so a listener must cope with an
        // entry that has none yet.
        TopTenCoinLeaderBoardEntries = EntriesOf(board);
        ReadTrophies(TopTenCoinLeaderBoardEntries, CoinTopTenDictionary, "Failed Getting other Data");
        OnUpdatedLeaderboard.SafeInvoke();
    };
    Backend::GetLeaderboard(CoinBoard, 0, ListLength,
                            {this, received, LogFailure("Failed Gettion Top Ten Coin LeaderBoard")});
}

void LeaderBoardController::RequestForNearestCoinLeaderboard()
{
    const auto received = [this](const Leaderboard& board) {
        NearestCoinLeaderBoardEntris = EntriesOf(board);
        // The backend's sum holds over the local one, even when it is lower.
        for (const LeaderboardEntry& entry : board.Entries)
            if (entry.PlayFabId == PlayFabLoginController::UniqePlayfabId)
                PlayerProfile::SetEarnedCoin(entry.StatValue);
        ReadTrophies(NearestCoinLeaderBoardEntris, CoinNearestDictionary, "Failed");
        OnUpdatedLeaderboard.SafeInvoke();
    };
    Backend::GetLeaderboardAroundPlayer(CoinBoard, ListLength,
                                        {this, received, LogFailure("Failed Getting Nearest Coin Leaderboard")});
}

void LeaderBoardController::ReadTrophies(const Entries& entries, Trophies& trophies, const char* failureLine)
{
    // Drops the counts of the previous list, whose entry pointers are no longer in use as keys.
    trophies.clear();
    for (const auto& entry : entries) {
        // The map is held by reference until the last answer, so a local one must not be passed
        // here. The entry is held by a shared pointer and stays valid even if its list is replaced
        // meanwhile.
        const auto received = [&trophies, entry](const DataRecords& records) { trophies[entry] = TrophiesIn(records); };
        // A failed read goes through the same handler with no records, so that entry is given 0
        // trophies rather than left out.
        Backend::GetUserData(entry->PlayFabId, {TrophyKey},
                             {this, received, LogFailure(failureLine, [received] { received({}); })});
    }
}

void LeaderBoardController::SetRandomRealPlayerNames()
{
    // The pool is emptied only when an answer arrives, so a failed read keeps the old rivals.
    // Players without a display name and the player's own entry are left out, which means 100
    // entries read can give fewer rivals.
    const auto received = [](const Leaderboard& board) {
        onlineleaderboardRacerInfos.clear();
        for (const LeaderboardEntry& entry : board.Entries)
            if (!entry.DisplayName.empty() && entry.PlayFabId != PlayFabLoginController::UniqePlayfabId)
                onlineleaderboardRacerInfos.push_back(RivalFrom(entry));
    };
    Backend::GetLeaderboardAroundPlayer(TrophyBoard, PoolReadLength,
                                        {this, received, LogFailure("Failed Top ten real Player")});
}

void LeaderBoardController::GetTournamentstatistic(const std::string& statistic,
                                                   std::function<void(const Leaderboard&)> Succesfull,
                                                   std::function<void(const BackendError&)> OnFailed)
{
    Backend::GetLeaderboard(statistic, 1, 1, {this, Succesfull, OnFailed});
}

void LeaderBoardController::SendDataToTrophyLeaderboard(int trophValue)
{
    if (!Backend::IsClientLoggedIn())
        return;
    // Both trophy lists are read again four seconds after the post succeeds; a failed post
    // schedules nothing.
    const auto posted = [this] {
        CallAfter(RereadDelay, [this] {
            RequestForNearestTrophyLeaderboard();
            RequestForTopTrophyLeaderBoardCoin();
        });
    };
    Backend::UpdatePlayerStatistics({{TrophyBoard, trophValue}},
                                    {this, posted, LogFailure("Trophy Cant Send To playfab")});
}

void LeaderBoardController::SendDataToCoinLeaderboard(int coinLeaderBoard, Action succesfull, Action failed)
{
    // Without a login `failed` runs at once, before this call returns, and nothing is posted.
    if (!Backend::IsClientLoggedIn()) {
        if (failed) {
            Log::Debug("Failed Çünkü hesaba girşi yaptmadı");
            failed();
        }
        return;
    }
    // `succesfull` runs as soon as the post is accepted and does not wait for the later reads. It
    // may be empty.
    const auto posted = [this, succesfull] {
        if (succesfull)
            succesfull();
        Log::Debug("başarılı şekilde gönderilid");
        CallAfter(RereadDelay, [this] {
            RequestForNearestCoinLeaderboard();
            RequestForTopTenCoinLeaderboard();
        });
    };
    Backend::UpdatePlayerStatistics({{CoinBoard, coinLeaderBoard}},
                                    {this, posted, LogFailure("Coin Gönderilmemedi", failed)});
}

void LeaderBoardController::ResetPlayerCoinLearderBoard(Action succesull, Action failed)
{
    const auto received = [this, succesull, failed](const std::vector<StatisticValue>& statistics) {
        // The board adds up what is posted, so the negated value brings it to zero: a sum of 1200
        // is answered with -1200. A player without this statistic has nothing to negate, and that
        // ends in `failed`.
        if (!statistics.empty())
            SendDataToCoinLeaderboard(-statistics.front().Value, succesull, failed);
        else if (failed)
            failed();
    };
    Backend::GetPlayerStatistics(
        {CoinBoard},
        {this, received, LogFailure("Leaderboard Coin Resetleme de bir hata oluştu failed eventi çagılıyor", failed)});
}

void LeaderBoardController::SendEarnedCoinsAfter(Transfer transfer, Action skip)
{
    constexpr float SkipDelay = 1;
    // Every outcome of the chain ends here. The boards are read again after a full success, and
    // for an upload even after a failure.
    const auto finish = [this, transfer, skip](bool posted) {
        if (posted || transfer == Transfer::Upload)
            InitLeaderboards();
        // `skip` runs a second later whether or not the coins were posted, so the caller can go on
        // in either case. An empty one is replaced by a function that does nothing.
        CallAfter(
            SkipDelay, skip ? skip : [] {});
    };
    const auto reset = [this, finish] {
        // Runs only after the reset, since the post is added to what the board holds. With 1200 on
        // the board and 1500 earned locally, it goes from 1200 to 0 to 1500; without the reset it
        // would reach 2700. The local sum is read at this point, not when the chain began.
        SendDataToCoinLeaderboard(
            PlayerProfile::EarnedCoin(), [finish] { finish(true); }, [finish] { finish(false); });
    };
    ResetPlayerCoinLearderBoard(reset, [finish] { finish(false); });
}

void LeaderBoardController::OnListGroupOfPlayerIn(const std::vector<std::string>& groups)
{
    // Membership of at least one group is what counts: the same fixed score is posted for one
    // group or for several, and none for an empty list.
    if (groups.empty())
        return;
    Backend::UpdatePlayerStatistics(
        {{TeamBoard, TeamScore}},
        {this, [] { Log::Debug("Succesfull Update of group score"); }, LogFailure("The group score was not posted")});
}

void LeaderBoardController::OnFailListGroupOfPlayerInNon(const BackendError& error)
{
    Log::Debug("{}", error.Report());
}

void LeaderBoardController::FailureCallback(const BackendError& error)
{
    Log::Warning("Someting went wrong with your API call,Debug info");
    Log::Error("{}", error.Report());
}
