#pragma once

#include "engine/scene/Component.h"

class Image;
class Sprite;

/// One flag tile. A flag is known by the name of its picture, a country code.
class FlagButton : public Component {
    COMPONENT(FlagButton, Component)

public:
    Event<Ref<FlagButton>> OnPressedFlagButton;

    void SetFlagButton(std::shared_ptr<Sprite> sprite);
    /// The country code that the tile shows; empty without a picture.
    std::string FlagName() const;
    void SetAsSelected();
    void SetAsDeseleted();
    void OnPressed();

    Ref<Image> background;
    Ref<Image> flagImage;
};
