/*
 * Runs the start-up as a chain of callbacks and routines. After a short wait it signs in, compares
 * the street trophies of both saves, and then uploads, asks the player or opens the failure popup.
 * Upload, download and offline play all meet in SkipMenuScene, which starts the title-data
 * request, a watchdog and a routine that waits for remoteData. Once that flag is set and the
 * connection has been probed, the menu is loaded. Services can answer after the scene has gone, so
 * callbacks handed to them test a Ref before going on.
 */
#include "online/startup/SyncController.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/base/Text.h"
#include "engine/device/Device.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "events/remote/EventRemoteController.h"
#include "events/tournaments/PlayfabTournamentsController.h"
#include "leagues/RegimeProfile.h"
#include "menu/frame/MenuController.h"
#include "menu/loading/MenuSceneLoader.h"
#include "online/analytics/AnalyticController.h"
#include "online/cloud/PersistentDataType.h"
#include "online/cloud/PlayfabCloudStorageController.h"
#include "online/leaderboards/LeaderBoardController.h"
#include "online/login/PlayFabLoginController.h"
#include "online/remote/TitleDataReceivers.h"
#include "online/startup/LoadingAnimation.h"
#include "online/startup/StartPopups.h"
#include "online/startup/SyncMessageBox.h"
#include "race/flow/GameController.h"
#include "services/backend/Backend.h"
#include "services/store/Store.h"
#include "shop/AppPurchaseController.h"
#include "shop/VipSubscriptionController.h"

REFLECT(SyncController, FIELDS(syncMessageBoxParent, LoadingAnimation, sureOverrideDatas, tryAgainOverride, areYouSure),
        HANDLERS(SignInWithAppleDeviceId, SkipWithNoLogin))

namespace {

constexpr char Table[] = "SyncScene";
constexpr char FailurePopup[] = "Popups/MenuScenePopups/SyncMessageBox2";

// The opening wait: a little game time for the scene to settle, then real time so that the bar is seen.
constexpr float OpeningGameSeconds = 0.2f;
constexpr float OpeningRealSeconds = 0.8f;
constexpr float SkipDelay = 1;
constexpr float MenuDelay = 0.2f;
constexpr float ShopWait = 0.4f;
constexpr float TournamentWait = 1.5f;
// Counted from SkipMenuScene. The bounded waits of the finishing chain add up to 0.4 + 1.5 + 1.5 =
// 3.4 s, which leaves the rest for the network's answers.
constexpr float WatchdogSeconds = 12;

// What each step adds to the bar; the bar takes a quarter of it.
constexpr float LoggedInStep = 0.6f;
// The upload path adds 0.6 + 0.8 + 0.8 + 0.9 + 1 = 4.1, a quarter of which is 1.025, so a bar that
// starts empty is full when the menu is about to load. A changed step shifts that sum.
constexpr float UploadStep = 0.8f;
constexpr float TransferStep = 1;
constexpr float FinishingStep = 0.8f;
constexpr float InitialisingStep = 0.9f;
constexpr float OfflineStep = 2;

const std::string& TrophyKey()
{
    // Built at the first call, when the regime id is needed, and not during static initialisation.
    // Later calls return the same string.
    static const std::string key = fmt::format("{}_{}", GameData::StreetRegimeId, "regime_trophy");
    return key;
}

/// Ends at the first frame on which the condition holds, or once the frames' game time has used up the limit.
Routine WaitAtMost(std::function<bool()> condition, float seconds)
{
    // The condition is tested before the first wait, so one that already holds costs no frame.
    while (!condition() && seconds > 0) {
        co_await NextFrame();
        seconds -= Time::Delta();
    }
}

/// A call back into the start scene from a service that outlives it: nothing once the scene has gone.
Action WhileHere(SyncController* sync, void (SyncController::*step)())
{
    // The Ref is tested when the service answers, not when the callback is made.
    return [self = Ref<SyncController>(sync), step] {
        if (self)
            (self.Get()->*step)();
    };
}

} // namespace

// Decides by trophies alone. Cloud 3 against local 5 uploads, and cloud 5 against local 3 asks.
// With 4 on both sides a first open asks, and a later one uploads.
SyncController::Reconcile SyncController::ConflictRule(bool firstOpen, std::optional<int> cloudTrophies,
                                                       int localTrophies)
{
    // On a first open an unread cloud copy must not be overwritten: it may hold progress that this
    // new save lacks.
    if (!cloudTrophies)
        return firstOpen ? Reconcile::FailurePopup : Reconcile::Upload;
    if (*cloudTrophies < localTrophies)
        return Reconcile::Upload;
    // Meant: a first open asks even when both sides are equal, a new device's 0 against a cloud copy's 0 too.
    if (*cloudTrophies == localTrophies)
        return firstOpen ? Reconcile::Ask : Reconcile::Upload;
    // Here the cloud has more trophies than this device, so neither copy is replaced without the
    // player's choice.
    return Reconcile::Ask;
}

