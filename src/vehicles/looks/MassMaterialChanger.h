/*
 * Holds the renderers and the pairs of old and new material that one call of ChangeMaterials
 * applies to them.
 */
#pragma once

#include "engine/scene/Component.h"

class Material;
class MeshRenderer;

// Only the name of oldMat matters; newMat itself goes into the slot.
struct ReferenceMaterials {
    std::shared_ptr<Material> oldMat;
    std::shared_ptr<Material> newMat;
    RECORD(ReferenceMaterials, oldMat, newMat)
};

/// Swaps materials by name on many renderers at once.
class MassMaterialChanger : public Component {
    COMPONENT(MassMaterialChanger, Component)

public:
    // A second call swaps nothing more, unless a new material bears the name of an old one.
    void ChangeMaterials();

    std::vector<Ref<MeshRenderer>> _MeshRenderers;
    std::vector<ReferenceMaterials> _RefMaterials;
};
