/*
 * Mirrors the local save to the backend and brings it back. Single changes are queued with the
 * frame they were made in, and a step of the frame loop sends them once the disk holds that frame.
 * Whole uploads run as routines that call the LocalDatas senders one after another with pauses
 * between them. Downloads hand each record to StoreRecord, which picks the reader by the record's
 * key. Deletions of many records and the reading of the catalog talk to the backend directly,
 * without the queue.
 */
#include "online/cloud/PlayfabCloudStorageController.h"

#include "core/profile/PlayerProfile.h"
#include "core/save/NonSavedCloudKeys.h"
#include "core/save/SaveSystem.h"
#include "data/GameData.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveProgress.h"
#include "leagues/LeaguesProfile.h"
#include "online/cloud/CloudZip.h"
#include "online/cloud/LocalDatas.h"
#include "online/cloud/SpecificKeys.h"
#include "online/login/PlayFabLoginController.h"
#include "rewards/chests/LConstants.h"
#include "rewards/chests/LootProfile.h"
#include "services/backend/Backend.h"
#include "shop/AppPurchaseController.h"
#include "shop/LimitedTimeOfferController.h"

REFLECT(PlayfabCloudStorageController)

namespace {

constexpr float StepWait = 0.2f;
constexpr float FirstStepWait = 0.1f;
constexpr float GroupWait = 0.3f;
constexpr float CatalogRetryWait = 3;
/// The column of a car's record that holds its cards: a car with any is the player's.
constexpr std::string_view CarCardsColumn = "carCollected";
// A failed attempt 9 is still followed by another, a failed attempt 10 is not.
constexpr int LastRetriedAttempt = 9;

struct FeedbackParameters {
    std::string Message;
    RECORD(FeedbackParameters, Message)
};

// A change made while this is false is dropped, not queued, so it reaches the cloud only when
// something sends that key again.
bool MaySend()
{
    return Backend::IsClientLoggedIn() && !PlayerProfile::IsOverrideDatas();
}

void Call(const Action& action)
{
    if (action)
        action();
}

/// A value written for the cloud, which waits until this device's disk holds the frame that wrote it: killed in
/// between, the cloud would keep what the device lost, a claim without its reward. Behind instead, it is brought level
/// by the next start's upload.
struct Mirrored {
    std::string key;
    // No text means that the key is to be deleted from the cloud.
    std::optional<std::string> text;
    int frame;
    /// The batches of changes handed to the disk by the end of that frame, once it has ended.
    std::optional<std::uint64_t> batches;
};

// Values are only appended, each with the current frame, so the frames never decrease from front
// to back. SendWhatTheDiskHolds relies on this when it stops at the first value that is not ready.
std::vector<Mirrored>& Waiting()
{
    static std::vector<Mirrored> waiting;
    return waiting;
}

void Send(DataUpdate ready)
{
    if (ready.empty())
        return;
    // The names are copied into the reply handler, which may run after the update itself is gone.
    std::vector<std::string> deleted;
    for (const auto& [key, value] : ready)
        if (!value)
            deleted.push_back(key);
    Backend::UpdateUserData(ready, {.succeeded =
                                        [deleted] {
                                            for (const std::string& key : deleted)
                                                Log::Debug("{}Deleted From Playfab", key);
                                        },
                                    .failed =
                                        [count = ready.size()](const BackendError& error) {
                                            Log::Info("The cloud did not take {} values: {}", count, error.Report());
                                        }});
}

// A value written in frame 100 is passed over during that frame. In frame 101 it is marked with
// the batches submitted so far, say 7, and while only 6 are durable it waits. Once 7 are, it is
// sent, together with all the values before it.
void SendWhatTheDiskHolds()
{
    auto& waiting = Waiting();
    const std::uint64_t submitted = SaveProgress::SubmittedBatches();
    const std::uint64_t durable = SaveProgress::DurableBatches();
    DataUpdate ready;
    size_t sent = 0;
    for (Mirrored& value : waiting) {
        // The frame is still running, so the batch that will hold its changes may not have been
        // submitted yet.
        if (value.frame >= Time::FrameCount())
            break;
        // Marked only once. Taking the newest count on each pass would move the goal for as long
        // as the game keeps saving.
        if (!value.batches)
            value.batches = submitted;
        // More batches than there are means that the folder was closed, which waits for the disk, and opened again.
        if (*value.batches > durable && *value.batches <= submitted)
            break;
        // Several changes of one key merge into one, and the latest wins because the queue is in
        // order of writing. A deletion followed by a new value therefore sends the value.
        ready[value.key] = std::move(value.text);
        ++sent;
    }
    // The values leave the queue before the backend answers. If it refuses them, they are logged
    // and not queued again.
    waiting.erase(waiting.begin(), waiting.begin() + std::ptrdiff_t(sent));
    Send(std::move(ready));
}

// This registration is what runs the queue; without it, values would leave only through
// SendWaitingValues.
const FrameSystem mirror{Phase::Input, &SendWhatTheDiskHolds};

BackendError NotLoggedIn()
{
    return {BackendError::Code::NotLoggedIn, "not logged in"};
}

// Entries overwrite what the store holds under the same keys, and leave its other keys alone.
void StoreEntries(const CloudZip::Entries& entries)
{
    for (const auto& [key, value] : entries)
        Preferences::Set(key, value);
}

/// False when the record is to be dropped; nothing of it has then been stored.
bool StorePacked(const std::optional<CloudZip::Entries>& entries)
{
    if (entries)
        StoreEntries(*entries);
    return entries.has_value();
}

// Loot is never refused. A record that fits no layout is kept as raw text, and the entries read up
// to the failure are stored as well.
void StoreLoot(const std::string& text)
{
    try {
        bool unreadable = false;
        const CloudZip::Entries entries = CloudZip::GetLootZippedData(text, [&] { unreadable = true; });
        if (unreadable)
            Preferences::SetString(LConstants::LootSeriazable, text);
        StoreEntries(entries);
        // The loots are read at once so that entries they cannot be built from throw here, inside
        // the try, where the raw text is then kept.
        LootProfile::GetAllLoots();
    } catch (const std::exception&) {
        Preferences::SetString(LConstants::LootSeriazable, text);
    }
}

/// A record of one typed value.
bool StoreTyped(const std::string& key, const std::string& text)
{
    // "System.Int32_12" stores the integer 12. A text without "_" or with an unknown tag is
    // ignored and still counts as handled; only a number that does not parse returns false.
    const auto value = PersitentDataTypeName::GetRealValue(text);
    if (!value)
        return true;
    const std::string tag = PersitentDataTypeName::GetPersistenDataTypeOfStringValue(text);
    if (PersitentDataTypeName::GetEnumTypeOfPersistentData(tag) == PersistentDataType::None)
        return true;
    Log::Debug("{}", *value);
    const auto cast = CloudZip::CastType(*value, tag);
    if (cast)
        Preferences::Set(key, *cast);
    return cast.has_value();
}

/// A copy that came down from a player who has raced, with no car of the player's own, lost its cars to damage: the
/// player chooses a first car again, as after the first race, and the choice gives back the three first cars. The
/// first choice itself is kept on the device only, so the menu cannot tell such a player from one who never chose.
void OfferTheFirstCarsAgainWhenCarless()
{
    if (PlayerProfile::RaceCount() <= 0)
        return;
    // The car table is stored under the row's id followed by the column's name, so
    // "s_1carCollected" is the key of car "s_1". The rest of the key has to be a car that the game
    // knows; another key with the same ending does not count.
    for (const std::string& key : Preferences::Keys())
        if (key.ends_with(CarCardsColumn) && Preferences::GetInt(key) > 0 &&
            GameData::FindCar(std::string_view(key).substr(0, key.size() - CarCardsColumn.size())))
            return;
    PlayerProfile::SetShowSelectedFirstCar(true);
}

// The key alone decides how the text is read. A new packed record needs a branch of its own here:
// StoreTyped would take everything before the first "_" for a tag, not know it, and ignore the
// record without a warning.
bool StoreRecord(const std::string& key, const std::string& text)
{
    using namespace SpecificKeys;
    if (key == CarsSpecificKey || key == BoostersSpecificKey)
        return StorePacked(CloudZip::GetZippedBoostersOrCarsCard(text));
    // These five share the key-value form, so one reader serves them all.
    for (const char* keyValueRecord : {StarLootSpecificKey, WatchAndWinKey, DailyRewardKey, DailyCoin, DailyLoot})
        if (key == keyValueRecord)
            return StorePacked(CloudZip::GetZippedStarLoots(text));
    if (key == LConstants::LootSeriazable) {
        StoreLoot(text);
        return true;
    }
    if (key == TutorialSpecificKey)
        return StorePacked(CloudZip::GetZippedTutorialDatas(text));
    if (key == MissionSpecificKey)
        return StorePacked(CloudZip::GetZippedMissionDatas(text));
    // The record is known but not stored; returning true keeps it from being reported as
    // unreadable.
    if (key == Prize) {
        Log::Debug("No Need");
        return true;
    }
    // The league record is stored as it came, with no tag taken off.
    if (key == PlayfabCloudStorageController::LeagueProfileKey) {
        Preferences::SetString(key, text);
        return true;
    }
    return StoreTyped(key, text);
}

} // namespace

