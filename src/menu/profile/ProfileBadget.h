#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class Image;
class InputField;
class Label;

/// The profile panel that the menu's profile badge opens: the player's flag, name, trophy level and race figures,
/// with renaming, the flag chooser and the account deletion's confirmation. A press on the panel outside its controls
/// closes it.
class ProfileBadget : public Component, public PointerClickHandler {
    COMPONENT(ProfileBadget, Component)

public:
    static constexpr int ShortestName = 3;
    static constexpr int LongestName = 8;
    static constexpr float NameWarningSeconds = 3;

    /// A name of 3 to 8 characters is taken unless it holds a blank or a line break, which shows the warning instead.
    /// Other lengths are let go without a word.
    void OnPlayerNameChange(std::string playerName);
    void HandleChangedFlag();
    void OnPressedChangeFlag();
    void OnPressedDeleteAccount();
    /// Deleting an account is not offered yet: the confirmation only closes.
    void OnPressedSureDeleteAccount();
    void OnPointerClick(const PointerEvent& event) override;

    /// A press on the panel leaves it open.
    bool closeCancel = false;
    /// Keeps the delete-account button hidden while the panel is open; cleared when it closes.
    bool closeDeleteAccount = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowName();

    Ref<Image> flag;
    Ref<InputField> nameText;
    Ref<Label> level;
    Ref<Label> _1stText;
    Ref<Label> _2ndText;
    Ref<Label> _3rdText;
    Ref<Label> _earnedCoin;
    Ref<Label> _spentCoin;
    Ref<Label> _raceCount;
    Ref<Label> winningRatio;
    Ref<Object> nameWarningText;
    Ref<Object> ChangeFlagPopup;
    Ref<Object> areYouSureDeleteYourAccount;
    Ref<Object> deleteAccountButton;
    RoutineHandle warning;
};
