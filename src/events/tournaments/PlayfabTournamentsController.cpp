#include "events/tournaments/PlayfabTournamentsController.h"

#include "data/GameData.h"
#include "leagues/RegimeProfile.h"

void PlayfabTournamentsController::InitTournaments()
{
    const auto reached = RegimeProfile::GetReachedLevelInfo(GameData::StreetRegimeId);
    if (reached && reached->value >= OpeningLevel)
        OnSetUpDue.SafeInvoke();
}
