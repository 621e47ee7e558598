#pragma once

#include "core/singleton/Singleton.h"
#include "online/cloud/PersistentDataType.h"
#include "services/backend/BackendTypes.h"

/// Mirrors saved values to the player's backend records, each once this device's disk holds it, in a later frame.
/// Nothing is sent while logged out or while the cloud copy is being overridden, and a write that is skipped or fails
/// is deliberately not tried again.
///
/// The single records are static, so that saving a value need not put an object into the scene; the whole-save
/// transfers and the catalog run as routines on the instance.
class PlayfabCloudStorageController : public Singleton<PlayfabCloudStorageController> {
    COMPONENT(PlayfabCloudStorageController, Singleton<PlayfabCloudStorageController>)

public:
    using RecordsReply = std::function<void(const DataRecords& records)>;
    using ErrorReply = std::function<void(const BackendError& error)>;

    static constexpr char CatalogVersion[] = "Android.1.5.6-Catalog";
    /// The league profile travels raw, as the packed records do.
    static constexpr char LeagueProfileKey[] = "LeagueProfile";
    static constexpr int DeletionGroup = 5;

    /// The items of the last catalog answer that held any; nothing until then.
    std::optional<std::vector<CatalogItem>> catalogItems;
    /// Catalog attempts over the controller's life.
    int refreshTime = 0;

    PlayfabCloudStorageController() { dontDestroyOnLoad = true; }

    static void SaveIntegerData(const std::string& key, int value);
    static void SaveFloatValue(const std::string& key, float value);
    /// Without `appendtypeSing` the text travels raw.
    static void SaveStringValue(const std::string& key, const std::string& value, bool appendtypeSing);
    static void SaveData(const std::string& key, const std::string& text);
    static void DeleteKeyFromPlayfab(const std::string& key);
    /// Writes a record of the player's, or deletes it without a text, once this device's disk holds what was saved in
    /// this frame: a claim that removes the server's record of a reward waits for the reward to be kept.
    static void SendOnceSaved(const std::string& key, std::optional<std::string> text);
    /// At the end of a run: waits for the disk, then sends every value that waits for it.
    static void SendWaitingValues();
    /// Values wait for the disk.
    static bool IsMirroring();

    static std::string TypeConverter(std::string_view text, PersistentDataType type);
    static constexpr auto GetPersistenDataTypeOfStringValue = &PersitentDataTypeName::GetPersistenDataTypeOfStringValue;
    static constexpr auto GetRealValue = &PersitentDataTypeName::GetRealValue;

    // The whole save. Each callback may be empty.

    /// Sends every group of the local save, a step every 0.2 s, then calls `succesfull`; `failed` is never called.
    void SendAllDatasToPlayfab(Action succesfull = {}, Action failed = {});
    /// Reads every cloud record and then, within the frame of the answer, writes them into the local store, so that
    /// the store keeps either its old save or the cloud copy. With `replaceLocalSave` the local store is emptied first,
    /// in that same frame. A failed read leaves the local store as it was.
    void GetAllDatasFromPlayFab(Action succesfull = {}, Action failSave = {}, bool replaceLocalSave = false);
    /// The cloud records as they are.
    void ReturnAllDatasFromPlayfab(RecordsReply succesfull, ErrorReply failed);
    /// Deletes every cloud record, five at a time every 0.3 s; a group that fails stops it through `failed`.
    void RemoveAllDatasFromCloudAndSendLocalDatas(Action succesfull = {}, Action failed = {});
    /// Writes one set of cloud records into the local store, as the download does.
    static void ApplyCloudRecords(const DataRecords& records);

    void RemoveAllDatas(const std::vector<std::string>& keys, Action succesfull = {}, ErrorReply failed = {});
    void RemoveKeys(const DataRecords& records, Action succesfull = {}, ErrorReply failed = {});
    void DeleteKeysFromPlayfab(const DataRecords& records, Action succesfull = {}, ErrorReply failed = {});
    void GetValueFromPlayfab(const std::string& key, RecordsReply succesfull, ErrorReply failed = {});
    void GetKeyDataFromPlayfab(const std::string& key, RecordsReply succesfull, ErrorReply failed = {});
    void GetAllDatasFromPlayfab(RecordsReply succesfull, ErrorReply failed = {});
    void SetKeyDataToPlayfab(const std::string&, const std::string&) {}
    /// Sends the keys that were noted as unsent, a key every 0.2 s.
    void SendNonSavedDatasToCloud(Action succesfull = {}, Action failed = {});

    // The catalog and the server functions.

    /// Loads the limited-time offers, then the catalog, and hands it to the shop. An empty catalog is asked for again
    /// every 3 s for as long as it stays empty; an error, every 3 s up to ten attempts in all.
    void RefreshCatologItems();
    void SendFeedBackToDiscord(const std::string& text);

private:
    void AwakeSingleton() override {}
    Routine Upload(Action succesfull);
    Routine Delete(std::vector<std::string> keys, Action succesfull, Action failed);
    Routine Resend(Action succesfull);
    void RefreshAttempt();
};
