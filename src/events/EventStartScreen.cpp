#include "events/EventStartScreen.h"

#include "data/leagues/Leagues.h"
#include "engine/base/Log.h"
#include "race/setup/RaceProfile.h"

#include <algorithm>

REFLECT(EventStartScreen, FIELDS())

void EventStartScreen::SetNewCarOnEvent(const std::string& currentId)
{
    if (!targetLeague) {
        Log::Error("This is bug");
        return;
    }
    RaceSetupSettingsData setUp = RaceProfile::GetRaceSettingsSetup(*targetLeague).value_or(RaceSetupSettingsData{});
    setUp.selectedCarId = currentId;
    // A league never entered starts from the first place on the grid.
    setUp.polePosition = std::max(setUp.polePosition, 1);
    RaceProfile::SaveRaceSetupSettings(setUp, *targetLeague);
}
