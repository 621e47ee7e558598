#pragma once

#include "core/singleton/Singleton.h"
#include "online/cloud/PersistentDataType.h"

/// Mirrors saved values to the player's backend records. Nothing is sent while logged out or while the cloud copy is
/// being overridden, and a write that is skipped or fails is deliberately not tried again.
///
/// It keeps no state, so the operations are static: saving a value need not put an object into the scene.
class PlayfabCloudStorageController : public Singleton<PlayfabCloudStorageController> {
    COMPONENT(PlayfabCloudStorageController, Singleton<PlayfabCloudStorageController>)

public:
    static void SaveIntegerData(const std::string& key, int value);
    static void SaveFloatValue(const std::string& key, float value);
    /// Without `appendtypeSing` the text travels raw.
    static void SaveStringValue(const std::string& key, const std::string& value, bool appendtypeSing);
    static void SaveData(const std::string& key, const std::string& text);
    static void DeleteKeyFromPlayfab(const std::string& key);
    /// Passes a player's message to the game team; its answer is ignored.
    static void SendFeedBackToDiscord(const std::string& text);

    static std::string TypeConverter(std::string_view text, PersistentDataType type);
    static constexpr auto GetPersistenDataTypeOfStringValue = &PersitentDataTypeName::GetPersistenDataTypeOfStringValue;
    static constexpr auto GetRealValue = &PersitentDataTypeName::GetRealValue;

private:
    void AwakeSingleton() override {}
};
