#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class SpechLabel;

/// The guide's word on the player's run, in a bubble with her face, on the result screen.
class EndGameResultRuzoveNotification : public Component {
    COMPONENT(EndGameResultRuzoveNotification, Component)

public:
    void SetRuzoveNotification(const std::string& text);
    /// The bubble animates by itself as it appears.
    void AnimateSpeech() {}
    /// Moves the bubble to `subPoint`.
    void GoSubPoint();

    Prefab<SpechLabel> speechLabelPrefab;
    Ref<Object> subPoint;
    Ref<SpechLabel> currentSpeechLabel;
};
