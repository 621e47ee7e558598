/*
 * Places the object once, on waking: a 4:3 portrait screen (1.33) is moved, a 16:9 one (1.78) is
 * not.
 */
#include "race_ui/league/ShortScreenPlacement.h"

#include "engine/render/Display.h"
#include "engine/ui/RectLayout.h"

REFLECT(ShortScreenPlacement, FIELDS(at), OPTIONAL(belowRatio))

void ShortScreenPlacement::OnWake()
{
    if (Display::HeightOverWidth() < belowRatio)
        RectOf(GetObject())->SetAnchoredPosition(at);
}
