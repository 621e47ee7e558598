/*
 * Logs the player in to the backend and carries name, flag, account links and deletion requests to
 * it. Both login routes answer through LoginReply, which stores UniqePlayfabId first, since the
 * profile and deletion requests send it. A name change runs in steps: display name, server
 * function, then, if asked, the leaderboards. The connectivity loop runs apart from all this and
 * publishes each result through a static flag and an event.
 */
#include "online/login/PlayFabLoginController.h"

#include "core/profile/PlayerProfile.h"
#include "data/B.h"
#include "data/settings/Settings.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "online/leaderboards/LeaderBoardController.h"
#include "race/flow/GameController.h"
#include "services/Reachability.h"
#include "services/analytics/Analytics.h"
#include "services/backend/Backend.h"

REFLECT(PlayFabLoginController)

namespace {

using IdKind = Backend::Identity::Kind;

constexpr float DefaultFlagDelay = 0.1f;
constexpr float LeaderboardRefreshDelay = 3;
constexpr float ProbeInterval = 5;
// Counted in characters after decoding: a name of 11 is still replaced, one of 12 is kept.
constexpr std::size_t LongestOldNickName = 11;

/// Every server function takes an object with one text.
std::string Parameter(std::string_view name, const std::string& value)
{
    // Doubled braces are fmt's escape for single ones, so "Flag" and "us" give {"Flag":"us"}. Only
    // the value goes through the JSON writer; the name must need no escaping.
    return fmt::format(R"({{"{}":{}}})", name, Json::Write(value));
}

} // namespace

bool PlayFabLoginController::IsPlayfabLogged()
{
    return Backend::IsClientLoggedIn();
}

void PlayFabLoginController::LoginWithOSDeviceId(LoginHandler onSuccess, ErrorHandler onFailure)
{
    Backend::Login({IdKind::Device, Device::UniqueId()}, Device::CountryCode(), LoginReply(onSuccess, onFailure));
}

void PlayFabLoginController::InitialLoginFirstTime(const std::string& id, LoginHandler onSuccess,
                                                   ErrorHandler onFailure)
{
    Backend::Login({IdKind::Custom, id}, Device::CountryCode(), LoginReply(onSuccess, onFailure));
}

// Wraps the caller's handlers so that both login routes do the same bookkeeping. A failed login
// goes straight to onFailure and leaves the stored id as it was.
Reply<LoginResult> PlayFabLoginController::LoginReply(LoginHandler onSuccess, ErrorHandler onFailure)
{
    const auto succeeded = [this, onSuccess](const LoginResult& result) {
        // Must come before GetPlayerProfile, which sends this id.
        UniqePlayfabId = result.PlayFabId;
        GetPlayerProfile([this](const BackendProfile&) { titleIdSetted = true; },
                         [this](const BackendError&) { titleIdSetted = false; });
        if (onSuccess)
            onSuccess(result);
        // Checked after the caller's handler, so a flag stored there counts. A new account gets
        // its default flag even where the device already holds one; an existing account only where
        // none is stored.
        if (result.NewlyCreated || !Preferences::HasKey(C::FLAGNAME))
            CallAfter(DefaultFlagDelay, [this] { SetDefaultFlag(); });
    };
    return {this, succeeded, onFailure};
}

void PlayFabLoginController::LinkCustomId(const std::string& id)
{
    Backend::Link({IdKind::Custom, id});
}

void PlayFabLoginController::LinkIOSDevice()
{
    Backend::Link({IdKind::Device, Device::UniqueId()});
}

// The kind has to match the one used for linking: LinkIOSDevice links the device's own id as
// Device, LinkCustomId links others as Custom.
void PlayFabLoginController::UnLinkUnieqId(const std::string& id)
{
    Backend::Unlink({id == Device::UniqueId() ? IdKind::Device : IdKind::Custom, id});
}

void PlayFabLoginController::DeletePlayerAccount(Action successful, ErrorHandler failed)
{
    Backend::ExecuteFunction("DeletePlayerAccount", Parameter("PlayerId", UniqePlayfabId), {this, successful, failed});
}

void PlayFabLoginController::DeleteMasterPlayer(const std::string& oldPlayfabId)
{
    Backend::ExecuteFunction("DeleteMasterPlayer", Parameter("PlayfabId", oldPlayfabId));
}

// While logged out neither handler runs, so a caller must not wait for an answer.
void PlayFabLoginController::GetPlayerProfile(std::function<void(const BackendProfile&)> onSuccess,
                                              ErrorHandler onFailed)
{
    if (IsPlayfabLogged())
        Backend::GetPlayerProfile(UniqePlayfabId, {this, onSuccess, onFailed});
}

