#pragma once

#include "engine/scene/Component.h"

/// One step of the tutorial, as the step reporter hears of it.
struct FTUEEvent {
    int tutorialNB = 0;
    int tutorialStepNB = 0;
    std::string tutorialStepName;
    bool tutorialEnd = false;
    RECORD(FTUEEvent, tutorialNB, tutorialStepNB, tutorialStepName, tutorialEnd)
};

/// Hears of each step of the tutorial scene and writes it to the debug log. One to a scene: a second one removes
/// itself.
class TutorialFTUEManager : public Component {
    COMPONENT(TutorialFTUEManager, Component)

public:
    static constexpr int FrameRate = 60;

    /// Empty in a scene without one.
    static Ref<TutorialFTUEManager> Instance() { return instance; }

    void SendFTUEEvent(int tutorialNB, int tutorialStepNB, const std::string& tutorialStepName, bool tutorialEnd);

private:
    void OnWake() override;

    inline static Ref<TutorialFTUEManager> instance;
};
