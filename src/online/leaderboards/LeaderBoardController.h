#pragma once

#include "core/singleton/Singleton.h"
#include "online/leaderboards/LeaderboardRacerInfo.h"
#include "services/backend/BackendTypes.h"

/// The trophy and coin leaderboards, and the pool of rivals that opponents take their names from.
class LeaderBoardController : public Singleton<LeaderBoardController> {
    COMPONENT(LeaderBoardController, Singleton<LeaderBoardController>)

public:
    using Entries = std::vector<std::shared_ptr<const LeaderboardEntry>>;
    /// Each entry's trophy count, filled in as the answers arrive.
    using Trophies = std::map<std::shared_ptr<const LeaderboardEntry>, int>;
    using Pool = std::vector<std::shared_ptr<LeaderboardRacerInfo>>;

    Entries TopTenTrophyLeaderBoardEntries;
    Entries NearestTrophyLeaderBoardEntries;
    Entries TopTenCoinLeaderBoardEntries;
    Entries NearestCoinLeaderBoardEntris;
    Trophies CoinTopTenDictionary;
    Trophies CoinNearestDictionary;
    /// Raised after each list that was read.
    Event<> OnUpdatedLeaderboard;

    LeaderBoardController() { dontDestroyOnLoad = true; }

    /// Real players once ten are known; until then the eleven built-in rivals.
    static Pool& tenThousundOpponents();
    /// A trophy count near the player's.
    static int GetPlayerTrophyRandom();

    void InitLeaderboards();
    void RequestForTopTrophyLeaderBoardCoin();
    void RequestForNearestTrophyLeaderboard();
    void RequestForTopTenCoinLeaderboard();
    void RequestForNearestCoinLeaderboard();
    void SetRandomRealPlayerNames();
    void GetTournamentstatistic(const std::string& statistic, std::function<void(const Leaderboard&)> Succesfull,
                                std::function<void(const BackendError&)> OnFailed);

    /// Posts the player's whole total.
    void SendDataToTrophyLeaderboard(int trophValue);
    /// Posts an increment, which the backend adds.
    void SendDataToCoinLeaderboard(int coinLeaderBoard, Action succesfull = {}, Action failed = {});
    void ResetPlayerCoinLearderBoard(Action succesull = {}, Action failed = {});

    /// What the start-up has just done with the save.
    enum class Transfer { Upload, Download };
    /// The start-up's coin step: the player's coin statistic reset, then `EarnedCoin` posted to it. After an upload the
    /// boards are read whatever the answers; after a download only when both succeeded. `skip` follows a second after
    /// the step, in every case.
    void SendEarnedCoinsAfter(Transfer transfer, Action skip);
    /// Posts the team score of a player who is in at least one group.
    void OnListGroupOfPlayerIn(const std::vector<std::string>& groups);
    static void OnFailListGroupOfPlayerInNon(const BackendError& error);
    /// For a request whose failure is a fault of the game's.
    static void FailureCallback(const BackendError& error);

private:
    void AwakeSingleton() override {}
    void ReadTrophies(const Entries& entries, Trophies& trophies, const char* failureLine);
};
