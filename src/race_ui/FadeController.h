#pragma once

#include "engine/scene/Component.h"

class Image;

/// The full-screen fade that hides a change of scenery.
class FadeController : public Component {
    COMPONENT(FadeController, Component)

public:
    /// Made at first use.
    static Ref<FadeController> Instance();

    /// Covers the screen up to the opacity `fadeAmount`, runs `onCompleted` and clears again.
    void StartFade(Action onCompleted, float fadeTime, float fadeAmount);

private:
    Routine Fade(Action onCompleted, float fadeTime, float fadeAmount);

    Ref<Image> fadeImage;
    Color initialColor;
    Ref<Object> canvas;
    int runningFades = 0;
};
