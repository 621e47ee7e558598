/*
 * Applies a lighting profile to the whole scene: camera background, sky, fog, post-processing,
 * directional lights and car lights. The lookup by time and the random pick both end in the
 * overload that takes a profile, which does the work and remembers the profile as current. That
 * overload reads the profile at once, so it must not be given an empty pointer.
 */
#include "vehicles/lighting/LightingManager.h"

#include "core/util/Collections.h"
#include "engine/render/Camera.h"
#include "race/flow/GameController.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/lighting/AdaptivePerformanceManager.h"
#include "vehicles/lighting/LightingProfile.h"
#include "vehicles/physics/CarController.h"

REFLECT(LightingManager, FIELDS(DirectionalLights, GarageSpotlight, Profiles))

namespace {

/// Into DirectionalLights.
std::optional<size_t> LightIndex(LightCondition time)
{
    switch (time) {
    case LightCondition::Sunrise: return 0;
    case LightCondition::Daylight: return 1;
    case LightCondition::Night: return 2;
    case LightCondition::Sunset: break;
    }
    return std::nullopt;
}

} // namespace

void LightingManager::OnWake()
{
    // Whichever manager Instance() yields stays; another one removes its whole object, not just
    // this component.
    if (Instance() != this)
        Destroy(GetObject());
}

void LightingManager::SetTimeOfDay(LightCondition type)
{
    // The first profile with this time wins; later ones with the same time are reached only by the
    // random pick.
    const auto found = std::ranges::find(Profiles, type, &LightingProfile::TimeOfDay);
    if (found == Profiles.end())
        SetRandomTimeOfDay();
    else
        SetTimeOfDay(*found);
}

void LightingManager::SetRandomTimeOfDay()
{
    if (!Profiles.empty())
        SetTimeOfDay(ArrayExtensions::RandomChoice(Profiles));
}

void LightingManager::SetTimeOfDay(const std::shared_ptr<LightingProfile>& preset)
{
    _CurrentProfile = preset;
    if (const Ref<CameraController> rig = CameraController::Instance())
        rig->carCamera->backgroundColor = preset->SkyColor;
    Environment::SetSky(preset->Skybox);
    if (preset->FogColor)
        Environment::SetFogColor(*preset->FogColor);
    Environment::fogStart = preset->FogStart;
    Environment::fogEnd = preset->FogEnd;
    AdaptivePerformanceManager::SetPostProcessingState(preset->PostProfile);
    Environment::postProfile = preset->PostProfile;

    const std::optional<size_t> lit = LightIndex(preset->TimeOfDay);
    // Compares an index with an optional. Night gives 2, so only the third light is on; for sunset
    // the optional is empty, equals no index, and every light goes off.
    for (size_t i = 0; i < DirectionalLights.size(); ++i)
        DirectionalLights[i]->SetActive(i == lit);
    // Sunrise and night switch the car lights on and daylight switches them off. Sunset leaves
    // them as the previous time of day set them.
    if (preset->TimeOfDay != LightCondition::Sunset)
        CarLightsToggle(preset->TimeOfDay != LightCondition::Daylight);
}

void LightingManager::CarLightsToggle(bool on)
{
    for (const Ref<CarController>& car : GameController::AllCars())
        if (car && car->CarLights)
            car->CarLights->SetActive(on);
}
