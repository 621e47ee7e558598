/*
 * Turns the object towards its target, if set, every late frame.
 */
#include "menu/hub/LooktAtToTarget.h"

REFLECT(LooktAtToTarget, FIELDS(target))

void LooktAtToTarget::OnLateFrame()
{
    if (target)
        GetObject()->LookAt(target->Position());
}
