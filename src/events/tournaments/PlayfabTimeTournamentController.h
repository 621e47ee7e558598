#pragma once

#include "events/tournaments/TournamentController.h"

/// A second tournament on a statistic of its own, which every player takes part in, whatever the level. Nothing in
/// this version of the game starts it. Its won prize is read from, and removed from, the same "*P" as the daily
/// tournament's.
class PlayfabTimeTournamentController : public TournamentController<PlayfabTimeTournamentController> {
    COMPONENT(PlayfabTimeTournamentController, TournamentController<PlayfabTimeTournamentController>)

public:
    static constexpr const char* PlayerInTournamentKey = "playerInTimeTournament";
    static constexpr const char* CurrentTournamentVersion = "CurrentTimeTournamentVersion";
    static constexpr const char* TimeTournamentName = "TimeTournamentLeaderboard";
    /// A reached level is never below 0, so the gate always opens.
    static constexpr TournamentKeys Keys{"TimeTournamentData", CurrentTournamentVersion, PlayerInTournamentKey,
                                         TimeTournamentName, 0};

    PlayfabTimeTournamentController() { this->dontDestroyOnLoad = true; }
};
