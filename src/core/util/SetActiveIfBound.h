#pragma once

#include "engine/base/Ref.h"

/// Shows or hides an object or a component's object that a template may have left out.
template <class T>
void SetActiveIfBound(const Ref<T>& part, bool active)
{
    if (part)
        part->SetActive(active);
}
