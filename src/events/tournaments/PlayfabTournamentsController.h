#pragma once

#include "engine/base/Event.h"

/// The gate of the leaderboard tournament.
class PlayfabTournamentsController {
public:
    static constexpr int OpeningLevel = 3;

    /// Asks whatever runs the tournament to set it up.
    inline static Event<> OnSetUpDue;

    /// Does nothing until the player has reached the opening level.
    static void InitTournaments();
};
