/*
 * Copies the material at first use, keeping callers' changes off the shared one.
 */
#include "engine/render/PostEffect.h"

REFLECT(PostEffect, OPTIONAL(material))

Material& PostEffect::GetMaterial()
{
    if (!ownCopy)
        ownCopy = (material ? material : Assets::Load<Material>("Materials/Post"))->Copy();
    return *ownCopy;
}

void PostEffect::SetMaterial(std::shared_ptr<Material> value)
{
    material = std::move(value);
    // Makes the next GetMaterial copy the new material.
    ownCopy.reset();
}
