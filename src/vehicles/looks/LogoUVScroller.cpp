/*
 * Moves the pattern's offset on by the frame time, so its pace does not depend on the frame rate.
 */
#include "vehicles/looks/LogoUVScroller.h"

#include "engine/render/Material.h"
#include "engine/ui/Image.h"

REFLECT(LogoUVScroller, FIELDS(logoBG, scrollDirection, scrollSpeed))

void LogoUVScroller::OnFrame()
{
    scrollUv += scrollDirection * scrollSpeed * Time::Delta();
    Material& mat = *logoBG->OwnMaterial();
    // The first two components hold the tiling and are written back unchanged.
    mat.SetVector("_Tiling", {Vec2{mat.GetVector("_Tiling")}, scrollUv});
}
