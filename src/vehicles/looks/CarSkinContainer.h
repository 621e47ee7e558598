#pragma once

#include "engine/scene/Component.h"

struct SkinObject {
    Ref<Object> skinObject;
    /// Whether the skin shows it.
    bool toggle = false;
    RECORD(SkinObject, skinObject, toggle)
};

struct SkinTemplate {
    std::string skinId;
    std::vector<SkinObject> skinObjects;
    RECORD(SkinTemplate, skinId, skinObjects)
};

/// Shows and hides the parts of a car's body that belong to one skin.
class CarSkinContainer : public Component {
    COMPONENT(CarSkinContainer, Component)

public:
    std::vector<SkinTemplate> skinTemplates;

    /// Parts that only other skins list stay as they are.
    void SetSkinTemplate(std::string_view skinId);
};
