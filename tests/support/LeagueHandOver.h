#pragma once

#include "data/events/EventData.h"

#include <memory>
#include <string>

struct RaceInfo;

/// Leaves the race records as the league's set-up screen leaves them when the player presses start: one track of
/// `laps` laps of `lapLength` metres, six racers, the player on pole 3. Returns the race record it stored.
std::shared_ptr<RaceInfo> HandOverLeagueRace(const std::string& leagueId, const std::string& trackName, int laps,
                                             RaceEventType kind, float lapLength);
