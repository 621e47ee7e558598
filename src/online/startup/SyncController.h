#pragma once

#include "core/singleton/Singleton.h"
#include "engine/routine/Routine.h"
#include "services/backend/BackendTypes.h"

#include <optional>

class AreYouSure;
class LoadingAnimation;
class SureOverrideDataPopup;
class TryAgainOverride;

/// The league's start scene, from launch to the menu: signs in with the device id, settles which copy of the save wins
/// (this device's or the cloud's, by the street trophies of each), applies the title data, waits a bounded time for
/// the shop and the tournament, and loads the menu. Each step shows on the bar. It ends with its scene.
class SyncController : public Singleton<SyncController> {
    COMPONENT(SyncController, Singleton<SyncController>)

public:
    /// What a sign-in leads to, by the trophies on each side; no cloud value means its records could not be read.
    enum class Reconcile { Upload, Ask, FailurePopup };
    static Reconcile ConflictRule(bool firstOpen, std::optional<int> cloudTrophies, int localTrophies);
    /// The street trophies of a cloud copy: 0 unless its record holds an integer.
    static int CloudTrophies(const DataRecords& records);

    /// Raised after the title data has been applied, never when it could not be fetched.
    inline static Event<> SyncSuccess;

    void SignInWithAppleDeviceId();
    void HandleSuccessfullLogin(const LoginResult& loginResult);
    void SendAllDatasToPlayfab();
    void DowlandPlayfabDatas();
    void OverrideLocalDatasToPlayfab();
    void SkipMenuScene();
    /// Runs `onCompleted` exactly once: after the answer has been applied, or after the request failed.
    void InitRemoteDatas(Action onCompleted);
    void GetVIPPackData(Action completed);
    void OpenSyncPopup();
    void ShowAreYouSure();
    void SkipWithNoLogin();
    void LoadMenuScene();
    /// Meant: a second try at signing in is the restart's job.
    void FireLogin() {}

    Ref<Object> syncMessageBoxParent;
    Ref<::LoadingAnimation> LoadingAnimation;
    Ref<SureOverrideDataPopup> sureOverrideDatas;
    Ref<TryAgainOverride> tryAgainOverride;
    Ref<AreYouSure> areYouSure;

    /// Seconds in the scene since the last reset.
    float passingSeconds = 0;
    /// The title-data chain has started the live events.
    bool remoteData = false;

private:
    void AwakeSingleton() override {}
    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool hasFocus) override;

    Routine CorutineFirebase();
    void ShowState(const std::string& key);
    void Settle(std::optional<int> cloudTrophies);
    void Ask(int cloudTrophies);
    void CloudOverridden();
    void CloudNotOverridden();
    void OnSendDataToCloudCompletedSuccessfull();
    void SuccesfullGettingDatasFromPlayFab();
    void FailGettingDatasFromPlayFab();
    void CoinLeaderboardStep(bool afterUpload);
    void SkipLater();
    Routine FinishingChain();
    Routine ErrorAtDoneCoroutine();
    Routine InitiliazingCoroutine();
    void Probed(bool connected);

    RoutineHandle openingWait;
    RoutineHandle errorAtDoneCorotuine;
    bool tournamentStarted = false;
    bool vipRead = false;
    /// Set when the player chose to play offline in this start.
    bool playingOffline = false;
};
