#pragma once

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    /// To and fro, ending at the far end after an odd number of legs and at the start after an even one.
    Flash, InFlash, OutFlash, InOutFlash
};
// clang-format on

/// `t` is 0..1. Only the flash eases read `flashLegs`.
float Eased(Ease ease, float t, int flashLegs = 1);
