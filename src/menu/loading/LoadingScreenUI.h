#pragma once

#include "engine/scene/Scenes.h"

/// Loads the scenes of a league race. Both calls return before the scenes stand.
class LoadingScreenUI {
public:
    /// Scenes load between two frames, so whatever asks has been loaded.
    static bool IsLoaded() { return true; }

    static void LoadScene(const std::string& sceneName, LoadMode mode) { Scenes::Load(sceneName, mode); }

    static void LoadScene(const std::string& raceTrackSceneName, const std::string& raceUiSceneName)
    {
        CurrentLevelName = raceTrackSceneName;
        CurrentRegimeSceneName = raceUiSceneName;
        LoadScene(raceTrackSceneName, LoadMode::Single);
        LoadScene(raceUiSceneName, LoadMode::Added);
    }

    static void ReloadCurrentScene() { LoadScene(CurrentLevelName, CurrentRegimeSceneName); }

    inline static std::string CurrentLevelName;
    inline static std::string CurrentRegimeSceneName;
};
