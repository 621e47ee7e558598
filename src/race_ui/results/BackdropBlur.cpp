/*
 * Keeps one count of shown panels across all instances and holds the race blurred while it is
 * above zero.
 */
#include "race_ui/results/BackdropBlur.h"

#include "vehicles/lighting/MobilePostTelressor.h"

REFLECT(BackdropBlur)

void BackdropBlur::Count(int change)
{
    static int shownPanels = 0;
    shownPanels += change;
    if (const auto post = MobilePostTelressor::Instance())
        post->ToggleBlur(shownPanels > 0);
}
