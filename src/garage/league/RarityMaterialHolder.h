#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

class Material;

/// The garage cards' frames: Common, Rare, Epic and Legend, then the grey one of a card that cannot be had yet.
class RarityMaterialHolder : public Component {
    COMPONENT(RarityMaterialHolder, Component)

public:
    static constexpr size_t GreyIndex = 4;
    /// Null where the list has none.
    std::shared_ptr<Material> At(size_t index) const
    {
        return index < carBGMaterials.size() ? carBGMaterials[index] : nullptr;
    }

    std::vector<std::shared_ptr<Material>> carBGMaterials;
};
