#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class BasicSliderSliced;
class Label;

/// One condition of a closed league: the first places needed in another league, with how many the player has.
class LeagueMissionInfoTab : public Component {
    COMPONENT(LeagueMissionInfoTab, Component)

public:
    Event<Ref<LeagueMissionInfoTab>> OnPressed;

    void SetLeagueMissionInfoTab(const std::string& targetText, int target, int completed);
    void HandlePressed();

    Ref<Label> infoTExt;
    Ref<BasicSliderSliced> slider;
    Ref<Object> checkImage;
};
