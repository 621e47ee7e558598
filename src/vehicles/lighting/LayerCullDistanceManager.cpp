/*
 * Fills the camera's whole distance table with the default first, then overwrites the layers that
 * are listed.
 */
#include "vehicles/lighting/LayerCullDistanceManager.h"

#include "engine/render/Camera.h"

REFLECT(LayerCullDistanceManager, FIELDS(DefaultDistance, LayerCullDistances))

void LayerCullDistanceManager::OnEnable()
{
    auto& distances = GetComponent<Camera>()->layerCullDistances;
    distances.fill(DefaultDistance);
    // If a layer is listed twice, the later entry wins.
    for (const LayerCullDistance& entry : LayerCullDistances)
        distances.at(size_t(entry._Layer)) = entry._CullDistance;
}
