#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class Sprite;

/// A speech bubble, with the speaker's head beside it. Both grow in as it appears, in real time, so that bubbles
/// animate while the race stands still; the text arrives a tenth of a second in.
class SpechLabel : public Component {
    COMPONENT(SpechLabel, Component)

public:
    /// Real time before the bubble opens and takes its text.
    static constexpr float TextDelay = 0.1f;
    static constexpr float GrowTime = 0.5f;

    /// Without a sprite there is no head. The text shows as the bubble opens.
    void SetSpechLabel(std::shared_ptr<Sprite> charcacterSprite, const std::string& spechText);
    static int GetScreenWidth();
    /// A tap takes a tooltip away; other bubbles stay.
    void OnPressed();

    Ref<Image> charImage;
    Ref<Label> spech;
    /// The bubble's body; without one the text simply appears.
    Ref<Object> container;
    float charImageScale = 1;
    float containerScale = 1;
    std::string text;
    /// Set once a plain bubble shows its text.
    bool textAnimationCompleted = false;
    bool isGameTipText = false;
    bool isToolTipText = false;

private:
    void OnEnable() override;
    void Open();
};
