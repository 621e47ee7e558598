/*
 * Plays one tween on its own object, chosen by kind, and can put the object back as it was. Play
 * stops the earlier run, lets Remember capture an undo, and then has Make build the tween; the
 * undo has to read the property before the new tween moves it. When the tween completes, its
 * callback drops the undo for kinds that end where they began and keeps it for the rest, so a
 * later Stop still reverts those.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/tween/Opacity.h"
#include "engine/ui/RectLayout.h"

REFLECT(TweenAnimation,
        FIELDS(kind, value, from, duration, delay, ease, loops, loopType, unscaled, autoPlay, onComplete),
        HANDLERS(Play, Complete, Stop))

void TweenAnimation::OnEnable()
{
    if (autoPlay)
        Play();
}

void TweenAnimation::OnDisable()
{
    if (autoPlay)
        Stop();
}

void TweenAnimation::Play()
{
    // Without this, a replay halfway through would remember the half-moved state as the authored
    // one.
    Stop();
    restore = Remember();
    tween = Make().SetDelay(delay).SetLoops(loops, loopType).SetUnscaled(unscaled).OnComplete(this, [this] {
        // These end as they began, so whatever moves the object later is not to be undone.
        if (from || kind >= Kind::PunchScale)
            restore = nullptr;
        onComplete.Invoke();
        OnCompleted.SafeInvoke();
    });
    // Depends on the order of Kind, with punches and shakes last. Those ease each swing themselves
    // over a linear whole, which the authored ease would distort.
    if (kind < Kind::PunchScale)
        tween.SetEase(ease);
    if (kind < Kind::PunchScale && from)
        tween.From();
}

void TweenAnimation::Stop()
{
    tween.Kill();
    // Emptied before the call, so the undo runs once and a second Stop changes nothing.
    if (const Action undo = std::exchange(restore, nullptr))
        undo();
}

Tween TweenAnimation::Make()
{
    Object& object = *GetObject();
    switch (kind) {
    case Kind::Scale: return Tween::Scale(this, value, duration);
    case Kind::Move:
        return (RectLayout::Find(object) ? Tween::AnchoredMove(this, value, duration)
                                         : Tween::LocalMove(this, value, duration))
            .SetRelative();
    case Kind::Rotate: return Tween::LocalRotate(this, value, duration, Turn::Beyond360).SetRelative();
    case Kind::Fade:
        return Tween::Float(
            this, [&object] { return OpacityOf(object); }, value.x, duration,
            [&object](float alpha) { SetOpacity(object, alpha); });
    case Kind::PunchScale: return Tween::PunchScale(this, value, duration);
    case Kind::PunchPosition: return Tween::PunchPosition(this, value, duration);
    case Kind::PunchRotation: return Tween::PunchRotation(this, value, duration);
    case Kind::ShakePosition: return Tween::ShakePosition(this, value, duration);
    case Kind::ShakeRotation: return Tween::ShakeRotation(this, value, duration);
    }
    return {};
}

Action TweenAnimation::Remember() const
{
    Object* object = GetObject();
    switch (kind) {
    case Kind::Scale:
    case Kind::PunchScale: return [object, scale = object->LocalScale()] { object->SetLocalScale(scale); };
    case Kind::Rotate:
    case Kind::PunchRotation:
    case Kind::ShakeRotation:
        return [object, rotation = object->LocalRotation()] { object->SetLocalRotation(rotation); };
    case Kind::Fade: return [object, alpha = OpacityOf(*object)] { SetOpacity(*object, alpha); };
    default:
        // The same test as in Make, so that what is saved is the property the move or shake was
        // meant for.
        if (const Ref<RectLayout> rect = RectLayout::Find(*object))
            return [rect, at = rect->AnchoredPosition()] { rect->SetAnchoredPosition(at); };
        return [object, position = object->LocalPosition()] { object->SetLocalPosition(position); };
    }
}
