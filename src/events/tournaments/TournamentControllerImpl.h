/*
 * Takes a tournament from its start to the won prize and round again. InitTournaments starts
 * Initialise, which reads the title data and the running version and compares that with the
 * version saved on the device. It then ends in CompleteRunning, which fills the boards and starts
 * the refresh loop and the finish trigger, or in CompleteRollover, which shows the finished boards
 * and reads the prize. The finish trigger and a posted score both lead back to InitTournaments.
 * TournamentControllerInitiliazed and TournamentNew together decide whether scores are sent and
 * boards refreshed.
 */
#pragma once

// The working of TournamentController, included by the source file of each tournament, which instantiates it.

#include "core/profile/PlayerProfile.h"
#include "core/save/SaveSystem.h"
#include "data/GameData.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "events/tournaments/TournamentController.h"
#include "leagues/RegimeProfile.h"
#include "online/cloud/PlayfabCloudStorageController.h"
#include "online/login/PlayFabLoginController.h"
#include "services/backend/Backend.h"
#include "services/clock/IndependentClock.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The pointer leads into a vector that SetAllSoloTournaments replaces, so it must not be kept
// across a co_await; the routines copy the statistic's name out instead.
template <class Derived>
const TournametData* TournamentController<Derived>::CurrentPlayerTournament() const
{
    return currentApplicapleTournaments.empty() ? nullptr : &currentApplicapleTournaments.front();
}

template <class Derived>
DateTime TournamentController<Derived>::UtcNow()
{
    // The independent clock gives local time: at 15:00 with an offset of three hours the result is
    // 12:00.
    return IndependentClock::Now() - DateTime::LocalOffset();
}

