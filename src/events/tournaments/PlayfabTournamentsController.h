#pragma once

#include "events/tournaments/TournamentController.h"

/// The league's daily tournament, scored by the XP of league races, kept across scenes from the start scene on. The
/// stage game never logs in, so there it stays idle.
class PlayfabTournamentsController : public TournamentController<PlayfabTournamentsController> {
    COMPONENT(PlayfabTournamentsController, TournamentController<PlayfabTournamentsController>)

public:
    static constexpr int OpeningLevel = 3;
    static constexpr const char* PlayerInTournamentKey = "playerInTournament";
    static constexpr const char* CurrentTournamentVersion = "CurrentTournamentVersion";
    static constexpr TournamentKeys Keys{"TournamentData", CurrentTournamentVersion, PlayerInTournamentKey,
                                         "TournamentLeaderboard", OpeningLevel};

    PlayfabTournamentsController() { this->dontDestroyOnLoad = true; }
};
