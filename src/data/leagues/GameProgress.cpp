/*
 * Lists what each level of a regime opens, worked out afresh from GameData on every call. Cars and
 * boosters come out the same for every regime, and only the tracks depend on the id.
 */
#include "data/leagues/GameProgress.h"

#include "data/GameData.h"
#include "data/Rows.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"

namespace {

// The member pointers let one function serve cars, boosters and tracks. Levels are compared for
// equality, so an item appears only at the level that opens it.
template <class T>
std::vector<std::string> NamesAtLevel(const GameData::List<T>& items, int level, int T::*levelOf,
                                      std::string T::*nameOf)
{
    std::vector<std::string> names;
    for (const auto& item : items)
        if ((*item).*levelOf == level)
            names.push_back((*item).*nameOf);
    return names;
}

} // namespace

std::vector<ProgressData> GameProgress::GetProgressDatas(const std::string& regimeId) const
{
    const auto regime = Rows::FindShared(GameData::AllRegimes(), regimeId, &RegimeSettings::regimeId);
    std::vector<ProgressData> levels;
    // Entry 0 is level 1. An item with a level below 1 or above MaxRegimeLevel is listed nowhere.
    for (int level = 1; level <= GameData::MaxRegimeLevel; ++level) {
        ProgressData& opened = levels.emplace_back();
        opened.LevelName = "Level " + std::to_string(level);
        opened.OpenedCars =
            NamesAtLevel(GameData::AllAvailableCars(), level, &CarPreset::collectableLevel, &CarPreset::m_CarId);
        opened.OpenedBoosters =
            NamesAtLevel(GameData::AllAbilities(), level, &BoosterPreset::collectableLevel, &BoosterPreset::AbilityId);
        // An unknown regime still gets all its levels, with no tracks in them. Tracks are listed
        // by name, cars and boosters by id.
        if (regime)
            opened.OpenedTracks =
                NamesAtLevel(regime->RegimeTracks, level, &TrackPreset::UnlockLevelOfTrack, &TrackPreset::m_TrackName);
    }
    return levels;
}

int LevelUpPercentages::GetPercentageValueOfLevel(int level) const
{
    return Rows::OfLevelOrLast(percetageValues, level).percentage;
}
