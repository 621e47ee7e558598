#pragma once

#include "data/content/Speeches.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class SpechLabel;

/// Plays a list of speech lines as a growing column of bubbles, in real time, and then waits for a tap or completes by
/// itself. Shown again, it plays its lines from the first.
class SpechPopup : public Component {
    COMPONENT(SpechPopup, Component)

public:
    static constexpr const char* TextTable = "RuzoveInfoSpeeches";
    /// A line stays for this share of its `timeToWait`.
    static constexpr float WaitShare = 0.5f;
    static constexpr float EndPause = 0.2f;

    void SetSpechPopup(std::vector<SpechData> lines) { spechDatas = std::move(lines); }
    /// The tap: once the hint is up, completes the speech.
    void OnPressed();

    Event<> OnSpechCompleted;

    Prefab<SpechLabel> spechLabelLeft;
    Prefab<SpechLabel> spechLabelRight;
    Ref<Object> spechParent;
    std::vector<SpechData> spechDatas;
    std::vector<Ref<SpechLabel>> allSpechLabels;
    bool pass = false;
    bool noNeedTapToContinueText = false;
    Ref<Object> tapToContinueParent;
    Ref<Object> tapToContinue;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Play();

    RoutineHandle spechCoroutine;
};
