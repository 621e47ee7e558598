/*
 * Turns a spawned car model into a display piece. MakeStill switches off what would move or run
 * and leaves the drawing parts on, while Dress swaps the body under the skin parent and then
 * paints it. Dress returns as soon as a piece it needs is absent, and the steps done by then stay
 * in place.
 */
#include "garage/showroom/ShowroomCarLooks.h"

#include "core/profile/PlayerCarData.h"
#include "data/cars/CarPreset.h"
#include "engine/base/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "vehicles/looks/CarSkinContainer.h"

namespace ShowroomCarLooks {

void MakeStill(Object& model)
{
    if (const auto body = model.GetComponent<Rigidbody>())
        body->SetKinematic(true);
    for (const Ref<Component>& part : model.GetComponentsInChildren<Component>(Hidden::Include))
        if (!part.As<Drawable>())
            part->SetEnabled(false);
}

void Dress(Object& model, const CarPreset& preset, const CarSkin& skin, const PlayerCarData& record)
{
    const Ref<Object> skinParent = model.FindDescendant("CarSkinParent");
    if (!skinParent || !preset.carPrefab)
        return;
    for (const Ref<Object>& old : skinParent->Children()) {
        // Hidden before it is destroyed, so that the old body cannot show together with the new
        // one.
        old->SetActive(false);
        Destroy(old);
    }
    const Ref<Object> body = Instantiate(preset.carPrefab, skinParent);
    body->SetLocalPosition({});
    if (const Ref<CarSkinContainer> parts = body->GetComponent<CarSkinContainer>())
        parts->SetSkinTemplate(skin.skinId);
    const Ref<MeshRenderer> view = body->GetComponent<MeshRenderer>();
    if (!view)
        return;
    if (skin.skin)
        view->SetMaterial(skin.skin);
    if (!skin.isColorable || preset.carColors.empty())
        return;
    // Text that is no number counts as 0, and a negative number becomes a huge size_t. With four
    // colours "2" picks entry 2, while "7" and "-1" both fall back to entry 0.
    const size_t index = size_t(Text::ParseInt(record.currentColorId).value_or(0));
    const ColorPresetCar& paint = *preset.carColors.at(index < preset.carColors.size() ? index : 0).colorPreset;
    // A picker colour that cannot be parsed leaves this empty, and the preset's paint is used
    // instead. The reflectivity comes from the preset either way.
    const std::optional<Color> custom =
        record.IsColorPicker() ? Color::FromHtml("#" + record.colorPicker) : std::nullopt;
    view->OwnMaterial()->SetColor("_MainColor", custom.value_or(paint.color));
    view->OwnMaterial()->SetFloat("_ReflectionIntensity", paint.cubeReflectivity);
}

} // namespace ShowroomCarLooks