// A profile with a location overwrites the stored flag with its first country in lower case, "TR"
// becoming "tr". One without locations changes nothing, and a failed request writes "us" only
// where no flag is stored.
void PlayFabLoginController::SetDefaultFlag()
{
    GetPlayerProfile(
        [](const BackendProfile& profile) {
            if (!profile.Locations.empty())
                Preferences::SetString(C::FLAGNAME, Text::Lower(profile.Locations.front().CountryCode));
        },
        [](const BackendError&) {
            if (!Preferences::HasKey(C::FLAGNAME))
                Preferences::SetString(C::FLAGNAME, "us");
        });
}

void PlayFabLoginController::SetDisplayNameForPlayer(const std::string& name, bool initLeaderBoard)
{
    if (!IsPlayfabLogged())
        return PlayerProfile::SetIsNameSuccesfullChangedOnPlayfab(false);

    const auto changed = [this, initLeaderBoard] {
        PlayerProfile::SetIsNameSuccesfullChangedOnPlayfab(true);
        // Sends the nickname held by PlayerProfile, not the name passed in, so the profile must
        // hold the new name before the reply comes.
        ChangeNickNameOfPlayer();
        if (initLeaderBoard)
            CallAfter(LeaderboardRefreshDelay, [this] { ReInitLeaderboard(); });
    };
    const auto refused = [](const BackendError&) { PlayerProfile::SetIsNameSuccesfullChangedOnPlayfab(false); };
    Backend::UpdateDisplayName(name, {this, changed, refused});
}

void PlayFabLoginController::ChangeNickNameOfPlayer()
{
    Backend::ExecuteFunction("ChangeNickNameOfPlayerAndTeamNickName",
                             Parameter("NickName", PlayerProfile::NickNameWithId()));
}

void PlayFabLoginController::ChangeFlagOfPlayer()
{
    Backend::ExecuteFunction("ChangeFlagOfPlayerAndTeamFlag", Parameter("Flag", PlayerProfile::FlagName()));
}

void PlayFabLoginController::CheckOldUserName()
{
    if (Text::Decode(PlayerProfile::NickNameWithId()).size() > LongestOldNickName)
        return;
    // Stored before it is sent, because the success reply reads it back from the profile.
    PlayerProfile::SetNickNameWithId(fmt::format("ID{}", Random::Range(100000, 999999)));
    SetDisplayNameForPlayer(PlayerProfile::NickNameWithId(), false);
}

void PlayFabLoginController::ReInitLeaderboard()
{
    LeaderBoardController::Instance()->InitLeaderboards();
}

void PlayFabLoginController::SendToPlayfabRewardedAddEvent(const std::string& activity, const std::string& placementId,
                                                           const std::string& rewardId)
{
    if (IsPlayfabLogged())
        Analytics::Design(fmt::format("Ad:opened:{}:{}:{}", activity, placementId, rewardId));
}

void PlayFabLoginController::CheckInternetConnection(std::function<void(bool)> state)
{
    StartRoutine(CheckInternetConnectionCoroutine(std::move(state), 0));
}

// The handler is taken by value so that it lives in the coroutine's frame across the wait.
Routine PlayFabLoginController::CheckInternetConnectionCoroutine(std::function<void(bool)> action, float delayTime)
{
    // The embedded network answers within a frame, so the probe's five seconds never run out: a probe still waiting
    // then would count as connected.
    co_await Seconds(delayTime);
    const bool online = Reachability::IsOnline();
    Log::Debug("Probed {}: {}", B::GameSettings().m_ConnectivityProbeLink, online ? "reached" : "unreachable");
    if (action)
        action(online);
}

void PlayFabLoginController::CheckInterStateLoop()
{
    // Every login starts the loop, and one is enough.
    connectivityLoop.Stop();
    connectivityLoop = StartRoutine(ProbeForEver());
}

Routine PlayFabLoginController::ProbeForEver()
{
    const std::function<void(bool)> announce = [](bool online) {
        // Rewarded ads in the menu need it, not only in a race.
        GameController::haveInternet = online;
        HandleInternetConnectionStatus.SafeInvoke(online);
    };
    // The wait comes first in each probe, so the first announcement is made five seconds after the
    // loop starts.
    for (;;)
        co_await CheckInternetConnectionCoroutine(announce, ProbeInterval);
}
