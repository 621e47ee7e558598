/*
 * Shows a set of stars and starts their tweens while the component is enabled, and hides them when
 * it is disabled. Separately it runs a timer of about a second that ends in a callback.
 */
#include "vehicles/effects/ProgressFillFX.h"

#include "core/util/SetActiveIfBound.h"
#include "engine/tween/TweenAnimation.h"

REFLECT(ProgressFillFX, FIELDS(starFX), HANDLERS(Close))

namespace {

Routine WaitForStars(Action completed)
{
    co_await NextFrame();
    co_await Seconds(1);
    if (completed)
        completed();
}

} // namespace

void ProgressFillFX::MakeParticle(Action completed)
{
    corotine.Stop();
    corotine = StartRoutine(WaitForStars(std::move(completed)));
}

void ProgressFillFX::OnEnable()
{
    for (const Ref<Object>& star : starFX) {
        star->SetActive(true);
        // A star without a tween is still shown.
        if (const Ref<TweenAnimation> animation = star->GetComponent<TweenAnimation>())
            animation->Play();
    }
}

void ProgressFillFX::OnDisable()
{
    for (const Ref<Object>& star : starFX)
        SetActiveIfBound(star, false);
}
