/*
 * Covers a car and plays its reveal, with a model's ears folded to 75 degrees under the cover and
 * sprung back afterwards.
 */
#include "garage/LockedCarVisualManager.h"

#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"

// The ears may stay unbound only where IsGeisha is off; with it on, both methods use them
// unchecked.
REFLECT(LockedCarVisualManager, FIELDS(LockVisual, LockAnimator, IsGeisha), OPTIONAL(GeishaEars))

void LockedCarVisualManager::ShowLockVisual()
{
    LockVisual->SetActive(true);
    if (IsGeisha)
        GeishaEars->SetLocalEulerAngles({75, 0, 0});
}

void LockedCarVisualManager::RevealCar()
{
    LockVisual->SetActive(true);
    LockAnimator->SetTrigger("Reveal");
    if (IsGeisha)
        Tween::LocalRotate(GeishaEars, {}, 0.5f).SetEase(Ease::OutBounce).SetDelay(0.5f);
}
