/*
 * Runs the loads behind the loading screen by creating a screen, holding back each scene's
 * activation, and driving a coroutine that turns load progress into percent. A race takes two
 * passes of LoadSceneCoroutine on one screen: the track's pass ends by calling FinishTrackLoad,
 * which starts the interface's pass. That second pass sets `isLoaded`, fades the percentage,
 * empties `instance`, raises UISceneLoaded and destroys the screen. The static `instance` and
 * `isLoaded` are shared by the load paths, so the order in which they change matters to whoever
 * polls them.
 */
#include "menu/loading/LoadingScreenUI.h"

#include "data/B.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/leagues/Leagues.h"
#include "data/racing/TrackPreset.h"
#include "engine/assets/Assets.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race/setup/WorldLoading.h"

REFLECT(LoadingScreenUI,
        FIELDS(LoadedProcentText, fullBar, loadedTrackInfoParent, loadedTrackImageParent, loadingBossInfoParent,
               tutorialLoadingImage),
        OPTIONAL(BackGroundInage, HideObjectsTime))

namespace {

/// The track scene's load fills the first 70 percent, the interface's the rest.
constexpr float TrackShare = 0.7f;
// Must add up to 1 with TrackShare, or the bar would not run evenly from the first load into the
// second.
constexpr float InterfaceShare = 0.3f;
/// Game seconds before a race's load shows its progress.
constexpr float StartDelay = 2.5f;
/// Real seconds between the last scene standing and the race being told that it may begin.
constexpr float HoldAfterLoad = 1.5f;
/// The loader holds a scene there until it may activate it.
constexpr float ActivateAt = 0.9f;
/// The plainer load lets its first scene in earlier.
constexpr float FirstSceneActivateAt = 0.7f;
constexpr char TrackImages[] = "TrackImages/";
/// The lesson race's track, whatever the hand-over says.
constexpr char TutorialTrackName[] = "Singapore";

// Gives null when no child has that name. The callers here use the result unchecked, so the names
// they pass must match the children in the screen's prefab.
template <class T>
Ref<T> Child(const Ref<Object>& parent, std::string_view name)
{
    const Ref<Object> child = parent->Find(name);
    return child ? child->GetComponent<T>() : nullptr;
}

} // namespace

std::shared_ptr<Sprite> LoadingScreenUI::GetTrackLoadingImage(const std::string& trackName)
{
    return Assets::Load<Sprite>(TrackImages + trackName);
}

// Number pictures share the folder of the track pictures and are named by the bare number: lap 2
// loads "TrackImages/2".
std::shared_ptr<Sprite> LoadingScreenUI::GetLapCountSprite(int lap)
{
    return Assets::Load<Sprite>(TrackImages + std::to_string(lap));
}

// A screen less than twice as tall as it is wide is fitted by its height to the portrait reference.
void LoadingScreenUI::OnWake()
{
    const Ref<CanvasScaler> scaler = GetComponentInChildren<CanvasScaler>(Hidden::Include);
    const int width = std::max(Display::Width(), 1);
    // Whole-number division makes the test "less than twice as tall": 1080 x 1920 gives 1 and is
    // refitted, 1080 x 2400 gives 2 and keeps the prefab's scaling. The lower bound of 1 on the
    // width avoids dividing by zero.
    if (scaler && Display::Height() / width <= 1) {
        scaler->SetReferenceResolution({720, 1280});
        scaler->SetMatch(1.0f);
    }
}

Ref<LoadingScreenUI> LoadingScreenUI::Create(bool keep)
{
    const Ref<LoadingScreenUI> screen = Instantiate(B::Settings().ResourcesSettings().m_LoadingScreenUI)
                                            ->GetComponentInChildren<LoadingScreenUI>(Hidden::Include);
    // A Single load replaces the open scene. A screen that must go on counting through it, and run
    // the next pass, has to be kept.
    if (keep)
        Scenes::KeepAcrossScenes(*screen->GetObject());
    return screen;
}

void LoadingScreenUI::LoadScene(const std::string& raceTrackSceneName, const std::string& raceUiSceneName)
{
    // A screen left from an earlier load goes first, so that two never run their routines side by
    // side.
    if (instance)
        Destroy(instance->GetObject());
    instance = Create(true);
    isLoaded = false;
    // ReloadCurrentScene passes these same two strings in by reference, so they may be assigned to
    // themselves here, which std::string allows.
    CurrentLevelName = raceTrackSceneName;
    CurrentRegimeSceneName = raceUiSceneName;
    const auto load = Scenes::LoadAsync(raceTrackSceneName, LoadMode::Single);
    load->allowActivation = false;
    // The callback holds this very screen, not the static `instance`, which another load may have
    // changed by the time the track stands.
    const Ref<LoadingScreenUI> screen = instance;
    instance->StartRoutine(instance->LoadSceneCoroutine(
        load, 0, TrackShare, false, [screen, raceUiSceneName] { screen->FinishTrackLoad(raceUiSceneName); }, true));
}

void LoadingScreenUI::FinishTrackLoad(std::string raceUiSceneName)
{
    // Added keeps the track scene in place. This pass starts at 70 percent, skips the start delay
    // and, unlike the first, takes the screen down at its end.
    const auto load = Scenes::LoadAsync(std::move(raceUiSceneName), LoadMode::Added);
    load->allowActivation = false;
    StartRoutine(LoadSceneCoroutine(
        load, TrackShare, InterfaceShare, true, [] { UISceneLoaded.SafeInvoke(); }, false));
}

