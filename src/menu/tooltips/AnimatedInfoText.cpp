/*
 * Starts an endless yoyo tween from the current height on enabling, and kills it on destruction
 * because it never finishes by itself.
 */
#include "menu/tooltips/AnimatedInfoText.h"

#include "engine/tween/Tween.h"

REFLECT(AnimatedInfoText, OPTIONAL(distance))

namespace {

constexpr float RiseSeconds = 0.3f;

} // namespace

void AnimatedInfoText::OnEnable()
{
    Tween::MoveY(GetObject(), Position().y + distance, RiseSeconds).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void AnimatedInfoText::OnDestroy()
{
    Tween::KillOn(GetObject());
}
