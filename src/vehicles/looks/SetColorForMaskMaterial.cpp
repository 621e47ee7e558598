/*
 * Writes colour and smoothness to the renderer's property overrides and not to its material, which
 * other renderers may share.
 */
#include "vehicles/looks/SetColorForMaskMaterial.h"

#include "data/cars/CarLooks.h"
#include "engine/render/MeshRenderer.h"

REFLECT(SetColorForMaskMaterial)

void SetColorForMaskMaterial::SetColor(const CarColorPreset& color)
{
    MaterialProperties& overrides = GetComponent<MeshRenderer>()->Overrides();
    overrides.SetColor("_Color", color.Color());
    overrides.SetFloat("_Smoothness", color.Smoothness());
}
