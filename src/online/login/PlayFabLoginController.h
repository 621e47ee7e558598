#pragma once

#include "core/singleton/Singleton.h"
#include "services/backend/BackendTypes.h"

/// The game's login with the backend, the player's name and flag there, and the connectivity probe.
class PlayFabLoginController : public Singleton<PlayFabLoginController> {
    COMPONENT(PlayFabLoginController, Singleton<PlayFabLoginController>)

public:
    using LoginHandler = std::function<void(const LoginResult&)>;
    using ErrorHandler = std::function<void(const BackendError&)>;

    /// The logged-in player's backend id.
    inline static std::string UniqePlayfabId;
    /// Raised after every cycle of the connectivity loop.
    inline static Event<bool> HandleInternetConnectionStatus;
    /// The account's details have been fetched since the login.
    bool titleIdSetted = false;

    PlayFabLoginController() { dontDestroyOnLoad = true; }

    static bool IsPlayfabLogged();
    void LoginWithOSDeviceId(LoginHandler onSuccess, ErrorHandler onFailure);
    void InitialLoginFirstTime(const std::string& id, LoginHandler onSuccess, ErrorHandler onFailure);
    void LinkCustomId(const std::string& id);
    void LinkIOSDevice();
    void UnLinkUnieqId(const std::string& id);
    void DeletePlayerAccount(Action successful, ErrorHandler failed);
    void DeleteMasterPlayer(const std::string& oldPlayfabId);

    /// Does nothing while logged out.
    void GetPlayerProfile(std::function<void(const BackendProfile&)> onSuccess, ErrorHandler onFailed);
    void SetDefaultFlag();
    void SetDisplayNameForPlayer(const std::string& name, bool initLeaderBoard);
    void ChangeNickNameOfPlayer();
    void ChangeFlagOfPlayer();
    /// Replaces a nickname that is too short to carry its id prefix.
    void CheckOldUserName();
    void ReInitLeaderboard();
    void SendToPlayfabRewardedAddEvent(const std::string& activity, const std::string& placementId,
                                       const std::string& rewardId);

    void CheckInternetConnection(std::function<void(bool)> state);
    Routine CheckInternetConnectionCoroutine(std::function<void(bool)> action, float delayTime);
    /// Probes every few seconds from now on.
    void CheckInterStateLoop();

private:
    void AwakeSingleton() override {}
    Reply<LoginResult> LoginReply(LoginHandler onSuccess, ErrorHandler onFailure);
    Routine ProbeForEver();

    RoutineHandle connectivityLoop;
};
