#pragma once

#include "engine/render/Viewpoint.h"

class Material;
class Texture;

/// The light that one picture is drawn in.
struct Lighting {
    /// From a sky alone, with no fog.
    static Lighting OfSky(const Material& sky);
    /// From the environment and the enabled lights.
    static Lighting OfScene(const Viewpoint& view);

    /// Gives it to the shaders, for what is drawn from now on.
    void Upload(const Viewpoint& view) const;
    /// What lights smoke, which faces no way in particular.
    Vec3 Average() const;

    const Material* sky = nullptr;
    Vec3 toSun;
    Vec3 sunColor;
    Vec3 ambientAbove;
    Vec3 ambientBelow;
    /// 0 by day, 1 at night.
    float night = 0;

    Vec3 fogColor;
    float fogStart = 1e6f;
    float fogEnd = 2e6f;

    /// The spot's cone, when there is one.
    std::optional<Viewpoint> spot;
    Vec3 spotColor;
    float spotRange = 1;

    /// Null without shadows.
    const Texture* shadowMap = nullptr;
    Mat4 toShadowMap{1};
    float shadowDistance = 0;
    /// In metres.
    float shadowTexel = 0;
};