// A result of 0 is not the same as no value. It means that the records were read but hold no
// usable count, and ConflictRule then compares it like any other number.
int SyncController::CloudTrophies(const DataRecords& records)
{
    const auto record = records.find(TrophyKey());
    if (record == records.end() ||
        PersitentDataTypeName::GetPersistenDataTypeOfStringValue(record->second) != PersitentDataTypeName::integerName)
        return 0;
    // Two things can fail here, taking the value out of its typed record and parsing it as a
    // number; both end in 0.
    const auto value = PersitentDataTypeName::GetRealValue(record->second);
    return value ? Text::ParseInt(*value).value_or(0) : 0;
}

void SyncController::OnStart()
{
    // An emptied list with its flag still set would let the menu build its shop from nothing after a reload.
    AppPurchaseController::ShopPacks.clear();
    AppPurchaseController::IsCatalogInitiliazed = false;
    Device::KeepScreenAwake(true);
    VipSubscriptionController::CreateVipSubscriptionController();
    // Stops a wait left from an earlier start, so that two of them cannot both sign in.
    openingWait.Stop();
    openingWait = StartRoutine(CorutineFirebase());
    ShowState("StateText_Loading");
}

void SyncController::OnFrame()
{
    passingSeconds += Time::Delta();
}

// Losing focus reports the seconds gathered since the last reset; regaining it starts the count
// again, so time spent away is left out.
void SyncController::OnFocus(bool hasFocus)
{
    if (hasFocus)
        passingSeconds = 0;
    else
        AnalyticController::Instance()->LoginExit(passingSeconds);
}

Routine SyncController::CorutineFirebase()
{
    co_await Seconds(OpeningGameSeconds);
    co_await RealSeconds(OpeningRealSeconds);
    // From here the seconds reported on leaving count from the sign-in, without the opening wait.
    passingSeconds = 0;
    SignInWithAppleDeviceId();
}

void SyncController::ShowState(const std::string& key)
{
    LocalizationController::GetTranslateText(Table, key, [this](const std::string& text) {
        // Tested when the text arrives; if the bar's reference is empty by then, the text is
        // dropped.
        if (LoadingAnimation)
            LoadingAnimation->SetStateText(text);
    });
}

void SyncController::SignInWithAppleDeviceId()
{
    // WhileHere does not fit here, because both callbacks take the service's answer as an
    // argument. They test this Ref themselves for the same reason.
    const Ref<SyncController> self = this;
    PlayFabLoginController::Instance()->LoginWithOSDeviceId(
        [self](const LoginResult& result) {
            if (self)
                self->HandleSuccessfullLogin(result);
        },
        [self](const BackendError& error) {
            Log::Info("The sign-in failed: {}", error.Report());
            if (self)
                self->OpenSyncPopup();
        });
}

// Continues after a sign-in. A newly created account goes straight to the upload, since there is
// no earlier cloud save to compare with; for any other, the records are fetched first and Settle
// decides.
void SyncController::HandleSuccessfullLogin(const LoginResult& loginResult)
{
    PlayFabLoginController::Instance()->CheckInterStateLoop();
    PlayfabCloudStorageController::Instance()->RefreshCatologItems();
    // The exchange sets the flag and returns its old value in one step, so a repeated sign-in on
    // this controller does not start the tournaments again.
    if (!std::exchange(tournamentStarted, true))
        PlayfabTournamentsController::Instance()->StartInitCoroutine();
    ShowState("StateText_LoginSuccessful");
    LoadingAnimation->SetProgress(LoggedInStep);
    LoadingAnimation->WritePlayerId(PlayFabLoginController::UniqePlayfabId);

    if (loginResult.NewlyCreated) {
        // False lets single values be mirrored to the cloud as they change; true holds that back.
        PlayerProfile::SetIsOverrideDatas(false);
        SendAllDatasToPlayfab();
        return;
    }
    // Serves both answers to the request. Records that were read give a number, even if it is 0,
    // while a failed read gives no value, and ConflictRule treats the two differently.
    const auto settle = [self = Ref<SyncController>(this)](std::optional<int> cloud) {
        if (self)
            self->Settle(cloud);
    };
    PlayfabCloudStorageController::Instance()->ReturnAllDatasFromPlayfab(
        [settle](const DataRecords& records) { settle(CloudTrophies(records)); },
        [settle](const BackendError&) { settle(std::nullopt); });
}

