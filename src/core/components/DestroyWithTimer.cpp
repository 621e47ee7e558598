/*
 * Adds up frame time since the last enabling and destroys the object in the first frame that takes
 * the sum past Lifetime.
 */
#include "core/components/DestroyWithTimer.h"

REFLECT(DestroyWithTimer, FIELDS(Lifetime, UnscaledTime))

void DestroyWithTimer::OnFrame()
{
    _elapsed += UnscaledTime ? Time::RealDelta() : Time::Delta();
    if (_elapsed > Lifetime)
        Destroy(GetObject());
}
