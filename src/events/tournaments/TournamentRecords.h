#pragma once

#include "services/backend/BackendTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// One place's prize, as the title data lists it and as the server writes the won one into "*P".
struct Prize {
    std::string prizeId;
    std::string prizeMessage;
    int coinAmount = 0;
    int diamoundAmount = 0;
    int lootAmount = 0;
    /// A chest kind by name, such as "Gold"; the same word names its picture.
    std::string lootType;
    RECORD(Prize, prizeId, prizeMessage, coinAmount, diamoundAmount, lootAmount, lootType)
};

/// Element i is the prize of the 0-based place i; a place past the end wins nothing.
struct Prizes {
    std::vector<Prize> CurrentPrizes;
    RECORD(Prizes, CurrentPrizes)
};

/// The title data "TournamentData": which statistic the tournament is scored in, and what its places win.
struct TournametData {
    std::string TournamentLeaderboardName;
    bool TournamentOpen = false;
    ::Prizes Prizes;
    RECORD(TournametData, TournamentLeaderboardName, TournamentOpen, Prizes)
};

/// A prize as the player is shown it and given it.
struct TournamentResult {
    int coinAmount = 0;
    int lootAmount = 0;
    std::string lootType;
    int diamondAmount = 0;

    static TournamentResult FromPrize(const Prize& prize);
    /// The won prize in the text of "*P"; the empty result for text that is missing or broken.
    static TournamentResult FromStored(const std::optional<std::string>& text);
    /// The prize of a 0-based place in the table.
    static TournamentResult OfPosition(const Prizes& prizes, int position);

    bool HasPrize() const { return coinAmount != 0 || diamondAmount != 0 || lootAmount != 0; }
    /// For the prize view of a row: the chest kind only when there are chests.
    Prize ToPrize() const;
    bool operator==(const TournamentResult&) const = default;
};

/// The version of the statistic that the player joined last.
struct CurrentTournamentData {
    int tournamentLeaderboarVersion = 0;
};

/// What a rank-update notice lists.
struct TournamentRankMessageData {
    std::optional<LeaderboardEntry> oldPlayerLeaderboardEntry;
    std::optional<LeaderboardEntry> newPlayerLeaderboardEntry;
    std::vector<LeaderboardEntry> allPlayerLeadearBoardEntry;
};

// Records of tournaments with several boards and an entry wallet, which this version of the game does not run.

struct TournametDatas {
    std::vector<std::string> TournamentKeys;
    RECORD(TournametDatas, TournamentKeys)
};
struct TournamentValues {
    std::vector<TournametData> TournametDatas;
    RECORD(TournamentValues, TournametDatas)
};
struct QxtTournamentPlayer {
    std::string playerName;
    int score = 0;
    std::string flag;
    std::string titleId;
    int raceCount = 0;
    int walletCoin = 0;
    RECORD(QxtTournamentPlayer, playerName, score, flag, titleId, raceCount, walletCoin)
};
/// A server function's answer about a tournament.
struct Result {
    bool success = false;
    std::string message;
    RECORD(Result, success, message)
};
