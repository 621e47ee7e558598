#include "events/EventStartScreen.h"

#include "data/leagues/Leagues.h"
#include "engine/base/Log.h"
#include "race/setup/RaceProfile.h"

REFLECT(EventStartScreen, FIELDS())

void EventStartScreen::SetNewCarOnEvent(const std::string& currentId)
{
    if (!targetLeague) {
        Log::Error("This is bug");
        return;
    }
    RaceSetupSettingsData setUp = RaceProfile::GetRaceSettingsSetup(*targetLeague).value_or(RaceSetupSettingsData{});
    setUp.selectedCarId = currentId;
    RaceProfile::SaveRaceSetupSettings(setUp, *targetLeague);
}
