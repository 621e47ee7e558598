#pragma once

#include "engine/scene/Component.h"

class Animator;
class AudioClip;
class AudioSource;

/// The 3-2-1 before a frozen race goes on. It runs in real time.
class CountdownPanel : public Component {
    COMPONENT(CountdownPanel, Component)

public:
    void StartCounter(Action action);
    void DestroyItself(float seconds) { Destroy(GetObject(), seconds); }

    // Called by the animation.
    void PlaySound();
    void EndCountdown();

private:
    Ref<Animator> CountdownAnimator;
    Ref<AudioSource> Source;
    std::shared_ptr<AudioClip> CountdownClip;
    std::shared_ptr<AudioClip> CountdownEndClip;
    Action completed;
};
