#pragma once

#include "engine/base/Reflect.h"

struct CityProfileData {
    std::string cityId;
    bool isCompleted = false;
    bool isDefaultOpen = false;
    int reachedMaximumStage = 0;

    RECORD(CityProfileData, cityId, isCompleted, isDefaultOpen, reachedMaximumStage)
};

/// The player's progress in each city. It stays on the device.
class CityProfile {
public:
    /// In stored order, after adding a record for every city that lacks one. An unreadable list starts afresh.
    static std::vector<CityProfileData> GetAllCityProfileData();
    static std::optional<CityProfileData> GetCityProfileData(const std::string& cityId);
    static bool IsCityCompleted(const std::string& cityId);

    /// Replaces all records.
    static void SaveCityProfile(const std::vector<CityProfileData>& cityProfileDatas);
    /// Replaces that city's record in its place, or appends it.
    static void SaveCityProfile(const CityProfileData& cityProfileData);
    static void SaveCityCompleted(const std::string& currentCity);
};
