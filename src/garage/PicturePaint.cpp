/*
 * Gives an interface image the main colour of a sprite paint, and nothing else of it.
 */
#include "garage/PicturePaint.h"

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"

std::shared_ptr<Material> InterfacePaint(const std::shared_ptr<Material>& spritePaint)
{
    constexpr std::string_view Paint = "_MainColor";
    if (!spritePaint || !spritePaint->Has(Paint))
        return nullptr;
    // The colour goes on a copy, so the loaded material keeps its own.
    auto material = Assets::Load<Material>("Materials/Image")->Copy();
    material->SetColor(Paint, spritePaint->GetColor(Paint));
    return material;
}
