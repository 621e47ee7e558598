#pragma once

#include "data/stages/LightCondition.h"
#include "engine/render/Environment.h"

/// The look of one time of day. The sky also gives the ambient light and what glossy paint reflects.
struct LightingProfile : Asset {
    std::shared_ptr<Material> Skybox;
    Color SkyColor;
    /// Unset, it is the sky's horizon.
    std::optional<Color> FogColor;
    float FogStart = 0;
    float FogEnd = 0;
    std::shared_ptr<::PostProfile> PostProfile;
    LightCondition TimeOfDay = LightCondition::Daylight;
    RECORD(LightingProfile, Skybox, SkyColor, FogColor, FogStart, FogEnd, PostProfile, TimeOfDay)
};
