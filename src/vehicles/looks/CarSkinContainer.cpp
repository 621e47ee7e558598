/*
 * Applies the toggles of each template whose id matches; an id that no template has changes
 * nothing.
 */
#include "vehicles/looks/CarSkinContainer.h"

REFLECT(CarSkinContainer, FIELDS(skinTemplates))

void CarSkinContainer::SetSkinTemplate(std::string_view skinId)
{
    for (const SkinTemplate& skin : skinTemplates)
        if (skin.skinId == skinId)
            for (const SkinObject& part : skin.skinObjects)
                part.skinObject->SetActive(part.toggle);
}
