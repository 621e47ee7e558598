/*
 * Keeps the current version as asset data, beside two static lists that all instances share and
 * that are left out of the record.
 */
#pragma once

#include "engine/assets/Assets.h"

struct VersionData {
    std::string versionNumber;
    std::string buildNumber;
    bool isLive = false;
    RECORD(VersionData, versionNumber, buildNumber, isLive)
};

struct VersionScriptaleObject : Asset {
    VersionData currentVersionData;

    // Filled from the title data.
    inline static std::vector<VersionData> playfabVersions;
    // While this is empty, IsVersionTest returns false.
    inline static std::vector<VersionData> testVersions;

    static bool IsVersionTest(const std::string& version, const std::string& buildNumber);

    RECORD(VersionScriptaleObject, currentVersionData)
};
