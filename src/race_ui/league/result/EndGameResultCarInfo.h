#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
struct Racer;

/// The car of one racer on the result screen: its picture, name and level.
class EndGameResultCarInfo : public Component {
    COMPONENT(EndGameResultCarInfo, Component)

public:
    void SetCarInfo(const Racer& racer, const std::string& racerName);

    Ref<Image> carImage;
    Ref<Label> carText1;
    Ref<Label> racerNameText;
};
