/*
 * Each enable schedules a delayed call that deactivates the object.
 */
#include "rewards/visual/CloseInSecond.h"

REFLECT(CloseInSecond)

void CloseInSecond::OnEnable()
{
    constexpr float ShownFor = 3;
    CallAfter(ShownFor, [this] { SetActive(false); });
}
