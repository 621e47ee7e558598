#pragma once

#include "core/singleton/Singleton.h"
#include "online/cloud/PersistentDataType.h"
#include "services/backend/BackendTypes.h"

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

    static std::string TypeConverter(std::string_view text, PersistentDataType type);

    // The whole save, for the start-up.
    void SendAllDatasToPlayfab(Action succeeded, Action failed = {});
    /// Reads the cloud's copy first; only once it is read is the save wiped and the copy put in its place, in one
    /// frame.
    void GetAllDatasFromPlayFab(Action succeeded, Action failSave);
    void ReturnAllDatasFromPlayfab(std::function<void(const DataRecords&)> succeeded,
                                   std::function<void(const BackendError&)> failed);
    void RemoveAllDatasFromCloudAndSendLocalDatas(Action succeeded, Action failed);
    static void RefreshCatologItems();
    static constexpr auto GetPersistenDataTypeOfStringValue = &PersitentDataTypeName::GetPersistenDataTypeOfStringValue;
    static constexpr auto GetRealValue = &PersitentDataTypeName::GetRealValue;

private:
    void AwakeSingleton() override {}
};
