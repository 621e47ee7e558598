#pragma once

#include "engine/scene/Calls.h"
#include "engine/tween/Tween.h"

/// A tween of its own object, authored in markup.
///
///     <TweenAnimation kind="Scale" value="0" from="true" duration="0.3" ease="OutBack"/>
///     <TweenAnimation kind="Rotate" value="0 0 -360" duration="8" ease="Linear" loops="-1"/>
class TweenAnimation : public Component {
    COMPONENT(TweenAnimation, Component)

public:
    /// Move and Rotate go by `value`, Scale and Fade to it. Fade changes the object's group, or else its graphic.
    enum class Kind {
        Scale,
        Move,
        Rotate,
        Fade,
        PunchScale,
        PunchPosition,
        PunchRotation,
        ShakePosition,
        ShakeRotation
    };

    /// From the beginning, also when it has played before.
    void Play();
    void Complete() { tween.Complete(); }
    /// Leaves the object as it was authored.
    void Stop();
    bool IsPlaying() const { return tween.IsActive(); }
    /// The running tween; empty when there is none.
    const Tween& Current() const { return tween; }

    Kind kind = Kind::Scale;
    Vec3 value{1};
    /// Runs from `value` to the object's own state.
    bool from = false;
    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    /// Plays whenever it is enabled.
    bool autoPlay = true;
    Calls onComplete;
    Event<> OnCompleted;

private:
    void OnEnable() override;
    void OnDisable() override;
    Tween Make();
    /// What puts back the property that this kind changes.
    Action Remember() const;

    Tween tween;
    Action restore;
};
