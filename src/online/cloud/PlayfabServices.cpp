#include "online/cloud/PlayfabServices.h"

#include "online/cloud/PlayfabCloudStorageController.h"
#include "online/login/PlayFabLoginController.h"
#include "services/backend/Backend.h"

REFLECT(PlayfabMessageController)
REFLECT(PlayfabNotificationController)
REFLECT(PlayfabLiveOpsController)

void PlayfabMessageController::ReadMessages()
{
    if (!Backend::IsClientLoggedIn())
        return;
    const auto received = [this](const DataRecords& records) {
        if (records.empty())
            return;
        GiveLeaderboarSuprize(records.begin()->first, records.begin()->second);
        PlayfabCloudStorageController::SendOnceSaved(LeaderboardMessageKey, std::nullopt);
    };
    Backend::GetUserData(PlayFabLoginController::UniqePlayfabId, {LeaderboardMessageKey},
                         {this, received, [](const BackendError&) { Log::Debug("Failed"); }});
}

void PlayfabNotificationController::ExecuteLeaderBoardAwardScript()
{
    Backend::ExecuteFunction("ChallengePlayer", "{}");
}

void PlayfabLiveOpsController::GetClientTitleData()
{
    // Their answers are not used.
    Backend::GetCatalogItems({}, {});
    Backend::GetTitleData({}, {});
}
