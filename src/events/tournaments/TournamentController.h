#pragma once

#include "core/singleton/Singleton.h"
#include "engine/base/DateTime.h"
#include "engine/routine/Routine.h"
#include "events/tournaments/TournamentRecords.h"

/// What tells one backend tournament from another.
struct TournamentKeys {
    /// The title data that describes it.
    const char* titleDataKey;
    /// The local key of the joined version.
    const char* versionKey;
    /// The local key of an id of the joined tournament.
    const char* playerInKey;
    /// The fixed statistic that SetOldTournamentLeaderboard reads.
    const char* oldBoardName;
    /// The street regime's reached level from which the player takes part.
    int openingLevel;
};

/// A tournament on a backend statistic whose version the backend moves on at every reset. It joins the running version
/// by posting 0, keeps the top ten and the ten rows around the player, knows the prize that the player's place would
/// win, and after a reset shows the finished version with the prize the server wrote into "*P" until the player claims
/// it (or, having won nothing, closes its popup), which joins the next version. `Derived` names its keys in `Keys`.
template <class Derived>
class TournamentController : public Singleton<Derived> {
public:
    static constexpr const char* PrizeKey = "*P";
    /// After a reset the board is read once the backend has had this long to settle.
    static constexpr float FinishDelayMinutes = 3;
    static constexpr float FinishTriggerDelay = 10;
    static constexpr float RefreshInterval = 100;
    static constexpr float JoinSettleDelay = 2;
    static constexpr float TitleDataDelay = 1;
    static constexpr int BoardLength = 10;

    std::vector<LeaderboardEntry> TopTenTournamentLeaderboard;
    std::vector<LeaderboardEntry> NearestTenTournamentLeaderboard;
    /// The player's own row; nothing while the boards read do not hold it.
    std::optional<LeaderboardEntry> TournamentRankOfPlayer;
    std::vector<TournametData> currentApplicapleTournaments;
    /// While the tournament runs, the prize of the player's place; after a reset, the prize won.
    ::TournamentResult TournamentResult;
    bool TournamentControllerInitiliazed = false;
    /// The player takes part in the running version; clear while a finished version's prize waits.
    bool TournamentNew = false;
    bool TournamentInitiliazing = false;
    /// "*P" has been asked for and has not answered: nothing can be claimed or joined meanwhile.
    bool TournamentPrizeReading = false;
    /// The won prize has been claimed; it stays so until the next version has been joined.
    bool TournamentResultClaimed = false;
    /// After every completed start, rollover read and board refresh.
    Event<> TournamentUpdated;
    /// The end of the running version, in UTC.
    DateTime FinishedTime;

    /// The first of the title data's tournaments, or null.
    const TournametData* CurrentPlayerTournament() const;
    /// Whole seconds until FinishedTime; 0 or less once it has passed.
    int GetFinishedTimeTotalSecond() const;
    /// The clock the tournament counts by: the independent one, in UTC.
    static DateTime UtcNow();

    /// The start after login: waits for the account's title id, then InitTournaments.
    void StartInitCoroutine();
    void StartInitTournamentController() { StartInitCoroutine(); }
    /// From the opening level on, reads the title data and the boards again.
    static void InitTournaments();
    /// A race's score, dropped unless the running version is joined and not over.
    void SendScoreToTournament(int score);
    void PassScoreToLeaderboard(const std::string& leaderboarName, int score, Action playerNewData);
    void SetTopTenTournamentLeaderboard(const std::string& tournamentLeaderboardName, int version,
                                        std::function<void(const Leaderboard&)> succesfull, Action failed);
    void SetOldTournamentLeaderboard(int version, std::function<void(const Leaderboard&)> succesfull, Action failed);
    void SetAllSoloTournaments(Action succes, Action failed);
    /// The prize of the entry's place in the current tournament; only its position counts.
    ::TournamentResult GetTournamentResultFromRank(const std::optional<LeaderboardEntry>& playerLeaderboardEntry) const;
    void RemoveTournamentPrizesFromCloud(Action succesfull, Action failedSucces);
    /// Removes "*P", once the claim that it paid is on this device's disk, without waiting to hear whether it went.
    void RemovePrizeFromCloudPlayer();
    void RefreshTournamentPrizes();
    static std::optional<CurrentTournamentData> GetCurrentTournamentData();
    /// Locally only; the backend's copy stays.
    static void RemoveCurrentTournamentData();
    /// Through the save layer, so that the backend keeps a copy.
    static void SetCurrentTournamentVersion(int version);
    /// The player's name and flag on the own row of the top ten.
    void NameUpdated();
    void FlagUpdated();
    bool IsJoinedCurrentTournament() const { return false; }
    int GetCurrentSort() const { return 1; }
    static std::string CurrentTournamentId();
    static void SetCurrentTournamentId(const std::string& id);
    static bool InTournamentOld();
    void SetFinishTrigger();
    void UpdateTournamentLeaderboard();
    /// The claim is made; the popups show it no more.
    void MarkResultClaimed() { TournamentResultClaimed = true; }

protected:
    // The backend gives every row its profile's locations unasked.
    void AwakeSingleton() override {}

private:
    Routine WaitForTitleId();
    Routine Initialise();
    Routine FinishWhenDue();
    Routine RefreshBoards();
    void CompleteRunning(const Leaderboard& topTen, std::optional<int> aroundVersion,
                         std::optional<DateTime> nextReset);
    void CompleteRollover(const Leaderboard& topTen, int finishedVersion);
    /// The player's row, from the top ten when it holds it, else from the rows around the player.
    std::optional<LeaderboardEntry> OwnRow(const std::vector<LeaderboardEntry>& around, bool topTenFirst) const;
    LeaderboardEntry* OwnTopTenRow();
    /// The first `length` rows of a board at `version`; `failed` hears only that there was an error.
    void ReadBoard(const std::string& board, int length, int version,
                   std::function<void(const Leaderboard&)> succesfull, Action failed);

    RoutineHandle refreshLoop;
    RoutineHandle finishTrigger;
};
