#pragma once

#include "events/EventRacerData.h"
#include "race/setup/Racer.h"

#include <optional>
#include <string>
#include <vector>

/// What the event start screen keeps in the local store (never sent to the cloud): the last car chosen per event
/// league, and the rivals of the last grid qualified again per event and car.
class EventRaceProfile {
public:
    static constexpr const char* lastSelectedCarId = "LastSelectedCarIdOnEvent";
    static constexpr const char* eventRaceProfile = "EventRaceProfile";

    /// "" when none is stored.
    static std::string GetLastCarIdOnEventLeague(const std::string& leagueId);
    static void SetLastCarIdOnEventLeague(const std::string& carId, const std::string& leagueId);
    static void SaveEventRacerData(const Racers& opponentRacers, const std::string& eventId,
                                   const std::string& playerCarId);
    static void RemoveEventRacerData(const std::string& eventId, const std::string& playerCarId);
    /// The stored grid when it reads, is sound and has exactly `opponentCount` rivals.
    static std::optional<std::vector<EventRaceProfileData>>
    GetEventRacerData(const std::string& eventId, const std::string& playerCarId, int opponentCount);
    static bool EventDataProfileValidete(const std::vector<EventRaceProfileData>& eventRaceProfileDatas);
};
