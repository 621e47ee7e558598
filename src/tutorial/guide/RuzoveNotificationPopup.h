#pragma once

#include "data/content/Speeches.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Pointer.h"

class SpechLabel;

/// One notice of the guide: its lines appear one by one, the newest on top, while the game stands still, and a tap
/// after the last one ends it. It sets the time scale back to 1, whatever it was before.
class RuzoveNotificationPopup : public Component, public PointerClickHandler {
    COMPONENT(RuzoveNotificationPopup, Component)

public:
    /// The table in which the guide's own lines are looked up; the player's lines are shown as they are stored.
    static constexpr char TextTable[] = "RuzoveNotifications";
    /// Real seconds after the last line before a tap is taken.
    static constexpr float TapDelay = 0.4f;

    void SetSpeechPopup(std::vector<SpechData> lines) { spechDatas = std::move(lines); }
    void OnPointerClick(const PointerEvent& event) override;

    Prefab<SpechLabel> spechLabelLeftPrefab;
    Prefab<SpechLabel> spechLabelRightPrefab;
    Ref<Object> speechsParent;
    std::vector<SpechData> spechDatas;
    Event<Ref<RuzoveNotificationPopup>> OnCompleted;
    Ref<Object> tapToContiune;
    bool canPass = false;
    bool clicked = false;

private:
    void OnEnable() override;
    Routine PlaySpeech();

    RoutineHandle speechCoroutine;
};
