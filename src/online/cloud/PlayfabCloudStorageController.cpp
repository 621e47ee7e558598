#include "online/cloud/PlayfabCloudStorageController.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/base/Text.h"
#include "engine/storage/Preferences.h"
#include "leagues/RegimeProfile.h"
#include "online/login/PlayFabLoginController.h"
#include "services/backend/Backend.h"

REFLECT(PlayfabCloudStorageController)

namespace {

bool MaySend()
{
    return Backend::IsClientLoggedIn() && !PlayerProfile::IsOverrideDatas();
}

} // namespace

void PlayfabCloudStorageController::SaveIntegerData(const std::string& key, int value)
{
    SaveData(key, TypeConverter(std::to_string(value), PersistentDataType::IntegerDataType));
}

void PlayfabCloudStorageController::SaveFloatValue(const std::string& key, float value)
{
    SaveData(key, TypeConverter(Text::FromFloat(value), PersistentDataType::FloatDataType));
}

void PlayfabCloudStorageController::SaveStringValue(const std::string& key, const std::string& value,
                                                    bool appendtypeSing)
{
    SaveData(key, appendtypeSing ? TypeConverter(value, PersistentDataType::StringDataType) : value);
}

void PlayfabCloudStorageController::SaveData(const std::string& key, const std::string& text)
{
    if (MaySend())
        Backend::UpdateUserData({{key, text}});
}

void PlayfabCloudStorageController::DeleteKeyFromPlayfab(const std::string& key)
{
    if (!MaySend())
        return;
    Backend::UpdateUserData({{key, std::nullopt}},
                            {.succeeded = [key] { Log::Info("{}Deleted From Playfab", key); },
                             .failed = [](const BackendError& error) { Log::Info("{}", error.Report()); }});
}

std::string PlayfabCloudStorageController::TypeConverter(std::string_view text, PersistentDataType type)
{
    return fmt::format("{0}_{1}", PersitentDataTypeName::GetPersistanDataTypeName(type), text);
}

void PlayfabCloudStorageController::SendAllDatasToPlayfab(Action succeeded, Action /*failed*/)
{
    SaveIntegerData(fmt::format("{}_{}", GameData::StreetRegimeId, "regime_trophy"),
                    RegimeProfile::GetRegimeTrophy(GameData::StreetRegimeId));
    CallAfter(0, [succeeded] {
        if (succeeded)
            succeeded();
    });
}

void PlayfabCloudStorageController::GetAllDatasFromPlayFab(Action succeeded, Action failSave)
{
    if (!Backend::IsClientLoggedIn()) {
        if (failSave)
            failSave();
        return;
    }
    const auto apply = [succeeded](const DataRecords& records) {
        PlayerProfile::ResetPlayerProfile();
        for (const auto& [key, text] : records) {
            const auto value = GetRealValue(text);
            if (key.starts_with("*") || !value)
                continue;
            switch (PersitentDataTypeName::GetEnumTypeOfPersistentData(GetPersistenDataTypeOfStringValue(text))) {
            case PersistentDataType::IntegerDataType:
                Preferences::SetInt(key, Text::ParseInt(*value).value_or(0));
                break;
            case PersistentDataType::FloatDataType:
                Preferences::SetFloat(key, Text::ParseFloat(*value).value_or(0));
                break;
            case PersistentDataType::StringDataType: Preferences::SetString(key, *value); break;
            case PersistentDataType::None: break;
            }
        }
        if (succeeded)
            succeeded();
    };
    Backend::GetUserData(PlayFabLoginController::UniqePlayfabId, {}, {this, apply, [failSave](const BackendError&) {
                                                                          if (failSave)
                                                                              failSave();
                                                                      }});
}

void PlayfabCloudStorageController::ReturnAllDatasFromPlayfab(std::function<void(const DataRecords&)> succeeded,
                                                              std::function<void(const BackendError&)> failed)
{
    if (!Backend::IsClientLoggedIn())
        return failed({BackendError::Code::NotLoggedIn, "not logged in"});
    Backend::GetUserData(PlayFabLoginController::UniqePlayfabId, {}, {this, succeeded, failed});
}

void PlayfabCloudStorageController::RemoveAllDatasFromCloudAndSendLocalDatas(Action succeeded, Action failed)
{
    const auto remove = [this, succeeded, failed](const DataRecords& records) {
        DataUpdate update;
        for (const auto& record : records)
            update[record.first] = std::nullopt;
        Backend::UpdateUserData(update, {this, succeeded, [failed](const BackendError&) { failed(); }});
    };
    Backend::GetUserData(PlayFabLoginController::UniqePlayfabId, {},
                         {this, remove, [failed](const BackendError&) { failed(); }});
}

void PlayfabCloudStorageController::RefreshCatologItems() {}
