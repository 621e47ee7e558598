#pragma once

#include "engine/tween/Tween.h"

/// A running tween. Whatever it changes is carried in a Vec4, so that one kind of state serves them all.
struct TweenState {
    using Getter = std::function<Vec4()>;
    using Setter = std::function<void(Vec4)>;
    /// The value at an eased progress, for a tween that does not run in a straight line.
    using Path = std::function<Vec4(Vec4 from, Vec4 to, float progress)>;

    struct Callback {
        Tween::Target owner;
        Action action;

        void operator()() const;
    };

    struct Step {
        float time;
        std::shared_ptr<TweenState> tween;
    };

    /// Adds one to the running tweens. For an empty target it gives an empty handle.
    static Tween Launch(Tween::Target target, float duration, Vec4 to = {}, Getter get = {}, Setter set = {},
                        Path path = {}, Tween::Look look = Tween::Look::Unchanged);

    bool IsLive() const { return !ended && target; }
    /// With its delay and all its loops.
    float Length() const;
    /// Shows the state at a time counted from before its delay; true once that is at or past its end.
    bool Seek(float time);
    void TakeStartValue();

    Tween::Target target;
    std::string id;
    Getter get;
    Setter set;
    Path path;
    Tween::Look look = Tween::Look::Unchanged;
    Vec4 from;
    Vec4 to;

    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    int flashLegs = 1;
    Curve curve;
    bool unscaled = false;
    bool relative = false;
    Callback onStart, onComplete;

    std::vector<Step> steps;
    float lastAppendedAt = 0;
    bool isStep = false;

    float elapsed = 0;
    int loop = 0;
    bool hasStartValue = false;
    bool started = false;
    bool reachedEnd = false;
    bool ended = false;

private:
    void Show(float share);
    void RunSteps(float time);
    void Rewind();
    void ShowStart();
};
