/*
 * Takes a copy of each renderer's material list, replaces the slots whose name matches an old
 * material, and sets the whole list back.
 */
#include "vehicles/looks/MassMaterialChanger.h"

#include "engine/render/MeshRenderer.h"

REFLECT(MassMaterialChanger, FIELDS(_MeshRenderers, _RefMaterials), HANDLERS(ChangeMaterials))

void MassMaterialChanger::ChangeMaterials()
{
    for (const Ref<MeshRenderer>& renderer : _MeshRenderers) {
        MeshRenderer::MaterialList materials = renderer->Materials();
        for (std::shared_ptr<Material>& slot : materials) {
            // Names are compared, not pointers, so a different instance with the same asset name
            // matches too. The first matching pair wins, and its new material is not looked up in
            // turn.
            const auto pair = std::ranges::find(_RefMaterials, slot->AssetName(), [](const ReferenceMaterials& swap) {
                return swap.oldMat->AssetName();
            });
            if (pair != _RefMaterials.end()) {
                slot = pair->newMat;
                Log::Debug("im inside");
            }
        }
        renderer->SetMaterials(std::move(materials));
    }
}
