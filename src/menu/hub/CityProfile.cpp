/*
 * Keeps the city records as one JSON list under a single stored key. Reads go through
 * GetAllCityProfileData, which parses the list, adds a default record for each city that lacks one
 * and writes back only if it grew. Saving a single record reads and rewrites the whole list, as
 * nothing is cached between calls.
 */
#include "menu/hub/CityProfile.h"

#include "core/save/StoredValue.h"
#include "data/GameData.h"
#include "data/stages/CityScriptableObject.h"
#include "engine/base/Json.h"

namespace {

using Records = std::vector<CityProfileData>;

const StoredText StoredCities{"CityProfiles"};

auto FindCity(Records& records, const std::string& cityId)
{
    // Gives end() when no record matches; the iterator points into the caller's list, so a later
    // push_back may invalidate it.
    return std::ranges::find(records, cityId, &CityProfileData::cityId);
}

} // namespace

Records CityProfile::GetAllCityProfileData()
{
    Records records = Json::Parse<Records>(StoredCities.Get()).value_or(Records{});
    const size_t storedCount = records.size();
    for (const auto& city : GameData::GetAllCityScriptableObjects())
        if (FindCity(records, city->cityId) == records.end())
            records.push_back({.cityId = city->cityId});
    // Records are only appended above, so a changed count is enough to show that something was
    // added.
    if (records.size() != storedCount)
        SaveCityProfile(records);
    return records;
}

std::optional<CityProfileData> CityProfile::GetCityProfileData(const std::string& cityId)
{
    Records records = GetAllCityProfileData();
    const auto record = FindCity(records, cityId);
    return record == records.end() ? std::nullopt : std::optional(*record);
}

bool CityProfile::IsCityCompleted(const std::string& cityId)
{
    const auto record = GetCityProfileData(cityId);
    return record && record->isCompleted;
}

void CityProfile::SaveCityProfile(const Records& cityProfileDatas)
{
    StoredCities.Set(Json::Write(cityProfileDatas));
}

void CityProfile::SaveCityProfile(const CityProfileData& cityProfileData)
{
    Records records = GetAllCityProfileData();
    if (const auto record = FindCity(records, cityProfileData.cityId); record != records.end())
        *record = cityProfileData;
    else
        records.push_back(cityProfileData);
    SaveCityProfile(records);
}

void CityProfile::SaveCityCompleted(const std::string& currentCity)
{
    // Starts from the stored record so that its other fields, such as reachedMaximumStage, survive
    // the save.
    CityProfileData record = GetCityProfileData(currentCity).value_or(CityProfileData{.cityId = currentCity});
    record.isCompleted = true;
    SaveCityProfile(record);
}