void PlayfabCloudStorageController::SaveIntegerData(const std::string& key, int value)
{
    // The value 5 travels as "System.Int32_5", which StoreTyped turns back into an integer.
    SaveData(key, TypeConverter(std::to_string(value), PersistentDataType::IntegerDataType));
}

void PlayfabCloudStorageController::SaveFloatValue(const std::string& key, float value)
{
    SaveData(key, TypeConverter(Text::FromFloat(value), PersistentDataType::FloatDataType));
}

void PlayfabCloudStorageController::SaveStringValue(const std::string& key, const std::string& value,
                                                    bool appendtypeSing)
{
    // Packed records have to come with false: their readers expect the text to begin with its own
    // first group or name.
    SaveData(key, appendtypeSing ? TypeConverter(value, PersistentDataType::StringDataType) : value);
}

void PlayfabCloudStorageController::SaveData(const std::string& key, const std::string& text)
{
    if (MaySend())
        SendOnceSaved(key, text);
}

// Call this in the frame in which the local store is changed, since the frame number noted here is
// what ties the value to its batch on disk. It does not ask MaySend; the callers do that.
void PlayfabCloudStorageController::SendOnceSaved(const std::string& key, std::optional<std::string> text)
{
    Waiting().push_back({key, std::move(text), Time::FrameCount()});
}

