#pragma once

#include "engine/base/Color.h"
#include "engine/base/Reflect.h"

class Label;

/// The outline and shadow a label is drawn with, authored once and put on a label when its text changes kind.
struct TextMaterial {
    float outline = 0;
    float shadow = 0;
    Color outlineColor{0.04f, 0.06f, 0.13f, 1};
    Color shadowColor{0.02f, 0.03f, 0.08f, 0.6f};

    void Apply(Label& label) const;

    RECORD(TextMaterial, outline, shadow, outlineColor, shadowColor)
};
