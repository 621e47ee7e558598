#pragma once

#include "engine/scene/Component.h"

class Image;
class InputField;
class Label;
class NewTutorialSpeech;

/// The name box of the scripted first race: the player's flag and a field with the name the game made up, which the
/// player may keep or change (3 to 8 characters, without blanks or line breaks).
class TutorialNamePopup : public Component {
    COMPONENT(TutorialNamePopup, Component)

public:
    static constexpr int ShortestName = 3;
    static constexpr int LongestName = 8;
    static constexpr float WarningFadeIn = 0.5f;
    static constexpr float WarningShown = 2;
    static constexpr float WarningFadeOut = 0.25f;

    /// Whether a name of the right length holds no blank and no line break; empty for a name of another length, which
    /// leaves the last answer standing.
    static std::optional<bool> CheckName(const std::string& name);

    void ConfirmName();

    Ref<Image> flag;
    Ref<InputField> nameText;
    Ref<Label> nameWarningText;
    /// The plate over the player's car.
    Ref<Label> namePlate;
    /// The guide's speech that greets the player by the new name.
    Ref<NewTutorialSpeech> SpeechBox1;
    bool _IsValidName = false;

private:
    void OnEnable() override;
};
