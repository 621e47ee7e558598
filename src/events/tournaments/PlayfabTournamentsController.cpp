#include "events/tournaments/PlayfabTournamentsController.h"

#include "data/GameData.h"
#include "leagues/RegimeProfile.h"
#include "online/login/PlayFabLoginController.h"

REFLECT(PlayfabTournamentsController)

namespace {

bool HasOpeningLevel()
{
    const auto reached = RegimeProfile::GetReachedLevelInfo(GameData::StreetRegimeId);
    return reached && reached->value >= PlayfabTournamentsController::OpeningLevel;
}

} // namespace

void PlayfabTournamentsController::InitTournaments()
{
    if (HasOpeningLevel())
        OnSetUpDue.SafeInvoke();
}

void PlayfabTournamentsController::StartInitCoroutine()
{
    StartRoutine(InitTournamentsRoutine());
}

Routine PlayfabTournamentsController::InitTournamentsRoutine()
{
    co_await Until([] { return PlayFabLoginController::Instance()->titleIdSetted; });
    if (HasOpeningLevel())
        TournamentControllerInitiliazed = true;
}