void SyncController::Settle(std::optional<int> cloud)
{
    switch (ConflictRule(PlayerProfile::IsFirstOpenGame(), cloud,
                         RegimeProfile::GetRegimeTrophy(GameData::StreetRegimeId))) {
    case Reconcile::Upload: return SendAllDatasToPlayfab();
    // ConflictRule returns Ask only when there is a cloud value, so the fallback 0 never stands in
    // for an unread copy.
    case Reconcile::Ask: return Ask(cloud.value_or(0));
    case Reconcile::FailurePopup: PlayerProfile::SetIsOverrideDatas(false); return OpenSyncPopup();
    }
}

void SyncController::Ask(int cloudTrophies)
{
    // The popup names the level that the cloud's trophies amount to, not the trophy count itself.
    const std::string level = std::to_string(RegimeProfile::GetRegimeTrophyLevel(cloudTrophies));
    // The choice opens whatever the text table says: with no text, the level alone still tells what is at stake.
    std::string message = level;
    LocalizationController::GetTranslateText(Table, "OverrideText",
                                             [&](const std::string& text) { message = text + " " + level; });
    sureOverrideDatas->SetWantToDowland(message);
    sureOverrideDatas->SetActive(true);
}

// The common upload, used for a new account, by Settle and after a completed overwrite. It only
// starts the transfer; the way to the menu goes on from the completion callback.
void SyncController::SendAllDatasToPlayfab()
{
    PlayerProfile::SetIsOverrideDatas(false);
    ShowState("StateText_Loading");
    LoadingAnimation->SetProgress(UploadStep);
    PlayfabCloudStorageController::Instance()->SendAllDatasToPlayfab(
        WhileHere(this, &SyncController::OnSendDataToCloudCompletedSuccessfull));
}

void SyncController::OnSendDataToCloudCompletedSuccessfull()
{
    CoinLeaderboardStep(true);
}

void SyncController::DowlandPlayfabDatas()
{
    LoadingAnimation->SetProgress(TransferStep);
    ShowState("StateText_LoadingCloudDatas");
    // The cloud's copy is read whole before this save is wiped, and put in its place in one frame: a failed read
    // leaves the save as it was.
    PlayfabCloudStorageController::Instance()->GetAllDatasFromPlayFab(
        WhileHere(this, &SyncController::SuccesfullGettingDatasFromPlayFab),
        WhileHere(this, &SyncController::FailGettingDatasFromPlayFab), true);
}

void SyncController::SuccesfullGettingDatasFromPlayFab()
{
    // Mirroring is allowed again only now that this device holds the cloud's copy, so changes from
    // here on build on that copy.
    PlayerProfile::SetIsOverrideDatas(false);
    LoadingAnimation->StopLoadingAnimation();
    LoadingAnimation->SetProgressCompleted();
    ShowState("StateText_DataLoadSuccessful");
    CoinLeaderboardStep(false);
}

void SyncController::FailGettingDatasFromPlayFab()
{
    // The kept save must not overwrite the cloud's copy value by value, which the player may still want.
    PlayerProfile::SetIsOverrideDatas(true);
    ShowState("StateText_DataFailedToLoad");
    LoadingAnimation->StopLoadingAnimation();
    LoadingAnimation->SetProgressCompleted();
    // A failed download does not keep the player from the menu. The delay leaves the failure text
    // on screen for a second, and the game goes on with the kept save.
    SkipLater();
}

// Called from the first choice and from the retry popup. A failure opens the retry popup, whose
// button comes back here, so this can repeat until the overwrite succeeds.
void SyncController::OverrideLocalDatasToPlayfab()
{
    PlayfabCloudStorageController::Instance()->RemoveAllDatasFromCloudAndSendLocalDatas(
        WhileHere(this, &SyncController::CloudOverridden), WhileHere(this, &SyncController::CloudNotOverridden));
}

void SyncController::CloudOverridden()
{
    LoadingAnimation->SetProgress(TransferStep);
    PlayerProfile::SetIsOverrideDatas(false);
    // Joins the ordinary upload path, which is what leads on to the leaderboard step and the menu.
    SendAllDatasToPlayfab();
}

void SyncController::CloudNotOverridden()
{
    // Per-key mirroring stays off, so that no single value goes over the cloud's copy before a whole one has.
    PlayerProfile::SetIsOverrideDatas(true);
    tryAgainOverride->SetActive(true);
}

