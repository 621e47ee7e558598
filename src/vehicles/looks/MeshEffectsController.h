#pragma once

#include "engine/scene/Component.h"

class Material;
class MeshRenderer;
class ParticleSystem;

/// The glow and the particles on a car's body during rage and after a perfect launch.
class MeshEffectsController : public Component {
    COMPONENT(MeshEffectsController, Component)

public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    /// At the end, unless it is there already.
    static Materials AddEffectMaterial(Materials materials, const std::shared_ptr<Material>& effectMaterial);
    static Materials RemoveEffectMaterial(Materials materials, const std::shared_ptr<Material>& effectMaterial);

    /// Fits the effects to a new body.
    void SetMeshShape(Ref<MeshRenderer> renderer);
    void SetRageEffect(bool active) { SetEffect(rageEffects, rageMaterial, active); }
    void SetPerfectEffect(bool active) { SetEffect(perfectEffects, perfectMaterial, active); }

private:
    using Effects = std::vector<Ref<ParticleSystem>>;

    void OnStart() override;
    void OnFrame() override;
    void SetEffect(const Effects& effects, const std::shared_ptr<Material>& material, bool active);

    Effects rageEffects;
    Effects perfectEffects;
    std::shared_ptr<Material> rageMaterial;
    std::shared_ptr<Material> perfectMaterial;

    Ref<MeshRenderer> _MeshRenderer;
};
