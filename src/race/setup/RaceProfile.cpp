/*
 * Stores a league's race set-up as separate preference keys that share one prefix built from the
 * league's name. Saving writes a marker, the single values, then a name and a lap count for each
 * track. Loading returns nothing without the marker; otherwise it corrects a bad pole position and
 * skips incomplete tracks. StoredSetup builds the keys for saving, loading and deleting, so the
 * three cannot drift apart.
 */
#include "race/setup/RaceProfile.h"

#include "core/save/StoredValue.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr int DefaultTrackCount = 3;
/// Far more than any series has. It bounds the search when the stored count is damaged.
constexpr int MaxTrackCount = 64;

/// The keys of one league's set-up.
struct StoredSetup {
    explicit StoredSetup(const LeagueData& league)
        : prefix(fmt::format("{}RACESETTINGS{}", GameData::StreetRegimeId, league.LeagueName))
    {}

    StoredText TrackName(int index) const { return {fmt::format("{}leagueTrackName{}", prefix, index)}; }
    StoredInt TrackLaps(int index) const { return {fmt::format("{}leagueTrackLapCount{}", prefix, index)}; }

    // Must stay declared before the stored values: members are initialised in this order, and
    // their keys are built from it.
    std::string prefix;
    // Its key is the bare prefix. Loading looks only at whether it exists, not at its text.
    StoredText marker{prefix};
    StoredText raceType{prefix + "raceType"};
    StoredText regimeName{prefix + "regimeName"};
    StoredInt racerCount{prefix + "racerCount"};
    StoredText car{prefix + "selectedCar"};
    StoredInt position{prefix + "polePosition"};
    StoredInt trackCount{prefix + "targetRaceCount"};
    StoredInt accepted{prefix + "raceAccepted"};
};

} // namespace

void RaceProfile::SaveRaceSetupSettings(const RaceSetupSettingsData& data, const LeagueData& league)
{
    const StoredSetup stored(league);
    stored.marker.Set("YES");
    stored.raceType.Set(data.raceType);
    stored.regimeName.Set(data.regimeName);
    stored.racerCount.Set(data.racerCount);
    stored.car.Set(data.selectedCarId);
    stored.position.Set(data.polePosition);
    // Entries of a longer earlier list stay stored beyond this count, where loading does not look:
    // after 5 tracks and then 3, indices 3 and 4 remain.
    stored.trackCount.Set(int(data.tracksOfLeague.size()));
    stored.accepted.Set(data.accepted);
    for (int i = 0; i < int(data.tracksOfLeague.size()); ++i) {
        stored.TrackName(i).Set(data.tracksOfLeague[i].key);
        stored.TrackLaps(i).Set(data.tracksOfLeague[i].value);
    }
}

std::optional<RaceSetupSettingsData> RaceProfile::GetRaceSettingsSetup(const LeagueData& league)
{
    const StoredSetup stored(league);
    if (!stored.marker.Exists())
        return std::nullopt;

    RaceSetupSettingsData data;
    data.raceType = stored.raceType.Get();
    data.regimeName = stored.regimeName.Get();
    data.racerCount = stored.racerCount.Get();
    data.selectedCarId = stored.car.Get();
    data.accepted = stored.accepted.Get() == 1;
    data.polePosition = stored.position.Get();
    // Pole positions start at 1, so anything lower is logged and raised to it.
    if (data.polePosition < 1) {
        Log::Error("Error");
        data.polePosition = 1;
    }

    // A missing count reads as 3, and a negative one gives an empty track list.
    const int trackCount = std::min(stored.trackCount.Get(DefaultTrackCount), MaxTrackCount);
    for (int i = 0; i < trackCount; ++i) {
        const auto name = stored.TrackName(i).Find();
        const auto laps = stored.TrackLaps(i).Find();
        // A track needs both its name and its laps. An incomplete pair is skipped, so the list can
        // come out shorter than the count.
        if (name && laps)
            data.tracksOfLeague.push_back({*name, *laps});
    }
    return data;
}

void RaceProfile::DeleteRaceSettingsSetup(const LeagueData& league)
{
    const StoredSetup stored(league);
    for (const std::string& key : {stored.marker.key, stored.raceType.key, stored.regimeName.key, stored.racerCount.key,
                                   stored.car.key, stored.position.key, stored.trackCount.key, stored.accepted.key})
        Preferences::DeleteKey(key);
    // Goes through each index up to the limit instead of the stored count, so that leftovers of a
    // longer earlier set-up go too.
    for (int i = 0; i < MaxTrackCount; ++i) {
        stored.TrackName(i).Delete();
        stored.TrackLaps(i).Delete();
    }
}
