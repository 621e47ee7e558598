#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

/// The pause panel of a league race.
class GameMainMenu : public Component {
    COMPONENT(GameMainMenu, Component)

public:
    void OnPressedContiuneButton();
    void OnPressedQuitButton();

    Ref<Image> flagImage;
    Ref<Label> playerNameText;

private:
    /// The player's own name and flag, so that the panel never shows the authored ones.
    void OnEnable() override;
};
