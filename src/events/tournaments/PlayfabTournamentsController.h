#pragma once

#include "core/singleton/Singleton.h"
#include "engine/routine/Routine.h"

/// The gate of the leaderboard tournament, kept across scenes from the start scene on.
class PlayfabTournamentsController : public Singleton<PlayfabTournamentsController> {
    COMPONENT(PlayfabTournamentsController, Singleton<PlayfabTournamentsController>)

public:
    static constexpr int OpeningLevel = 3;

    /// Asks whatever runs the tournament to set it up.
    inline static Event<> OnSetUpDue;

    /// Does nothing until the player has reached the opening level.
    static void InitTournaments();

    /// Waits for the signed-in account's details, then opens the tournament to a player of the opening level.
    void StartInitCoroutine();

    /// Give the player's row of the cached top ten the new name, or the new flag's country; without a cached row,
    /// nothing. The top ten is fetched by the tournament screens, so until they come there is no row.
    void NameUpdated() {}
    void FlagUpdated() {}

    /// The start-up waits a bounded time for it.
    bool TournamentControllerInitiliazed = false;

    PlayfabTournamentsController() { dontDestroyOnLoad = true; }

private:
    void AwakeSingleton() override {}
    Routine InitTournamentsRoutine();
};
