/*
 * Dresses a car: replaces its body object, paints it and hands the new renderer to the components
 * that work on it. SetCarSkin sets the order: old body out, new body in with its material, then
 * the paint, and last the transparency maker's Init. The player's variant parses the stored colour
 * before that and may switch off a collider after it. SetColor is a separate path through the mask
 * meshes, whose cached list is emptied with each new body.
 */
#include "core/profile/PlayerCarData.h"
#include "data/cars/CarPreset.h"
#include "engine/base/Text.h"
#include "engine/render/MeshRenderer.h"
#include "race/setup/Racer.h"
#include "vehicles/driving/CarTransparentMaker.h"
#include "vehicles/looks/CarSkinContainer.h"
#include "vehicles/looks/MeshEffectsController.h"
#include "vehicles/looks/SetColorForMaskMaterial.h"
#include "vehicles/physics/CarController.h"

namespace {

/// A stored index may be out of date; then the car gets its first colour.
const ColorPresetCar& PaintAt(const CarPreset& preset, int index)
{
    // The cast turns a negative index into a huge one, so -1 falls back to 0 just as an index past
    // the end does. The preset must have at least one colour.
    return *preset.carColors.at(size_t(index) < preset.carColors.size() ? size_t(index) : 0).colorPreset;
}

void Paint(MeshRenderer& body, Color color, float reflection)
{
    body.OwnMaterial()->SetColor("_MainColor", color);
    body.OwnMaterial()->SetFloat("_ReflectionIntensity", reflection);
}

} // namespace

void CarController::ReplaceBody(const CarSkin& carSkin, const CarPreset& carPreset)
{
    for (const Ref<Object>& old : CarSkinParent->Children()) {
        old->SetActive(false);
        Destroy(old);
    }
    const Ref<Object> fresh = Instantiate(carPreset.carPrefab, CarSkinParent);
    fresh->SetLocalPosition({});
    fresh->SetAsFirstSibling();
    BaseView = fresh->GetComponent<MeshRenderer>();
    BaseView->SetMaterial(carSkin.skin);
    if (const Ref<CarSkinContainer> parts = fresh->GetComponent<CarSkinContainer>())
        parts->SetSkinTemplate(carSkin.skinId);
    // Hidden objects are searched too, so effects that are switched off still learn the new body's
    // shape.
    if (const auto effects = GetComponentInChildren<MeshEffectsController>(Hidden::Include))
        effects->SetMeshShape(BaseView);
    // The cached meshes belonged to the old body. Emptied, the list is gathered afresh at the next
    // SetColor.
    colorMeshes.clear();
}

void CarController::SetCarSkin(const CarSkin& carSkin, const CarPreset& carPreset, const RacerCarSkinSettings& settings,
                               const std::optional<std::string>& targetColorHexCode)
{
    ReplaceBody(carSkin, carPreset);
    // Other skins keep the material that ReplaceBody gave them, whatever colour was asked for.
    if (carSkin.isColorable) {
        const ColorPresetCar& paint = PaintAt(carPreset, settings.colorId);
        // The code comes without its leading sign: FF0000 is parsed as #FF0000. One that cannot be
        // parsed is logged, and the preset's paint is used instead.
        const std::optional<Color> custom =
            targetColorHexCode ? Color::FromHtml("#" + *targetColorHexCode) : std::nullopt;
        if (targetColorHexCode && !custom)
            Log::Error("Bug");
        Paint(*BaseView, custom.value_or(paint.color), paint.cubeReflectivity);
    }
    SetBaseView();
}

void CarController::SetCarSkinPlayerCarData(const CarSkin& carSkin, const CarPreset& carPreset,
                                            const PlayerCarData& playerCarData, bool isMenuScene)
{
    // A stored id that is not a number counts as 0, the first colour.
    SetCarSkin(carSkin, carPreset, {carSkin.skinId, Text::ParseInt(playerCarData.currentColorId).value_or(0)});
    if (const Ref<Collider> collider = BaseView->GetComponent<Collider>(); collider && isMenuScene)
        collider->SetEnabled(false);
}

void CarController::SetBaseView()
{
    if (const auto ghost = GetComponent<::CarTransparentMaker>())
        ghost->Init();
    else
        Log::Warning("No Car Transparent maker");
}

void CarController::SetColor(const CarColorPreset& color)
{
    for (const Ref<SetColorForMaskMaterial>& mesh : SetColorMeshes())
        mesh->SetColor(color);
}

const std::vector<Ref<SetColorForMaskMaterial>>& CarController::SetColorMeshes()
{
    // Empty also stands for not yet searched, so a car without such meshes searches again on each
    // call.
    if (colorMeshes.empty())
        colorMeshes = GetComponentsInChildren<SetColorForMaskMaterial>();
    return colorMeshes;
}
