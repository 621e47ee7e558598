#pragma once

#include "data/stages/LightCondition.h"
#include "engine/scene/Scenes.h"

struct LightingProfile;

/// Gives the scene the sky, fog, sun and car lights of a time of day.
class LightingManager : public Component {
    COMPONENT(LightingManager, Component)

public:
    static Ref<LightingManager> Instance() { return Scenes::FindOnce(instance); }
    /// Of every race car there is.
    static void CarLightsToggle(bool on);

    /// A time that has no profile gets one at random; with no profiles at all the look stays.
    void SetTimeOfDay(LightCondition type);
    void SetTimeOfDay(const std::shared_ptr<LightingProfile>& preset);
    void SetRandomTimeOfDay();

    /// Sunrise, daylight and night. Sunset is lit by its sky alone.
    std::vector<Ref<Object>> DirectionalLights;
    Ref<Object> GarageSpotlight;
    std::vector<std::shared_ptr<LightingProfile>> Profiles;

private:
    void OnWake() override;

    inline static Ref<LightingManager> instance;
    std::shared_ptr<LightingProfile> _CurrentProfile;
};
