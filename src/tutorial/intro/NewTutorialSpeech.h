#pragma once

#include "engine/scene/Component.h"
#include "tutorial/intro/TutorialFTUEManager.h"

class Image;
class Label;

/// A speech box of the guide in the scripted first race: it grows in, her picture and then the bubble fade in, the
/// bubble swings into place and the line appears. The name that the player chose is added to the line in colour.
class NewTutorialSpeech : public Component {
    COMPONENT(NewTutorialSpeech, Component)

public:
    /// Real seconds between the name's arrival and its showing.
    static constexpr float NameChangeDuration = 0.2f;
    static constexpr const char* NameColor = "#20E5E5";
    static constexpr float CloseTime = 0.2f;

    /// The name, masked where it holds a listed word, is added when `enabled` is set.
    void SetPlayerName(bool enabled, const std::string& name);
    void CloseDialog();

    Ref<Image> bossImage;
    Ref<Label> speech;
    /// The bubble, whose image fades in.
    Ref<Object> dialogContainer;
    Ref<Object> bossBgContainer;
    Ref<Object> bossSpeechContainer;
    /// The box stands on the right, its bubble mirrored.
    bool rightPos = false;
    /// The box closes by itself after `disappearTime`.
    bool disappear = false;
    float disappearTime = 2;
    float animWaitTime = 0.25f;
    std::string playerName;
    bool hasPlayerName = false;
    /// Degrees.
    Vec3 rotatePos;
    float nameChangeElapsed = 0;
    FTUEEvent EventProperties;

private:
    void OnEnable() override;
    void OnFrame() override;
    Routine Animate();
};
