/*
 * Picks one colour on waking and writes it to the renderer's overrides; an empty list leaves the
 * renderer as it is.
 */
#include "vehicles/looks/SetRandomColorForMaterial.h"

#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"

REFLECT(SetRandomColorForMaterial, FIELDS(Colors))

void SetRandomColorForMaterial::OnWake()
{
    if (Colors.empty())
        return;
    const Color picked = Colors[size_t(Random::Looks().Range(0, int(Colors.size())))];
    GetComponent<MeshRenderer>()->Overrides().SetColor("_Color", picked);
}
