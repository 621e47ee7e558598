/*
 * Instantiates the tournament template for this controller and registers it for reflection.
 */
#include "events/tournaments/PlayfabTimeTournamentController.h"

#include "events/tournaments/TournamentControllerImpl.h"

template class TournamentController<PlayfabTimeTournamentController>;

REFLECT(PlayfabTimeTournamentController)
