#pragma once

#include "engine/scene/Component.h"

class FlagButton;
class InputField;
class Image;

/// The screen on which a new player takes a name and a flag. It accepts the proposed name at once when that is
/// valid, so it shows only for a name that needs changing.
class PlayerInfoScreen : public Component {
    COMPONENT(PlayerInfoScreen, Component)

public:
    static constexpr int LongestName = 8;

    void OnPressedProfileCreateButton();
    void OnPressedFlagButton(Ref<FlagButton> flagButton);
    void HandleSelectedFlag();
    /// Takes a name of 1 to 8 characters and opens the menu; any other flashes the input red.
    void SkipPlayScreen();
    void SavePlayerNickNameAndFlag(std::string nickName, std::string flagName);
    void SetFlags();

    /// The name proposed when the screen started.
    std::string firstName;

private:
    void OnStart() override;
    Routine FlashInput();
    void ShowChosenFlag();

    Ref<InputField> playerNickNameInput;
    Ref<Object> profileCreateButton;
    Ref<FlagButton> flagButton;
    Ref<Object> ChangeFlagPopup;
};
