/*
 * Keeps one JSON text for each city in the store, under a key made from the city's id, so runs
 * through different cities do not touch each other.
 */
#include "core/profile/PlayerCityProfile.h"

#include "core/save/StoredValue.h"
#include "engine/base/Json.h"

namespace {

StoredText CityText(const std::string& cityId)
{
    return {"PlayerCityProfile_" + cityId};
}

} // namespace

std::optional<PlayerCityProfileData> PlayerCityProfile::GetPlayerCityProfile(const std::string& cityId)
{
    const auto text = CityText(cityId).Find();
    // The outer optional is empty when the text cannot be parsed, the inner one when it parses to
    // no record; both come out as nothing.
    return text ? Json::Parse<std::optional<PlayerCityProfileData>>(*text).value_or(std::nullopt) : std::nullopt;
}

void PlayerCityProfile::SavePlayerCityProfileData(const PlayerCityProfileData& data)
{
    // The record's own cityId picks the key, so it must be filled in before saving.
    CityText(data.cityId).Set(Json::Write(data));
}

void PlayerCityProfile::DeleteCityProfile(const std::string& cityId)
{
    CityText(cityId).Delete();
}
