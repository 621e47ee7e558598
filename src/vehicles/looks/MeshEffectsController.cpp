/*
 * Shows an effect by adding a material to the body's list and playing particles, and ends it by
 * undoing both. The body has to be named through SetMeshShape first; until then the material is
 * skipped and only the particles respond. Rage and perfect launch share SetEffect and differ just
 * in the particles and material they pass.
 */
#include "vehicles/looks/MeshEffectsController.h"

#include "engine/base/Lists.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/physics/CarController.h"

REFLECT(MeshEffectsController, FIELDS(rageEffects, perfectEffects, rageMaterial, perfectMaterial))

// A car that keeps its template's body is never given a skin.
void MeshEffectsController::OnStart()
{
    // A body already named through SetMeshShape is kept.
    if (const Ref<CarController> car = GetComponentInParent<CarController>(); car && car->BaseView && !_MeshRenderer)
        SetMeshShape(car->BaseView);
}

void MeshEffectsController::OnFrame()
{
    if (Input::DebugKeyPressed(Key::Space))
        SetRageEffect(true);
}

void MeshEffectsController::SetMeshShape(Ref<MeshRenderer> renderer)
{
    _MeshRenderer = renderer;
    // The bounds are in the mesh's own units, so a length of 2 on an object scaled by 1.5 gives 3.
    const Vec3 size = renderer->LocalBounds().Size() * renderer->GetObject()->LocalScale();
    for (const Effects* effects : {&rageEffects, &perfectEffects})
        for (const Ref<ParticleSystem>& effect : *effects)
            effect->shapeScale = size;
}

void MeshEffectsController::SetEffect(const Effects& effects, const std::shared_ptr<Material>& material, bool active)
{
    if (_MeshRenderer) {
        const Materials worn = _MeshRenderer->Materials();
        _MeshRenderer->SetMaterials(active ? AddEffectMaterial(worn, material) : RemoveEffectMaterial(worn, material));
    }
    if (effects.empty())
        return;
    // Only the first system is told to play or stop, although SetMeshShape sizes every one in the
    // list.
    if (active)
        effects.front()->Play();
    else
        effects.front()->Stop();
}

MeshEffectsController::Materials
MeshEffectsController::AddEffectMaterial(Materials materials, const std::shared_ptr<Material>& effectMaterial)
{
    if (!Lists::Contains(materials, effectMaterial))
        materials.push_back(effectMaterial);
    return materials;
}

MeshEffectsController::Materials
MeshEffectsController::RemoveEffectMaterial(Materials materials, const std::shared_ptr<Material>& effectMaterial)
{
    // Takes out every occurrence, and does nothing if the material is not worn.
    std::erase(materials, effectMaterial);
    return materials;
}
