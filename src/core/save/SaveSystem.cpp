/*
 * Puts one set of calls over the preference store and the cloud controller. Getters ask the
 * preference store only, while setters call the cloud controller first. With saveToLocal clear, a
 * setter itself leaves the local copy alone, and that copy is what the getters read.
 */
#include "core/save/SaveSystem.h"

#include "engine/storage/Preferences.h"
#include "online/cloud/PlayfabCloudStorageController.h"

bool SaveSystem::HasKey(const std::string& key)
{
    return Preferences::HasKey(key);
}

int SaveSystem::GetInt(const std::string& key)
{
    return Preferences::GetInt(key);
}

float SaveSystem::GetFloat(const std::string& key)
{
    return Preferences::GetFloat(key);
}

std::string SaveSystem::GetString(const std::string& key)
{
    return Preferences::GetString(key);
}

bool SaveSystem::GetBool(const std::string& key)
{
    // A flag is kept as an int, so it is written with SetInt; there is no setter for a bool.
    return GetInt(key) == 1;
}

void SaveSystem::SetInt(const std::string& key, int value, bool saveToLocal)
{
    PlayfabCloudStorageController::SaveIntegerData(key, value);
    if (saveToLocal)
        Preferences::SetInt(key, value);
}

void SaveSystem::SetFloat(const std::string& key, float value, bool saveToLocal)
{
    PlayfabCloudStorageController::SaveFloatValue(key, value);
    if (saveToLocal)
        Preferences::SetFloat(key, value);
}

void SaveSystem::SetString(const std::string& key, const std::string& value, bool saveToLocal, bool appendSing)
{
    PlayfabCloudStorageController::SaveStringValue(key, value, appendSing);
    if (saveToLocal)
        Preferences::SetString(key, value);
}

void SaveSystem::DeleteKey(const std::string& key)
{
    // Both copies go. RemoveJustLocal is the call for dropping this device's copy while the
    // backend keeps its own.
    PlayfabCloudStorageController::DeleteKeyFromPlayfab(key);
    RemoveJustLocal(key);
}

void SaveSystem::RemoveJustLocal(const std::string& key)
{
    Preferences::DeleteKey(key);
}
