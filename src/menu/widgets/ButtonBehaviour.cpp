/*
 * Gives buttons a scale animation and sends their clicks to the analytics. One component shrinks
 * its object while it is held and restores it on release, and the other plays a single pulse when
 * its handler is called.
 */
#include "menu/widgets/ButtonBehaviour.h"

#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "vehicles/sound/HapticsManager.h"

REFLECT(ButtonBehaviour, FIELDS(scaleFactor, IgnoreTweenAnimation, clickEventName, clickEventType))
REFLECT(ButtonBehaviourNew, FIELDS(scaleValue), HANDLERS(OnPressedButton))

namespace {

constexpr float ScaleSeconds = 0.1f;

} // namespace

void ButtonBehaviour::OnStart()
{
    // Both press and release scale from this stored value, so quick taps cannot add up to a
    // lasting change of size.
    initialScale = GetObject()->LocalScale();
    anim = GetComponent<Animator>();
}

void ButtonBehaviour::OnPointerDown(const PointerEvent&)
{
    if (anim)
        anim->SetEnabled(false);
    if (IgnoreTweenAnimation)
        return;
    ScaleTo(scaleFactor);
    HapticsManager::TriggerHaptics(HapticsManager::LightFeedback);
}

void ButtonBehaviour::OnPointerUp(const PointerEvent&)
{
    if (IgnoreTweenAnimation)
        return;
    ScaleTo(1);
    if (anim)
        anim->SetEnabled(true);
}

void ButtonBehaviour::OnPointerClick(const PointerEvent&)
{
    AnalyticController::Instance()->SendButtonClickEvent(clickEventName, clickEventType);
}

void ButtonBehaviour::ScaleTo(float factor)
{
    // A release within the shrink's 0.1 seconds would otherwise have two tweens setting the same
    // scale.
    Tween::Kill(GetObject());
    Tween::Scale(this, initialScale * factor, ScaleSeconds);
}

void ButtonBehaviourNew::OnPressedButton()
{
    // A pulse cut short would leave the button larger with every press.
    Tween::Complete(GetObject());
    Tween::Kill(GetObject());
    // Two yoyo loops go out to scaleValue and back, 0.2 seconds in all.
    Tween::Scale(this, scaleValue, ScaleSeconds).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
}