void PlayfabCloudStorageController::SendWaitingValues()
{
    // Values of the current frame are included, because the flush takes the place of the wait for
    // frames and batches. The queue is emptied whether or not the flush succeeds.
    DataUpdate ready;
    // What the disk could not take stays off the cloud too.
    if (Preferences::Flush())
        for (Mirrored& value : Waiting())
            ready[value.key] = std::move(value.text);
    Waiting().clear();
    Send(std::move(ready));
}

bool PlayfabCloudStorageController::IsMirroring()
{
    return !Waiting().empty();
}

void PlayfabCloudStorageController::DeleteKeyFromPlayfab(const std::string& key)
{
    // Deletions share the queue with the writes, so the order of the two for one key is kept.
    if (MaySend())
        SendOnceSaved(key, std::nullopt);
}

std::string PlayfabCloudStorageController::TypeConverter(std::string_view text, PersistentDataType type)
{
    return fmt::format("{0}_{1}", PersitentDataTypeName::GetPersistanDataTypeName(type), text);
}

// succesfull means that the last step has run, not that the backend has taken the values, which
// may still be waiting for the disk.
void PlayfabCloudStorageController::SendAllDatasToPlayfab(Action succesfull, Action)
{
    StartRoutine(Upload(std::move(succesfull)));
}

Routine PlayfabCloudStorageController::Upload(Action succesfull)
{
    LocalDatas::SendLeaguesProfile(LeaguesProfile::GetAllLeaguePlayerState());
    co_await Seconds(FirstStepWait);
    // These 14 steps, each followed by 0.2 seconds, and the first wait of 0.1 make an upload last
    // at least 2.9 seconds. A change made meanwhile is picked up by the steps that have not run
    // yet.
    for (const auto step : {&LocalDatas::SendTutorialDatas, &LocalDatas::SendCarDatas, &LocalDatas::SendBoosterDatas,
                            &LocalDatas::SendLootDatas, &LocalDatas::SendProfileDatas, &LocalDatas::SendRegimeDatas,
                            &LocalDatas::SendBoosterTimings, &LocalDatas::SendRaceStates, &LocalDatas::SendStarLoots,
                            &LocalDatas::SendMemoryDatas, &LocalDatas::SendMissionDatas, &LocalDatas::SendShopDatas,
                            &LocalDatas::SendProgressClaimedDatas, &LocalDatas::SendLuckyWheelDatas}) {
        step();
        co_await Seconds(StepWait);
    }
    LocalDatas::SendCompletedLeaguesValues();
    Call(succesfull);
}

void PlayfabCloudStorageController::GetAllDatasFromPlayFab(Action succesfull, Action failSave, bool replaceLocalSave)
{
    if (!Backend::IsClientLoggedIn())
        return Call(failSave);
    // The local save is cleared only here, once the records have arrived, so a failed request
    // leaves it untouched.
    const auto received = [succesfull, replaceLocalSave](const DataRecords& records) {
        // All of it in this frame, which the store keeps whole or not at all.
        if (replaceLocalSave)
            Preferences::DeleteAll();
        // The records have to be stored before the check for cars, which reads the race count and
        // the card counts that they bring.
        ApplyCloudRecords(records);
        if (replaceLocalSave)
            OfferTheFirstCarsAgainWhenCarless();
        Call(succesfull);
    };
    Backend::GetUserData(PlayFabLoginController::UniqePlayfabId, {},
                         {this, received, [failSave](const BackendError&) { Call(failSave); }});
}