// Upload and successful download both pass through here. The flag tells the leaderboard which
// transfer the coins follow, and the start-up goes on only when its callback comes.
void SyncController::CoinLeaderboardStep(bool afterUpload)
{
    using Transfer = LeaderBoardController::Transfer;
    const Ref<SyncController> self = this;
    LeaderBoardController::Instance()->SendEarnedCoinsAfter(afterUpload ? Transfer::Upload : Transfer::Download,
                                                            [self] {
                                                                if (self)
                                                                    self->SkipMenuScene();
                                                            });
}

void SyncController::SkipLater()
{
    CallAfter(SkipDelay, [this] { SkipMenuScene(); });
}

// The meeting point of the upload, download, failed download and offline paths. It starts work
// that runs side by side: the title-data request with its finishing chain, the watchdog, and the
// routine that ends in the menu.
void SyncController::SkipMenuScene()
{
    AppPurchaseController::permission = true;
    // Comes before the next state text, because it reads the count of states shown so far and then
    // clears it.
    LoadingAnimation->LoadScene();
    ShowState("StateText_Initiliazing");
    LoadingAnimation->SetProgress(FinishingStep);
    InitRemoteDatas([this] { StartRoutine(FinishingChain()); });
    // Only one watchdog may run. One left from an earlier pass would reload the first scene in the
    // middle of this one.
    errorAtDoneCorotuine.Stop();
    errorAtDoneCorotuine = StartRoutine(ErrorAtDoneCoroutine());
    LoadingAnimation->SetProgress(InitialisingStep);
    StartRoutine(InitiliazingCoroutine());
}

void SyncController::InitRemoteDatas(Action onCompleted)
{
    Backend::GetTitleData(TitleDataReceivers::Keys(), {this,
                                                       [onCompleted](const DataRecords& answer) {
                                                           // Applied before onCompleted, so that whatever is
                                                           // started there already reads the new title data.
                                                           TitleDataReceivers::Apply(answer);
                                                           if (onCompleted)
                                                               onCompleted();
                                                           SyncSuccess.SafeInvoke();
                                                       },
                                                       [onCompleted](const BackendError&) {
                                                           // A failed request must complete too. Otherwise the
                                                           // finishing chain would not start, remoteData would
                                                           // stay false, and the watchdog would send the player
                                                           // back to the first scene.
                                                           if (onCompleted)
                                                               onCompleted();
                                                       }});
}

// Waits in turn for the VIP records, the shop and the tournament, then starts the live events. A
// shop or tournament that is not ready in time is passed over.
Routine SyncController::FinishingChain()
{
    // Cleared before the request, not after it, so that an old flag cannot end the wait early and
    // a quick answer is not wiped.
    vipRead = false;
    GetVIPPackData([this] { vipRead = true; });
    // This wait has no limit of its own. GetVIPPackData calls back on failure as well, and the
    // watchdog covers an answer that never comes.
    co_await Until([this] { return vipRead; });
    co_await WaitAtMost(&Store::IsReady, ShopWait);
    const auto tournamentReady = [] {
        // Looked up again at each test, so a controller that appears during the wait is noticed;
        // while there is none, it counts as not ready.
        const auto tournaments = PlayfabTournamentsController::Existing();
        return tournaments && tournaments->TournamentControllerInitiliazed;
    };
    // Meant: the same wait twice, so a player below the tournament's level waits 3 s in all.
    co_await WaitAtMost(tournamentReady, TournamentWait);
    co_await WaitAtMost(tournamentReady, TournamentWait);
    EventRemoteController::Instance()->InitiliazeRemoteData();
    // Set last, because InitiliazingCoroutine waits for it: the connection is probed only after
    // the live events have been started.
    remoteData = true;
}

