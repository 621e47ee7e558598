#pragma once

#include "engine/render/Material.h"

/// The look of the whole picture, applied by a camera's PostEffect. The defaults change nothing.
struct PostProfile : Asset {
    float bloom = 0;
    float saturation = 1;
    float contrast = 1;
    float vignette = 0;
    Color tint;
    RECORD(PostProfile, bloom, saturation, contrast, vignette, tint)
};

/// What surrounds the scene. The sky's material also gives the ambient light, the reflections, a sun for when no
/// directional light is on, and how far the night's lamps and windows are lit.
class Environment {
public:
    /// "Materials/Sky/Daylight" until another is set.
    static const std::shared_ptr<Material>& Sky();
    /// Also sets the fog's colour to the sky's "_HorizonColor".
    static void SetSky(std::shared_ptr<Material> material);

    /// The sky fades into it at the horizon.
    static Color FogColor();
    static void SetFogColor(Color color);
    /// Metres from the camera: clear up to the start; toward the end things dissolve into the sky, and nothing is drawn
    /// beyond it. The road is laid no further ahead than that.
    inline static float fogStart = 80;
    inline static float fogEnd = 360;
    inline static bool fog = true;

    inline static std::shared_ptr<PostProfile> postProfile;
};
