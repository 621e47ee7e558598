/*
 * Finds the object's rectangle on first use and keeps the reference for later calls.
 */
#include "engine/ui/Graphic.h"

REFLECT(Graphic, FIELDS(color, gradient, raycastTarget), HANDLERS(SetAlpha))

RectLayout& Graphic::Layout() const
{
    if (!layout)
        layout = RectOf(GetObject());
    return *layout;
}
