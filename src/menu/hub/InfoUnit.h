/*
 * Declares a row that reveals one picture and its text.
 */
#pragma once

#include "core/util/SeriazablePair.h"
#include "engine/scene/Component.h"

class Image;
class Label;
class Sprite;

/// One fact of a city's information popup.
class InfoUnit : public Component {
    COMPONENT(InfoUnit, Component)

public:
    // `delayTime` is in seconds, counted from the call.
    void SetUnit(const SeriazablePair<std::shared_ptr<Sprite>, std::string>& fact, float delayTime);

private:
    Ref<Image> icon;
    Ref<Label> infoText;
};
