#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class AudioSource;
class Label;
class Slider;

/// The start scene's bar: the step under way, the share done, the version and, once signed in, the player's id. It
/// decides nothing; the start-up and the menu's loader tell it each change.
class LoadingAnimation : public Component {
    COMPONENT(LoadingAnimation, Component)

public:
    void SetStateText(const std::string& state);
    /// Adds a quarter of the value: the steps are weighted so that the bar fills over a whole start-up.
    void SetProgress(float value);
    /// Fills the bar and plays the jingle, each time it is called.
    void SetProgressCompleted();
    void LoadScene();
    void WritePlayerId(const std::string& playerId);
    void StopLoadingAnimation() {}
    void OpenLoadingImage();
    void SkipMainMenu();

    Ref<Object> loadingImage;
    Ref<Slider> loadingBar;
    Ref<Label> stateText;
    Ref<Label> PlayerIdText;
    Ref<Label> versionText;
    Ref<AudioSource> jingle;

    std::vector<std::string> stateList;
    int stateCount = 0;
    float countPercent = 0;

private:
    void OnStart() override;
    Routine HoldBeforeTheMenu();
};