void PlayfabCloudStorageController::ApplyCloudRecords(const DataRecords& records)
{
    // Each record is tried on its own, so an unreadable one does not keep the others from being
    // stored.
    for (const auto& [key, text] : records) {
        // A record that cannot be read is left out, and with it every value it would have given.
        try {
            if (!StoreRecord(key, text))
                Log::Warning("the cloud record \"{}\" cannot be read", key);
        } catch (const std::exception& error) {
            Log::Warning("the cloud record \"{}\" cannot be read: {}", key, error.what());
        }
    }
}

// Hands the records to the caller and stores nothing. Without a login the failure is reported at
// once, before any request is made.
void PlayfabCloudStorageController::ReturnAllDatasFromPlayfab(RecordsReply succesfull, ErrorReply failed)
{
    if (!Backend::IsClientLoggedIn()) {
        if (failed)
            failed(NotLoggedIn());
        return;
    }
    Backend::GetUserData(PlayFabLoginController::UniqePlayfabId, {}, {this, succesfull, failed});
}

// The records are listed first, since a deletion has to name its keys. No local data is sent from
// here: succesfull is called once the records are gone, or straight away when there were none.
void PlayfabCloudStorageController::RemoveAllDatasFromCloudAndSendLocalDatas(Action succesfull, Action failed)
{
    const auto received = [this, succesfull, failed](const DataRecords& records) {
        std::vector<std::string> keys;
        for (const auto& record : records)
            keys.push_back(record.first);
        if (keys.empty())
            return Call(succesfull);
        StartRoutine(Delete(std::move(keys), succesfull, failed));
    };
    Backend::GetUserData(PlayFabLoginController::UniqePlayfabId, {},
                         {this, received, [failed](const BackendError&) { Call(failed); }});
}

// The keys are taken by value because the routine goes on after its caller has returned. If
// DeletionGroup were 10, 25 keys would go in groups of 10, 10 and 5.
Routine PlayfabCloudStorageController::Delete(std::vector<std::string> keys, Action succesfull, Action failed)
{
    // Both are shared with the reply handlers, so they stay alive as long as a handler still holds
    // them.
    const auto unanswered = std::make_shared<int>(0);
    const auto refused = std::make_shared<bool>(false);
    for (std::size_t first = 0; first < keys.size() && !*refused; first += DeletionGroup) {
        DataUpdate group;
        for (std::size_t i = first; i < std::min(keys.size(), first + DeletionGroup); ++i)
            group[keys[i]] = std::nullopt;
        // Counted before the request goes out, so that an answer arriving at once cannot take the
        // count below zero.
        ++*unanswered;
        Backend::UpdateUserData(group, {.succeeded = [unanswered] { --*unanswered; },
                                        .failed =
                                            [unanswered, refused](const BackendError& error) {
                                                --*unanswered;
                                                *refused = true;
                                                Log::Warning("cloud records were not deleted: {}", error.Report());
                                            }});
        // The pause gives a refusal time to arrive, after which the loop sends no further group.
        co_await Seconds(GroupWait);
    }
    // After a refusal too, the groups already sent are waited for, so just one of the two actions
    // is called, and only when no deletion is still open.
    while (*unanswered > 0)
        co_await NextFrame();
    Call(*refused ? failed : succesfull);
}

// All keys go in a single request, at once and without the queue, and there is no check for a
// login or for overridden data.
void PlayfabCloudStorageController::RemoveAllDatas(const std::vector<std::string>& keys, Action succesfull,
                                                   ErrorReply failed)
{
    DataUpdate update;
    for (const std::string& key : keys)
        update[key] = std::nullopt;
    Backend::UpdateUserData(update, {this, succesfull, failed});
}

// Only the keys of the records matter; their texts are not compared with what the cloud holds.
void PlayfabCloudStorageController::RemoveKeys(const DataRecords& records, Action succesfull, ErrorReply failed)
{
    std::vector<std::string> keys;
    for (const auto& record : records)
        keys.push_back(record.first);
    RemoveAllDatas(keys, std::move(succesfull), std::move(failed));
}

