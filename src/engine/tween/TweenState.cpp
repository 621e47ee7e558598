/*
 * Computes what a tween shows at a given time, for single values and for sequences of steps alike.
 * Seek finds the loop and the share within it, Show eases that share and either sets the value or
 * passes the time on to RunSteps, which seeks each step in turn. Callbacks may end the tween, so
 * IsLive is asked again after they run.
 */
#include "engine/tween/TweenState.h"

#include <limits>

void TweenState::Callback::operator()() const
{
    // A copy, since the callback may replace itself.
    if (action && owner)
        Guarded("tween callback", Action(action));
}

float TweenState::Length() const
{
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * float(loops);
}

void TweenState::TakeStartValue()
{
    // Taken once, even when replayed; otherwise a relative tween would add its start to the end
    // again.
    if (std::exchange(hasStartValue, true) || !get)
        return;
    from = get();
    if (relative)
        to += from;
}

bool TweenState::Seek(float time)
{
    if (time < delay || !IsLive())
        return false;
    if (!std::exchange(started, true)) {
        onStart();
        if (!IsLive())
            return false;
        TakeStartValue();
    }

    const bool atEnd = time >= Length();
    const float played = duration > 0 ? (time - delay) / duration : 0;
    // With a duration of 2 and three loops, 5 seconds after the delay gives 2.5: loop 2, halfway.
    const int currentLoop = atEnd ? loops - 1 : loops > 0 ? std::min(int(played), loops - 1) : int(played);
    if (currentLoop != loop) {
        // Finishes the loop being left, so that steps skipped by a long frame still run.
        Show(1);
        loop = currentLoop;
        if (loopType != LoopType::Yoyo)
            Rewind();
    }
    Show(atEnd || duration <= 0 ? 1 : played - float(loop));
    if (!atEnd || !IsLive())
        return false;

    // A step stays alive, since its sequence may play it again.
    ended = !isStep;
    if (!std::exchange(reachedEnd, true))
        onComplete();
    return true;
}

void TweenState::Show(float share)
{
    if (!IsLive())
        return;
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        share = 1 - share;
    float progress = curve.Keys().empty() ? Eased(ease, share, flashLegs) : curve.Evaluate(share);
    if (!set)
        return RunSteps(progress * duration);
    if (loopType == LoopType::Incremental)
        progress += float(loop);
    set(path ? path(from, to, progress) : progress == 1 ? to : from + (to - from) * progress);
}

void TweenState::RunSteps(float time)
{
    // Going backwards, the steps that now lie ahead are undone, the latest first.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        if (time < step->time + step->tween->delay)
            step->tween->ShowStart();
    for (size_t i = 0; i < steps.size() && IsLive(); ++i) {
        const auto [start, tween] = steps[i];
        const bool pastIt = time >= start + tween->Length();
        if (!pastIt)
            tween->reachedEnd = false;
        if (!tween->reachedEnd)
            tween->Seek(pastIt ? tween->Length() : time - start);
    }
}

void TweenState::Rewind()
{
    // Backwards, so that where steps share a property the earliest start value is written last.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        step->tween->ShowStart();
}

void TweenState::ShowStart()
{
    if (!std::exchange(started, false))
        return;
    reachedEnd = false;
    loop = 0;
    Rewind();
    if (set && IsLive())
        set(from);
}