void LoadingScreenUI::LoadScene(const std::string& sceneName, LoadMode mode)
{
    isLoaded = false;
    instance = Create(true);
    const auto load = Scenes::LoadAsync(sceneName, mode);
    load->allowActivation = false;
    instance->StartRoutine(instance->LoadSceneCoroutine(load, 0, 1, true, nullptr, false));
}

void LoadingScreenUI::LoadRaceScene(const std::string& sceneName, const std::string& raceSceneName)
{
    if (instance)
        Destroy(instance->GetObject());
    instance = Create(false);
    instance->StartRoutine(instance->LoadRaceSceneCoroutine(sceneName, raceSceneName));
}

// The names are taken by value because the coroutine outlives the call that started it. Note the
// order: `raceSceneName` replaces the open scene, and `sceneName` is then added to it.
Routine LoadingScreenUI::LoadRaceSceneCoroutine(std::string sceneName, std::string raceSceneName)
{
    const auto first = Scenes::LoadAsync(std::move(raceSceneName), LoadMode::Single);
    const auto second = Scenes::LoadAsync(std::move(sceneName), LoadMode::Added);
    first->allowActivation = second->allowActivation = false;
    while (!first->isDone) {
        if (first->progress >= FirstSceneActivateAt)
            first->allowActivation = true;
        co_await NextFrame();
    }
    while (!second->isDone) {
        if (second->progress >= ActivateAt)
            second->allowActivation = true;
        co_await NextFrame();
    }
    isLoaded = true;
}

void LoadingScreenUI::ShowProgress(float progress, float startProcent, float procentMultiplier)
{
    // The start is a share from 0 to 1, and the load's own part is scaled before rounding. At
    // progress 0.9 the track's pass shows 0 + 63 = 63%, the interface's 70 + 27 = 97%.
    const float shown = startProcent * 100 + std::nearbyint(progress * 100 * procentMultiplier);
    LoadedProcentText->SetText(fmt::format("{}%", shown));
    fullBar->SetFillAmount(shown / 100);
}

Routine LoadingScreenUI::LoadSceneCoroutine(std::shared_ptr<SceneLoad> load, float startProcent,
                                            float procentMultiplier, bool needDestroyObject,
                                            std::function<void()> onCompleteAction, bool wait)
{
    SetLoadedTrackInfos();
    if (wait)
        co_await Seconds(StartDelay);
    while (!load->isDone) {
        ShowProgress(load->progress, startProcent, procentMultiplier);
        // Without this the loop would not end: the load waits at this point for permission, and
        // `isDone` comes after activation.
        if (load->progress >= ActivateAt)
            load->allowActivation = true;
        co_await NextFrame();
    }
    // The track's pass stops here, with the screen still up and `isLoaded` still false, and hands
    // over to the interface's pass.
    if (!needDestroyObject) {
        if (onCompleteAction)
            onCompleteAction();
        co_return;
    }
    // Counted in real time, so a game time scale of zero cannot stall the hold or the fade below.
    for (float held = HoldAfterLoad; held > 0; held -= Time::RealDelta())
        co_await NextFrame();
    isLoaded = true;
    fullBar->GetObject()->Parent()->SetActive(false);
    // A HideObjectsTime of 0 skips the loop, and with it the division by that value.
    for (float remaining = HideObjectsTime; remaining > 0; remaining -= Time::RealDelta()) {
        LoadedProcentText->SetAlpha(remaining / HideObjectsTime);
        co_await NextFrame();
    }
    // Emptied before the callback, so listeners of UISceneLoaded already find no live screen. The
    // comparison leaves a newer load's screen registered.
    if (instance == this)
        instance = nullptr;
    if (onCompleteAction)
        onCompleteAction();
    Destroy(GetObject());
}

void LoadingScreenUI::SetLoadedTrackInfos()
{
    const auto& league = RaceSettings::selectedLeague;
    if (league && league->isBoss && league->boss) {
        const BossScriptableObject& boss = *league->boss;
        loadedTrackInfoParent->SetActive(false);
        loadingBossInfoParent->SetActive(true);
        Child<Image>(loadingBossInfoParent, "bossImage")->SetSprite(boss.bossSprite);
        // A boss without a car, or whose car has no skins, leaves the car picture as the prefab
        // has it.
        if (boss.bossCar && !boss.bossCar->carSkins.empty())
            Child<Image>(loadingBossInfoParent, "bossCarImage")->SetSprite(boss.bossCar->carSkins[0].skinSprite);
        Child<Label>(loadingBossInfoParent, "bossName")->SetText(boss.bossName);
        return;
    }
    loadingBossInfoParent->SetActive(false);
    const RaceLoadingInfo& info = WorldLoading::raceLoadingInfo;
    Child<Image>(loadedTrackImageParent, "trackImage")->SetSprite(GetTrackLoadingImage(info.trackName));
    const Ref<Label> trackName = Child<Label>(loadedTrackInfoParent, "trackName");
    trackName->SetText(info.trackName);
    const Ref<Image> lapCount = Child<Image>(loadedTrackInfoParent, "lapCount");
    // A run of a single track has no number worth showing, so the picture is hidden.
    if (RaceSetupSettings::selectedTracks.size() < 2)
        lapCount->SetActive(false);
    else
        lapCount->SetSprite(GetLapCountSprite(info.currentLap));
    if (!RaceSettings::IsTutorial()) {
        loadedTrackInfoParent->Find("tutorialHeader")->SetActive(false);
    } else {
        tutorialLoadingImage->SetActive(true);
        trackName->SetText(TutorialTrackName);
    }
}
