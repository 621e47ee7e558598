/*
 * Restarts an endless linear fill from empty on each enable and kills it on disable, so fills
 * never pile up.
 */
#include "rewards/visual/CircleAnim.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

REFLECT(CircleAnim)

void CircleAnim::OnEnable()
{
    circle = GetComponent<Image>();
    if (!circle)
        return;
    circle->SetFillAmount(0);
    Tween::Fill(circle, 1, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

void CircleAnim::OnDisable()
{
    if (circle)
        Tween::Kill(circle);
}
