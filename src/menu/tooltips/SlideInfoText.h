#pragma once

#include "engine/scene/Component.h"

class Label;

/// Slides a short message in and hides it again two seconds after it has arrived.
class SlideInfoText : public Component {
    COMPONENT(SlideInfoText, Component)

public:
    /// Starts again from the beginning when a message is still showing.
    void SetAnimation(const std::string& message);
    void Close();

    Ref<Label> info;
    /// Where the message comes from and where it stops.
    Ref<Object> borPoint;
    Ref<Object> targetPosition;
};
