#include "online/cloud/PlayfabCloudStorageController.h"

#include "core/profile/PlayerProfile.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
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

namespace {

struct FeedbackParameters {
    std::string Message;
    RECORD(FeedbackParameters, Message)
};

} // namespace

void PlayfabCloudStorageController::SendFeedBackToDiscord(const std::string& text)
{
    Backend::ExecuteFunction("SendFeedBackToDiscord", Json::Write(FeedbackParameters{text}));
}
