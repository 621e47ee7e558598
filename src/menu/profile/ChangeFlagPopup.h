#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class FlagButton;

/// The flag chooser: a tile for every flag the game has. A choice is the player's flag at once, here and on the
/// backend.
class ChangeFlagPopup : public Component {
    COMPONENT(ChangeFlagPopup, Component)

public:
    void HandleSelectedFlagButton(Ref<FlagButton> flagButton);
    void OnPressedClose();

    Ref<FlagButton> currentSelectedFlagButton;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Object> flagsParent;
    Prefab<FlagButton> flagButtonPrefab;
};
