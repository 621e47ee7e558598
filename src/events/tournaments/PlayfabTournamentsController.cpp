/*
 * Instantiates the shared tournament template for this controller and reflects it.
 */
#include "events/tournaments/PlayfabTournamentsController.h"

#include "events/tournaments/TournamentControllerImpl.h"

template class TournamentController<PlayfabTournamentsController>;

REFLECT(PlayfabTournamentsController)
