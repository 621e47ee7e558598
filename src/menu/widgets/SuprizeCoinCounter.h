#pragma once

#include "engine/scene/Component.h"

class Label;

/// Shows a span of time in three labels. Whole days are left out.
class SuprizeCoinCounter : public Component {
    COMPONENT(SuprizeCoinCounter, Component)

public:
    void FormatToSecond(int totalSecond);

private:
    Ref<Label> hour;
    Ref<Label> minute;
    Ref<Label> second;
};
