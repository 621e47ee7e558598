#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

/// One mission's line on the statistics panel, which ticks or crosses it.
class EndStatisticMissionView : public Component {
    COMPONENT(EndStatisticMissionView, Component)

public:
    Ref<Label> MissionText;
    Ref<Label> YourScoreText;
    Ref<Object> checkBox;
    Ref<Image> checkSuccess;
    Ref<Image> checkFail;
};
