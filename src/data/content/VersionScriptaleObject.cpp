/*
 * Recognises a test build by comparing both its version and its build number with the listed ones.
 */
#include "data/content/VersionScriptaleObject.h"

bool VersionScriptaleObject::IsVersionTest(const std::string& version, const std::string& buildNumber)
{
    return std::ranges::any_of(testVersions, [&](const VersionData& tested) {
        return tested.versionNumber == version && tested.buildNumber == buildNumber;
    });
}
