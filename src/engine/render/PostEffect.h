#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// On a camera: draws its picture through a full-screen pass, with the environment's PostProfile. The material's
/// "_Speed" (0..1 and beyond) streaks the edges and "_Blur" (0..1) blurs it all. What is off costs nothing.
class PostEffect : public Component {
    COMPONENT(PostEffect, Component)
public:
    /// Its own copy of the authored material, or of "Materials/Post".
    Material& GetMaterial();
    void SetMaterial(std::shared_ptr<Material> value);

private:
    std::shared_ptr<Material> material;
    std::shared_ptr<Material> ownCopy;
};