template <class Derived>
int TournamentController<Derived>::GetFinishedTimeTotalSecond() const
{
    // Before the first board read the finish time is the earliest date, further back than an int of seconds reaches.
    const double seconds = std::round((FinishedTime - UtcNow()).TotalSeconds());
    // Casting a double outside the range of int is undefined, so the clamp has to come before the
    // cast.
    return int(std::clamp(seconds, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

template <class Derived>
void TournamentController<Derived>::StartInitCoroutine()
{
    this->StartRoutine(WaitForTitleId());
}

template <class Derived>
Routine TournamentController<Derived>::WaitForTitleId()
{
    co_await Until([] { return PlayFabLoginController::Instance()->titleIdSetted; });
    InitTournaments();
}

// Static, so that callbacks and routines can start a new round without holding the controller.
template <class Derived>
void TournamentController<Derived>::InitTournaments()
{
    const auto reached = RegimeProfile::GetReachedLevelInfo(GameData::StreetRegimeId);
    // A player with no record for the regime counts as level 1, which an opening level of 3 keeps
    // out and one of 0 lets in.
    if ((reached ? reached->value : 1) < Derived::Keys.openingLevel)
        return;
    const Ref<Derived> self = Derived::Instance();
    self->StartRoutine(self->Initialise());
}

namespace TournamentAnswers {

/// What a request has answered. The routine that waits holds it with the request, so an answer that comes after the
/// routine has ended writes to nothing that is gone.
struct Awaited {
    bool answered = false;
    // Still empty once `answered` is set means that the request failed.
    std::optional<Leaderboard> board;
};

// Each request needs a record of its own, or an earlier answer would end the wait for a later one.
inline std::shared_ptr<Awaited> Await()
{
    return std::make_shared<Awaited>();
}

} // namespace TournamentAnswers

// Each way out clears TournamentInitiliazing, because RefreshBoards gives up while it is set. The
// flag drops before the last boards have answered; their callbacks finish the work.
template <class Derived>
Routine TournamentController<Derived>::Initialise()
{
    using TournamentAnswers::Await;
    TournamentInitiliazing = true;
    co_await Seconds(TitleDataDelay);

    const auto titleData = Await();
    // Success and failure both just end the wait. A failed read leaves the list as it was, so a
    // later start goes on with the tournament read before, and only a first one finds none.
    SetAllSoloTournaments([titleData] { titleData->answered = true; }, [titleData] { titleData->answered = true; });
    co_await Until([titleData] { return titleData->answered; });

    const TournametData* tournament = CurrentPlayerTournament();
    if (!tournament) {
        TournamentControllerInitiliazed = false;
        TournamentInitiliazing = false;
        co_return;
    }
    const std::string statistic = tournament->TournamentLeaderboardName;
    // Read before the join, since CompleteRunning overwrites the saved version with the running
    // one.
    const std::optional<CurrentTournamentData> saved = GetCurrentTournamentData();

    const auto first = Await();
    // Asked without a version, so the answer tells which one is running and when it resets; its
    // rows are not used.
    Backend::GetLeaderboard(statistic, 1, 2,
                            {this,
                             [first](const Leaderboard& board) {
                                 first->board = board;
                                 first->answered = true;
                             },
                             [first](const BackendError&) { first->answered = true; }});
    co_await Until([first] { return first->answered; });
    if (!first->board) {
        TournamentControllerInitiliazed = false;
        TournamentInitiliazing = false;
        co_return;
    }
    const int running = first->board->Version;
    const std::optional<DateTime> nextReset = first->board->NextReset;

    const auto failed = [this] { TournamentControllerInitiliazed = false; };
    // In a wider type: a damaged save may hold the largest version an int can.
    if (saved && running == static_cast<long long>(saved->tournamentLeaderboarVersion) + 1) {
        const int finished = saved->tournamentLeaderboarVersion;
        SetTopTenTournamentLeaderboard(
            statistic, finished, [this, finished](const Leaderboard& topTen) { CompleteRollover(topTen, finished); },
            failed);
        TournamentInitiliazing = false;
        co_return;
    }

    // Posting 0 is the join; to the summed statistic it adds nothing to a score already there.
    const auto join = Await();
    Backend::UpdatePlayerStatistics({{statistic, 0}}, {this, [join] { join->answered = true; },
                                                       [join](const BackendError&) { join->answered = true; }});
    // A failed post ends the wait too, and the boards are read all the same.
    co_await Until([join] { return join->answered; });
    // Gives the posted row time to reach the boards before they are read.
    co_await Seconds(JoinSettleDelay);
    std::optional<int> aroundVersion;
    std::optional<DateTime> finishFrom;
    // With a saved version, the rows around the player are read at the running version and the end
    // comes from the first answer. On a first join those rows are asked for without a version, and
    // the end comes from the top ten's answer.
    if (saved) {
        aroundVersion = running;
        finishFrom = nextReset;
    }
    SetTopTenTournamentLeaderboard(
        statistic, running,
        [this, aroundVersion, finishFrom, saved](const Leaderboard& topTen) {
            CompleteRunning(topTen, aroundVersion, saved ? finishFrom : topTen.NextReset);
        },
        failed);
    TournamentInitiliazing = false;
}

// Takes the top ten at once but raises the flags only when the rows around the player have
// arrived; if that second read fails, the flags stay as they were.
template <class Derived>
void TournamentController<Derived>::CompleteRunning(const Leaderboard& topTen, std::optional<int> aroundVersion,
                                                    std::optional<DateTime> nextReset)
{
    TopTenTournamentLeaderboard = topTen.Entries;
    // Without a reset time there is no end to wait for, so no trigger is set.
    if (nextReset)
        FinishedTime = nextReset->AddMinutes(FinishDelayMinutes);
    // This saved number is what a later start compares with the running version to notice a reset.
    SetCurrentTournamentVersion(topTen.Version);
    const TournametData* tournament = CurrentPlayerTournament();
    if (!tournament)
        return;
    Backend::GetLeaderboardAroundPlayer(
        tournament->TournamentLeaderboardName, BoardLength,
        {this,
         [this, hasReset = nextReset.has_value()](const Leaderboard& around) {
             NearestTenTournamentLeaderboard = around.Entries;
             TournamentRankOfPlayer = OwnRow(around.Entries, true);
             TournamentResult = GetTournamentResultFromRank(TournamentRankOfPlayer);
             TournamentResultClaimed = false;
             TournamentPrizeReading = false;
             TournamentControllerInitiliazed = true;
             TournamentNew = true;
             // Started once the flags are up, because the loop ends itself when it finds them
             // clear.
             UpdateTournamentLeaderboard();
             if (hasReset)
                 SetFinishTrigger();
             // Raised last, so listeners find the boards, the place and the prize already filled
             // in.
             TournamentUpdated.SafeInvoke();
         },
         [](const BackendError& error) { Log::Debug("Tournament rows around the player ({})", error.Report()); }},
        aroundVersion);
}

// Puts the state into "finished" before it asks for anything, so while the answers are out no
// score is sent and no provisional prize is taken for the won one.
template <class Derived>
void TournamentController<Derived>::CompleteRollover(const Leaderboard& topTen, int finishedVersion)
{
    TopTenTournamentLeaderboard = topTen.Entries;
    // A finish time in the past makes GetFinishedTimeTotalSecond negative, so the tournament reads
    // as over whatever end was stored before.
    FinishedTime = UtcNow().AddDays(-1);
    TournamentNew = false;
    TournamentResult = {};
    TournamentPrizeReading = true;
    // Both routines belong to the finished version; a refresh still running would put a prize
    // worked out from the place over the stored one.
    refreshLoop.Stop();
    finishTrigger.Stop();
    const TournametData* tournament = CurrentPlayerTournament();
    // Until both answers are in, the prize is unknown: the next start reads it again, and nothing is claimed or joined.
    const auto unread = [this](const BackendError& error) {
        Log::Debug("The finished tournament's prize is not read ({})", error.Report());
        // TournamentPrizeReading stays set on this path, which is what holds back claiming and
        // joining after an error.
        TournamentResult = {};
        TournamentControllerInitiliazed = false;
        TournamentUpdated.SafeInvoke();
    };
    if (!tournament)
        return;
    Backend::GetLeaderboardAroundPlayer(
        tournament->TournamentLeaderboardName, BoardLength,
        {this,
         [this, unread](const Leaderboard& around) {
             NearestTenTournamentLeaderboard = around.Entries;
             TournamentRankOfPlayer = OwnRow(around.Entries, true);
             TournamentControllerInitiliazed = true;
             // Asked for only after the rows around the player have arrived, so the update raised
             // below has both the place and the prize.
             Backend::GetUserData(PlayFabLoginController::UniqePlayfabId, {PrizeKey},
                                  {this,
                                   [this](const DataRecords& records) {
                                       const auto prize = records.find(PrizeKey);
                                       // A missing record is handed on as an empty optional, not
                                       // treated as an error.
                                       TournamentResult = ::TournamentResult::FromStored(
                                           prize == records.end() ? std::nullopt : std::optional(prize->second));
                                       TournamentPrizeReading = false;
                                       TournamentUpdated.SafeInvoke();
                                   },
                                   unread});
         },
         unread},
        finishedVersion);
}

// Returns a copy, so the row outlives the boards being replaced. RefreshBoards passes false
// because it reads the rows around the player after the top ten, which makes them the newer.
template <class Derived>
std::optional<LeaderboardEntry> TournamentController<Derived>::OwnRow(const std::vector<LeaderboardEntry>& around,
                                                                      bool topTenFirst) const
{
    const std::string& id = PlayFabLoginController::UniqePlayfabId;
    if (topTenFirst)
        if (const auto row = std::ranges::find(TopTenTournamentLeaderboard, id, &LeaderboardEntry::PlayFabId);
            row != TopTenTournamentLeaderboard.end())
            return *row;
    if (const auto row = std::ranges::find(around, id, &LeaderboardEntry::PlayFabId); row != around.end())
        return *row;
    return std::nullopt;
}

template <class Derived>
void TournamentController<Derived>::UpdateTournamentLeaderboard()
{
    // Stopping the old loop first keeps a single one running and starts the interval anew.
    refreshLoop.Stop();
    refreshLoop = this->StartRoutine(RefreshBoards());
}

// Waits before it reads, since the boards have just been filled when it starts. A failed read or a
// cleared flag ends the loop rather than skipping a turn; the next CompleteRunning starts it
// again.
template <class Derived>
Routine TournamentController<Derived>::RefreshBoards()
{
    using TournamentAnswers::Await;
    for (;;) {
        co_await Seconds(RefreshInterval);
        const TournametData* tournament = CurrentPlayerTournament();
        const auto saved = GetCurrentTournamentData();
        if (!TournamentControllerInitiliazed || !TournamentNew || TournamentInitiliazing || !tournament || !saved)
            co_return;
        const std::string statistic = tournament->TournamentLeaderboardName;
        // Both reads are held to the joined version, so after a reset they do not bring in rows of
        // the next one.
        const int version = saved->tournamentLeaderboarVersion;
        // Builds the reply for either read; it captures the shared record by value, so the record
        // lives as long as the request.
        const auto read = [this](const std::shared_ptr<TournamentAnswers::Awaited>& into) {
            return Reply<Leaderboard>{this,
                                      [into](const Leaderboard& board) {
                                          into->board = board;
                                          into->answered = true;
                                      },
                                      [into](const BackendError&) { into->answered = true; }};
        };
        const auto topTen = Await();
        Backend::GetLeaderboard(statistic, 0, BoardLength, read(topTen), version);
        co_await Until([topTen] { return topTen->answered; });
        if (!topTen->board)
            co_return;
        const auto around = Await();
        Backend::GetLeaderboardAroundPlayer(statistic, BoardLength, read(around), version);
        co_await Until([around] { return around->answered; });
        // A new start may have begun while the requests were out, and its fresher state must not
        // be overwritten by these rows.
        if (!around->board || TournamentInitiliazing)
            co_return;
        // Stored only now that both reads have succeeded, so the two boards change together.
        NearestTenTournamentLeaderboard = around->board->Entries;
        TopTenTournamentLeaderboard = topTen->board->Entries;
        TournamentRankOfPlayer = OwnRow(around->board->Entries, false);
        TournamentResult = GetTournamentResultFromRank(TournamentRankOfPlayer);
        TournamentUpdated.SafeInvoke();
    }
}

// An end that has already passed starts the next round at once, with no routine to wait for it.
template <class Derived>
void TournamentController<Derived>::SetFinishTrigger()
{
    finishTrigger.Stop();
    if (GetFinishedTimeTotalSecond() <= 0) {
        InitTournaments();
        return;
    }
    finishTrigger = this->StartRoutine(FinishWhenDue());
}

// By the clock rather than a count of seconds, so that a device asleep, or a clock moved on, still finds the end.
template <class Derived>
Routine TournamentController<Derived>::FinishWhenDue()
{
    // The count has to fall to -10: with a finish time of 00:03:00 the next round starts at about
    // 00:03:10.
    co_await Until([this] { return GetFinishedTimeTotalSecond() + int(FinishTriggerDelay) <= 0; });
    InitTournaments();
}

template <class Derived>
void TournamentController<Derived>::SendScoreToTournament(int score)
{
    const TournametData* tournament = CurrentPlayerTournament();
    // TournamentNew is clear while a finished version's prize waits, which keeps scores out of a
    // version the player has not joined yet.
    if (!PlayFabLoginController::IsPlayfabLogged() || !TournamentControllerInitiliazed || !TournamentNew ||
        GetFinishedTimeTotalSecond() <= 0 || !tournament)
        return;
    PassScoreToLeaderboard(tournament->TournamentLeaderboardName, score, {});
}

template <class Derived>
void TournamentController<Derived>::PassScoreToLeaderboard(const std::string& leaderboarName, int score,
                                                           Action playerNewData)
{
    Backend::UpdatePlayerStatistics(
        {{leaderboarName, score}},
        {this,
         [playerNewData] {
             // A new round brings the place and prize up to date with the score. The caller's
             // action runs straight after it is started and does not wait for the boards.
             InitTournaments();
             if (playerNewData)
                 playerNewData();
         },
         [](const BackendError& error) { Log::Debug("Tournament score not posted ({})", error.Report()); }});
}

template <class Derived>
void TournamentController<Derived>::SetTopTenTournamentLeaderboard(const std::string& tournamentLeaderboardName,
                                                                   int version,
                                                                   std::function<void(const Leaderboard&)> succesfull,
                                                                   Action failed)
{
    ReadBoard(tournamentLeaderboardName, BoardLength, version, std::move(succesfull), std::move(failed));
}

template <class Derived>
void TournamentController<Derived>::SetOldTournamentLeaderboard(int version,
                                                                std::function<void(const Leaderboard&)> succesfull,
                                                                Action failed)
{
    constexpr int OldBoardLength = 50;
    // The name comes from the keys and not from the title data, so this read works before any
    // tournament has been loaded.
    ReadBoard(Derived::Keys.oldBoardName, OldBoardLength, version, std::move(succesfull), std::move(failed));
}

// Rows are counted from 0, so a length of 10 covers positions 0 to 9. `failed` may be empty and is
// tested before the call.
template <class Derived>
void TournamentController<Derived>::ReadBoard(const std::string& board, int length, int version,
                                              std::function<void(const Leaderboard&)> succesfull, Action failed)
{
    Backend::GetLeaderboard(board, 0, length,
                            {this, std::move(succesfull),
                             [failed](const BackendError&) {
                                 if (failed)
                                     failed();
                             }},
                            version);
}

template <class Derived>
void TournamentController<Derived>::SetAllSoloTournaments(Action succes, Action failed)
{
    const std::string key = Derived::Keys.titleDataKey;
    Backend::GetTitleData({key}, {this,
                                  [this, key, succes, failed](const DataRecords& records) {
                                      const auto value = records.find(key);
                                      const auto tournament = value == records.end()
                                                                  ? std::nullopt
                                                                  : Json::Parse<TournametData>(value->second);
                                      // A missing record and one that cannot be parsed both end as
                                      // a failure and leave the earlier list in place.
                                      if (records.empty() || !tournament) {
                                          if (failed)
                                              failed();
                                          return;
                                      }
                                      // The list is replaced, not added to, so it holds one
                                      // tournament at most, and pointers taken from it before are
                                      // no longer valid.
                                      currentApplicapleTournaments = {*tournament};
                                      if (succes)
                                          succes();
                                  },
                                  [failed](const BackendError& error) {
                                      Log::Debug("Tournament title data not read ({})", error.Report());
                                      if (failed)
                                          failed();
                                  }});
}

template <class Derived>
::TournamentResult TournamentController<Derived>::GetTournamentResultFromRank(
    const std::optional<LeaderboardEntry>& playerLeaderboardEntry) const
{
    const TournametData* tournament = CurrentPlayerTournament();
    // No row or no tournament gives the default result, not an error.
    if (!playerLeaderboardEntry || !tournament)
        return {};
    return ::TournamentResult::OfPosition(tournament->Prizes, playerLeaderboardEntry->Position);
}

template <class Derived>
void TournamentController<Derived>::RemoveTournamentPrizesFromCloud(Action succesfull, Action failedSucces)
{
    // The empty optional under the key asks for its removal; both actions may be left out.
    Backend::UpdateUserData({{PrizeKey, std::nullopt}}, {this, succesfull, [failedSucces](const BackendError&) {
                                                             if (failedSucces)
                                                                 failedSucces();
                                                         }});
}

// Takes no actions, so a caller that has to go on after the removal needs
// RemoveTournamentPrizesFromCloud instead.
template <class Derived>
void TournamentController<Derived>::RemovePrizeFromCloudPlayer()
{
    PlayfabCloudStorageController::SendOnceSaved(PrizeKey, std::nullopt);
}

template <class Derived>
void TournamentController<Derived>::RefreshTournamentPrizes()
{
    // The new round starts only once the removal has succeeded; after a failure nothing further
    // happens.
    RemoveTournamentPrizesFromCloud([] { InitTournaments(); }, {});
}

template <class Derived>
std::optional<CurrentTournamentData> TournamentController<Derived>::GetCurrentTournamentData()
{
    // The key is tested first because a bare GetInt could not tell a version of 0 from never
    // having joined.
    if (!Preferences::HasKey(Derived::Keys.versionKey))
        return std::nullopt;
    return CurrentTournamentData{Preferences::GetInt(Derived::Keys.versionKey)};
}

template <class Derived>
void TournamentController<Derived>::RemoveCurrentTournamentData()
{
    // With no saved version the next start cannot take the rollover path, so it joins the running
    // version.
    Preferences::DeleteKey(Derived::Keys.versionKey);
}

template <class Derived>
void TournamentController<Derived>::SetCurrentTournamentVersion(int version)
{
    SaveSystem::SetInt(Derived::Keys.versionKey, version, true);
}

template <class Derived>
std::string TournamentController<Derived>::CurrentTournamentId()
{
    return Preferences::GetString(Derived::Keys.playerInKey);
}

template <class Derived>
void TournamentController<Derived>::SetCurrentTournamentId(const std::string& id)
{
    Preferences::SetString(Derived::Keys.playerInKey, id);
}

template <class Derived>
bool TournamentController<Derived>::InTournamentOld()
{
    // Only the key's presence counts here; the stored id is not compared with any tournament.
    return Preferences::HasKey(Derived::Keys.playerInKey);
}

// The pointer leads into the top ten and is valid only until that board is replaced; it is null
// for a player outside it.
template <class Derived>
LeaderboardEntry* TournamentController<Derived>::OwnTopTenRow()
{
    const auto row = std::ranges::find(TopTenTournamentLeaderboard, PlayFabLoginController::UniqePlayfabId,
                                       &LeaderboardEntry::PlayFabId);
    return row == TopTenTournamentLeaderboard.end() ? nullptr : &*row;
}

// Changes the local row alone: nothing is sent, TournamentUpdated is not raised, and the rows
// around the player keep the old name until they are read again.
template <class Derived>
void TournamentController<Derived>::NameUpdated()
{
    if (LeaderboardEntry* row = OwnTopTenRow())
        row->DisplayName = PlayerProfile::NickNameWithId();
}

template <class Derived>
void TournamentController<Derived>::FlagUpdated()
{
    LeaderboardEntry* row = OwnTopTenRow();
    // Calling front() on an empty list is undefined, so a row without locations is left as it is.
    if (!row || row->Profile.Locations.empty())
        return;
    // A flag is named by its country's two-letter code, so a name with a flag picture of its own is a code.
    constexpr std::size_t CodeLength = 2;
    const std::string flag = Text::Lower(PlayerProfile::FlagName());
    // The length is tested first, so a picture is looked up only for a two-letter name. "De" is
    // looked up as "Flags/de" and stored as "DE".
    if (flag.size() == CodeLength && Assets::Load<Sprite>("Flags/" + flag))
        row->Profile.Locations.front().CountryCode = Text::Upper(flag);
}
