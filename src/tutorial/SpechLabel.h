#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class Sprite;

/// A speech bubble, with the speaker's head beside it.
class SpechLabel : public Component {
    COMPONENT(SpechLabel, Component)

public:
    /// Without a sprite there is no head.
    void SetSpechLabel(std::shared_ptr<Sprite> charcacterSprite, const std::string& spechText);

    bool isToolTipText = false;

private:
    Ref<Image> head;
    Ref<Label> text;
};