// Copies four cloud records into the profile and the membership. Each is handled on its own, so
// one that is missing or unreadable leaves this device's value as it was and does not stop the
// others.
void SyncController::GetVIPPackData(Action completed)
{
    const std::vector<std::string> keys{C::VipCycleDate, C::VipCycleNumberConstant, C::AnyConsumablePurchased,
                                        VipSubscriptionController::MembershipKey};
    const auto store = [completed](const DataRecords& records) {
        // A missing record is normal and passes silently; one whose value cannot be taken out is
        // logged. Both give no value.
        const auto plain = [&](const char* key) -> std::optional<std::string> {
            const auto record = records.find(key);
            if (record == records.end())
                return std::nullopt;
            auto value = PersitentDataTypeName::GetRealValue(record->second);
            if (!value)
                Log::Warning("The record {} holds no typed value: {}", key, record->second);
            return value;
        };
        if (const auto value = plain(C::AnyConsumablePurchased)) {
            // Only 1 counts as purchased: 0 or 2 stores false, while text that is no number
            // changes nothing.
            if (const auto number = Text::ParseInt(*value))
                PlayerProfile::SetIsAnyConsumbalePurchased(*number == 1);
            else
                Log::Warning("The record {} is no number: {}", C::AnyConsumablePurchased, *value);
        }
        if (const auto value = plain(C::VipCycleDate))
            PlayerProfile::SetLastVipDate(*value);
        if (const auto value = plain(C::VipCycleNumberConstant))
            PlayerProfile::SetVipCycle(*value);
        if (const auto value = plain(VipSubscriptionController::MembershipKey)) {
            if (const auto number = Text::ParseInt(*value))
                VipSubscriptionController::SetMembership(VipSubscriptionController::Membership(*number));
            else
                Log::Warning("The record {} is no number: {}", VipSubscriptionController::MembershipKey, *value);
        }
        // Called after all the records have been stored, so the waiting chain goes on with the new
        // values.
        if (completed)
            completed();
    };
    Backend::GetUserData(PlayFabLoginController::UniqePlayfabId, keys, {this, store, [completed](const BackendError&) {
                                                                            if (completed)
                                                                                completed();
                                                                        }});
}

Routine SyncController::ErrorAtDoneCoroutine()
{
    // Probed stops this routine when it opens the failure popup, and a new pass through
    // SkipMenuScene replaces it. If neither happens in time, the start-up begins again.
    co_await Seconds(WatchdogSeconds);
    Log::Warning("The start-up stalled: starting again from the first scene");
    Scenes::Load(0);
}

Routine SyncController::InitiliazingCoroutine()
{
    co_await Until([this] { return remoteData; });
    // Used up at once, so that a further pass waits for its own finishing chain and not for this
    // one's flag.
    remoteData = false;
    const Ref<SyncController> self = this;
    PlayFabLoginController::Instance()->CheckInternetConnection([self](bool connected) {
        // Kept even if the scene has gone; only the step after it needs the scene.
        GameController::haveInternet = connected;
        if (self)
            self->Probed(connected);
    });
}

void SyncController::Probed(bool connected)
{
    // Without a connection the popup could only offer the same choice again: a player who chose to play offline goes
    // on to the menu, where what needs the network stays away.
    if (!connected && !playingOffline) {
        // Without this the watchdog would reload the first scene while the player is still looking
        // at the popup.
        errorAtDoneCorotuine.Stop();
        return OpenSyncPopup();
    }
    const bool firstOpen = PlayerProfile::IsFirstOpenGame();
    ShowState(firstOpen ? "StateText_LoadingTutorial" : "StateText_LoadingMainMenu");
    LoadingAnimation->SetProgress(TransferStep);
    // Used for a first open, for an accepted name and for a refused one, so a failed name update
    // does not hold back the menu.
    const auto load = [this] { CallAfter(MenuDelay, [this] { LoadMenuScene(); }); };
    if (firstOpen)
        return load();
    Backend::UpdateDisplayName(PlayerProfile::NickNameWithId(), {this, load, [load](const BackendError&) { load(); }});
}

void SyncController::LoadMenuScene()
{
    // Set before the load, so that it already holds when the menu's code first runs.
    MenuController::sendPassSuccesfullEvent = true;
    MenuSceneLoader::Instance()->LoadMenuScene();
}

void SyncController::OpenSyncPopup()
{
    // Each call makes another box under the same parent, so several can be open at once.
    const auto box = Instantiate<SyncMessageBox>(FailurePopup, {syncMessageBoxParent});
    // The box offers the ways on from a failed start, so it must not be closed without choosing
    // one.
    box->SetStateOfCLoseButton(false);
    box->GetObject()->SetActive(true);
}

void SyncController::ShowAreYouSure()
{
    areYouSure->SetActive(true);
}

void SyncController::SkipWithNoLogin()
{
    // Read by Probed, which otherwise would answer a missing connection with the failure popup
    // again.
    playingOffline = true;
    PlayerProfile::SetIsOverrideDatas(true);
    // A step of 2 moves the bar by 0.5. The bar is filled a second later, and SkipMenuScene
    // follows a second after that.
    LoadingAnimation->SetProgress(OfflineStep);
    ShowState("StateText_FailedToSync");
    CallAfter(SkipDelay, [this] {
        LoadingAnimation->SetProgressCompleted();
        ShowState("StateText_KestrunLoading");
        SkipLater();
    });
}
