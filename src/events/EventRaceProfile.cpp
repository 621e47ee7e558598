/*
 * Remembers choices made before an event race as texts in the preferences. SaveEventRacerData
 * flattens the live racers into plain records and writes them as one JSON list; GetEventRacerData
 * reads that list back and gives it out only as a whole, after EventDataProfileValidete has passed
 * it. A grid that fails is not deleted here; it stays stored until it is saved over or removed.
 */
#include "events/EventRaceProfile.h"

#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "online/leaderboards/LeaderboardRacerInfo.h"

#include <algorithm>
#include <set>

namespace {

// Saving, reading and removing must agree on this key. The car is part of it, so each car the
// player brings has its own grid.
std::string GridKey(const std::string& eventId, const std::string& playerCarId)
{
    return std::string(EventRaceProfile::eventRaceProfile) + eventId + playerCarId;
}

} // namespace

std::string EventRaceProfile::GetLastCarIdOnEventLeague(const std::string& leagueId)
{
    // The same key as in the setter below, with the league's id in front.
    return Preferences::GetString(leagueId + lastSelectedCarId, "");
}

void EventRaceProfile::SetLastCarIdOnEventLeague(const std::string& carId, const std::string& leagueId)
{
    Preferences::SetString(leagueId + lastSelectedCarId, carId);
}

void EventRaceProfile::SaveEventRacerData(const Racers& opponentRacers, const std::string& eventId,
                                          const std::string& playerCarId)
{
    std::vector<EventRaceProfileData> grid;
    for (const auto& racer : opponentRacers) {
        EventRaceProfileData& kept = grid.emplace_back();
        kept.racerId = racer->racerId;
        kept.racerCarId = racer->racerCar.racerCarId;
        // A racer without this info is stored with an empty flag and name, and the validation then
        // refuses the whole grid when it is read.
        if (racer->leaderboardRacerInfo) {
            kept.opponentFlag = racer->leaderboardRacerInfo->flag;
            kept.opponentName = racer->leaderboardRacerInfo->racerName;
        }
        kept.pollPosition = racer->pollPosition;
        kept.racerCarLevel = racer->racerCar.carLevel;
        kept.racerCarSkinId = racer->racerCar.raceCarSkinSettings.skinId;
        kept.racerCarSkinIndex = racer->racerCar.raceCarSkinSettings.colorId;
        for (const PlayerBoosterData& booster : racer->AbilityDatas)
            kept.booosterPairs.push_back({booster.boosterID, booster.boosterLevel});
    }
    // Replaces any earlier grid for the same event and car.
    Preferences::SetString(GridKey(eventId, playerCarId), Json::Write(grid));
}

void EventRaceProfile::RemoveEventRacerData(const std::string& eventId, const std::string& playerCarId)
{
    Preferences::DeleteKey(GridKey(eventId, playerCarId));
}

std::optional<std::vector<EventRaceProfileData>>
EventRaceProfile::GetEventRacerData(const std::string& eventId, const std::string& playerCarId, int opponentCount)
{
    auto grid =
        Json::Parse<std::vector<EventRaceProfileData>>(Preferences::GetString(GridKey(eventId, playerCarId), "-"));
    // The parse result has to be checked first, since the other two tests dereference it. With
    // `opponentCount` 5, a stored grid of 4 is refused as a whole, not filled up.
    if (!grid || !EventDataProfileValidete(*grid) || int(grid->size()) != opponentCount)
        return std::nullopt;
    return grid;
}

bool EventRaceProfile::EventDataProfileValidete(const std::vector<EventRaceProfileData>& eventRaceProfileDatas)
{
    const auto& cars = GameData::AllAvailableCars();
    // A rival whose car is no longer among the available ones spoils the whole grid. The four
    // checks run in order and each logs its own number, so the log names only the first that
    // failed.
    for (const EventRaceProfileData& kept : eventRaceProfileDatas)
        if (std::ranges::none_of(cars, [&](const auto& car) { return car->CarID() == kept.racerCarId; })) {
            Log::Warning("-1");
            return false;
        }
    std::set<int> poles;
    // insert reports false for a position already taken: with 1, 2, 2 the third rival fails. Gaps
    // are accepted, so 1, 2, 5 passes.
    for (const EventRaceProfileData& kept : eventRaceProfileDatas)
        if (!poles.insert(kept.pollPosition).second) {
            Log::Warning("-2");
            return false;
        }
    // A text that was stored as null reads as empty.
    if (std::ranges::any_of(eventRaceProfileDatas, [](const auto& kept) { return kept.opponentFlag.empty(); })) {
        Log::Warning("-3");
        return false;
    }
    if (std::ranges::any_of(eventRaceProfileDatas, [](const auto& kept) { return kept.opponentName.empty(); })) {
        Log::Warning("-4");
        return false;
    }
    return true;
}
