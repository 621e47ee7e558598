#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class Sprite;

/// The icon and cooldown of a booster that a perk fires.
class SpecialAbilityView : public Component {
    COMPONENT(SpecialAbilityView, Component)

public:
    /// Without a time it only blinks.
    void StartCoolDown(float time);
    void SetSprites(std::shared_ptr<Sprite> sprite);
    void SliderFillAmount(float value);
    /// Shows the info line for `time` seconds.
    void SpecialAbilityViewInfoSet(const std::string& text, float time);
    void OnPressedInfoButton() { OnPressedInfo.SafeInvoke(); }

    Event<> OnPressedInfo;

private:
    Routine CoolDown(float time);

    Ref<Image> boosterImage;
    Ref<Image> coolDownFill;
    Ref<Label> coolDownText;
    Ref<Label> infoText;
    RoutineHandle coolDown;
    RoutineHandle infoTimer;
};
