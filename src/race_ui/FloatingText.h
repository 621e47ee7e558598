#pragma once

#include "engine/base/Ref.h"

#include <string_view>

class Label;

/// How a text rises and fades; distances are canvas units and times seconds.
struct FloatingText {
    float rise = 100;
    float riseTime = 0.8f;
    float fadeDelay = 0.4f;
    float fadeTime = 0.7f;
    float lastAlpha = 0;

    /// Floats a copy of `model` from where that stands. The copy removes itself.
    Ref<Label> Show(Ref<Label> model, std::string_view text) const;
};