void PlayfabCloudStorageController::DeleteKeysFromPlayfab(const DataRecords& records, Action succesfull,
                                                          ErrorReply failed)
{
    RemoveKeys(records, std::move(succesfull), std::move(failed));
}

void PlayfabCloudStorageController::GetValueFromPlayfab(const std::string& key, RecordsReply succesfull,
                                                        ErrorReply failed)
{
    // Naming a key limits the request to it, whereas the empty list used elsewhere asks for every
    // record.
    Backend::GetUserData(PlayFabLoginController::UniqePlayfabId, {key}, {this, succesfull, failed});
}

void PlayfabCloudStorageController::GetKeyDataFromPlayfab(const std::string& key, RecordsReply succesfull,
                                                          ErrorReply failed)
{
    GetValueFromPlayfab(key, std::move(succesfull), std::move(failed));
}

// Makes the same request as ReturnAllDatasFromPlayfab, but leaves a missing login for the backend
// to report.
void PlayfabCloudStorageController::GetAllDatasFromPlayfab(RecordsReply succesfull, ErrorReply failed)
{
    Backend::GetUserData(PlayFabLoginController::UniqePlayfabId, {}, {this, succesfull, failed});
}

void PlayfabCloudStorageController::SendNonSavedDatasToCloud(Action succesfull, Action)
{
    StartRoutine(Resend(std::move(succesfull)));
}

// Walks through the keys of NonSavedCloudKeys and sends each with its listed type, not the type
// found in the store. The false passed to SaveSystem keeps the values from being written back to
// the store they were just read from.
Routine PlayfabCloudStorageController::Resend(Action succesfull)
{
    for (const auto& [key, type] : NonSavedCloudKeys::GetAllNonSavedKeys()) {
        // A key that is gone here goes from the cloud too, and is not sent again with a default.
        if (!Preferences::HasKey(key)) {
            DeleteKeyFromPlayfab(key);
            co_await Seconds(StepWait);
            continue;
        }
        switch (type) {
        case PersistentDataType::StringDataType: {
            // A tag in front of these would spoil their first name: "System.String_(carId+Level)"
            // would be read with a first column called "System.String_carId".
            const bool packed = key == SpecificKeys::BoostersSpecificKey || key == SpecificKeys::CarsSpecificKey ||
                                key == SpecificKeys::StarLootSpecificKey;
            SaveSystem::SetString(key, Preferences::GetString(key), false, !packed);
            break;
        }
        case PersistentDataType::FloatDataType: SaveSystem::SetFloat(key, Preferences::GetFloat(key), false); break;
        case PersistentDataType::IntegerDataType: SaveSystem::SetInt(key, Preferences::GetInt(key), false); break;
        // Nothing was sent for such a key, so there is no pause either.
        case PersistentDataType::None: continue;
        }
        co_await Seconds(StepWait);
    }
    Call(succesfull);
}

void PlayfabCloudStorageController::RefreshCatologItems()
{
    // The offer's remote data comes first, and the catalog is asked for in its callback. The
    // component may be gone by then, which is why self is tested before use.
    LimitedTimeOfferController::InitiliazeRemoteData([self = Ref<PlayfabCloudStorageController>(this)] {
        if (self)
            self->RefreshAttempt();
    });
}

void PlayfabCloudStorageController::RefreshAttempt()
{
    // The attempt counts even when nobody is logged in; in that case it ends here and plans no
    // other.
    ++refreshTime;
    if (!Backend::IsClientLoggedIn())
        return;
    const auto received = [this](const std::vector<CatalogItem>& items) {
        // An empty catalog is asked for again after 3 seconds whatever the count; the limit
        // applies to failed requests.
        if (items.empty())
            return void(CallAfter(CatalogRetryWait, [this] { RefreshCatologItems(); }));
        // The items are in place before the packs are set up, and the flag comes last, so code
        // that finds it true finds both done.
        catalogItems = items;
        AppPurchaseController::SetPackFromPlayfab();
        AppPurchaseController::IsCatalogInitiliazed = true;
    };
    const auto failed = [this](const BackendError& error) {
        Log::Warning("the catalog could not be read: {}", error.Report());
        if (refreshTime <= LastRetriedAttempt)
            CallAfter(CatalogRetryWait, [this] { RefreshCatologItems(); });
    };
    Backend::GetCatalogItems(std::string(CatalogVersion), {this, received, failed});
}

void PlayfabCloudStorageController::SendFeedBackToDiscord(const std::string& text)
{
    // The text is wrapped in an object with the field Message. No reply handler is passed, so the
    // result is not looked at here.
    Backend::ExecuteFunction("SendFeedBackToDiscord", Json::Write(FeedbackParameters{text}));
}
