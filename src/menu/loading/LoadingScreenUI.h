#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Scenes.h"

class Image;
class Label;
class Sprite;

/// The loading screen over every load of a race: the lesson race's one scene, a league race's track and then its
/// interface added to it, and a restart. It shows the track and the race's number in its run, or the boss; counts the
/// load in percent; tells the race through `IsLoaded` when it may begin, and is gone once both scenes stand.
class LoadingScreenUI : public Component {
    COMPONENT(LoadingScreenUI, Component)

public:
    /// The track scene alone, then the interface added to it. Returns at once.
    static void LoadScene(const std::string& raceTrackSceneName, const std::string& raceUiSceneName);
    /// One scene, 0 to 90 percent.
    static void LoadScene(const std::string& sceneName, LoadMode mode);
    static void ReloadCurrentScene() { LoadScene(CurrentLevelName, CurrentRegimeSceneName); }
    /// A plainer two-scene load, without percentage or information, whose screen stays.
    static void LoadRaceScene(const std::string& sceneName, const std::string& raceSceneName);

    static bool IsLoaded() { return isLoaded; }
    static void SetIsLoaded(bool loaded) { isLoaded = loaded; }
    /// The live loading screen; empty between loads.
    static Ref<LoadingScreenUI> Instance() { return instance; }

    static std::shared_ptr<Sprite> GetTrackLoadingImage(const std::string& trackName);
    /// The picture of the race's number in its run.
    static std::shared_ptr<Sprite> GetLapCountSprite(int lap);

    /// Raised once both scenes of a race stand, just before the screen goes.
    inline static Event<> UISceneLoaded;
    inline static std::string CurrentLevelName;
    inline static std::string CurrentRegimeSceneName;

    Ref<Label> LoadedProcentText;
    Ref<Image> BackGroundInage;
    /// Seconds over which the percentage fades at the end.
    float HideObjectsTime = 0.5f;
    Ref<Image> fullBar;
    Ref<Object> loadedTrackInfoParent;
    Ref<Object> loadedTrackImageParent;
    Ref<Object> loadingBossInfoParent;
    Ref<Object> tutorialLoadingImage;

private:
    void OnWake() override;

    static Ref<LoadingScreenUI> Create(bool keep);
    Routine LoadSceneCoroutine(std::shared_ptr<SceneLoad> load, float startProcent, float procentMultiplier,
                               bool needDestroyObject, std::function<void()> onCompleteAction, bool wait);
    Routine LoadRaceSceneCoroutine(std::string sceneName, std::string raceSceneName);
    void SetLoadedTrackInfos();
    void ShowProgress(float progress, float startProcent, float procentMultiplier);
    void FinishTrackLoad(std::string raceUiSceneName);

    inline static Ref<LoadingScreenUI> instance;
    // Until a load begins nothing waits: a track scene opened on its own stands at once.
    inline static bool isLoaded = true;
};
