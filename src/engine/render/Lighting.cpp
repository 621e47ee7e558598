/*
 * Gathers the sun, ambient light, fog and spot for one picture and hands them to the shaders as a
 * uniform block. OfScene starts from what OfSky reads out of the sky's material, then lets the
 * environment's fog and the enabled lights replace parts of it. Upload packs the result with the
 * viewpoint. Neither OfSky nor OfScene touches the shadow fields, which keep their defaults unless
 * they are set before Upload.
 */
#include "engine/render/Lighting.h"

#include "engine/render/Environment.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialShader.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderMath.h"

namespace {

/// The block in Shaders/Frame.glsl.
struct FrameBlock {
    // The members must keep the order of the block in the shader. All are Mat4 or Vec4, so none
    // needs padding before it; a lone float or Vec3 could break that.
    Mat4 viewProjection;
    Mat4 toShadowMap;
    Mat4 toSpot;
    Vec4 eyeAndTime;
    Vec4 forwardAndFill;
    Vec4 toSunAndNight;
    Vec4 sunColor;
    Vec4 ambientAbove;
    Vec4 ambientBelow;
    Vec4 skyColor;
    Vec4 fogColor;
    Vec4 fogAndShadow;
    Vec4 spotColor;
};

/// Shaders get the time wrapped, so that it keeps its precision.
constexpr double TimeWrap = 3600;

const Light* BrightestSun()
{
    // Of equally bright suns the first enabled one wins. Even a sun of zero intensity is returned,
    // and so replaces the sky's own.
    const Light* sun = nullptr;
    for (const Light* light : Light::All())
        if (light->type == LightType::Directional && (!sun || light->intensity > sun->intensity))
            sun = light;
    return sun;
}

/// Nearest to a point a little way ahead, where a chase camera has its car.
const Light* NearestSpot(const Viewpoint& view)
{
    const Vec3 focus = view.position + view.forward * 8.0f;
    const Light* spot = nullptr;
    for (const Light* light : Light::All())
        if (light->type == LightType::Spot && light->intensity > 0 && light->range > 0 &&
            (!spot || glm::distance(light->Position(), focus) < glm::distance(spot->Position(), focus)))
            spot = light;
    return spot;
}

/// Takes a point to (x, y, z): z runs 0..1 along the beam, and the cone is where length(x, y) < z.
Mat4 ToSpot(const Viewpoint& cone, float range)
{
    // The projection's diagonal holds 1 / tan(opening / 2), which stretches the cone's edge to 45
    // degrees. With an opening of 60 degrees and a range of 45, a point 45 ahead and 26 aside gets
    // 26 * 1.73 / 45 = 1 across and z = 1, just on the edge.
    const Vec3 across = cone.right * cone.projection[0].x;
    const Vec3 upwards = cone.up * cone.projection[1].y;
    // Transposing turns the three axes into rows, so that multiplying by a point takes its dot
    // product with each.
    const Mat4 turn(glm::transpose(glm::mat3(across, upwards, cone.forward)) / range);
    return glm::translate(turn, -cone.position);
}

} // namespace

Lighting Lighting::OfSky(const Material& sky)
{
    return {.sky = &sky,
            .toSun = Math::Normalized(sky.GetVector("_LightDirection")),
            .sunColor = sky.GetVector("_LightColor"),
            .ambientAbove = sky.GetVector("_AmbientAbove"),
            .ambientBelow = sky.GetVector("_AmbientBelow"),
            .night = sky.GetFloat("_Night"),
            .fogColor = sky.GetVector("_HorizonColor")};
}

Lighting Lighting::OfScene(const Viewpoint& view)
{
    Lighting lighting = OfSky(*Environment::Sky());
    lighting.fogColor = ToVec3(Environment::FogColor());
    if (Environment::fog) {
        lighting.fogStart = Environment::fogStart;
        // Keeps the end at least one past the start, since Upload divides by their difference.
        lighting.fogEnd = std::max(Environment::fogEnd, Environment::fogStart + 1);
    }
    if (const Light* sun = BrightestSun()) {
        // A light shines along its forward, so the way to the sun is the opposite.
        lighting.toSun = -sun->GetObject()->Forward();
        lighting.sunColor = ToVec3(sun->color) * sun->intensity;
    }
    if (const Light* spot = Quality::pixelLightCount > 1 ? NearestSpot(view) : nullptr) {
        // The clamp keeps the tangent of half the opening finite and above zero. NearestSpot has
        // already ruled out a range of zero, which would put both clip planes at the same depth.
        const float opening = Math::Clamp(spot->spotAngle, 1, 170) * Math::DegToRad;
        lighting.spot = Viewpoint(spot->Position(), spot->GetObject()->Rotation(),
                                  glm::perspectiveLH_NO(opening, 1.0f, spot->range / 100, spot->range));
        lighting.spotColor = ToVec3(spot->color) * spot->intensity;
        lighting.spotRange = spot->range;
    }
    return lighting;
}

Vec3 Lighting::Average() const
{
    // With ambient 0.3 and sun 1 a channel gives 0.3 + 0.6 = 0.9; brighter sums stop at 1.
    return glm::min(ambientAbove + sunColor * 0.6f, Vec3{1});
}

void Lighting::Upload(const Viewpoint& view) const
{
    // Turns the fog into a factor and an offset: distance * x + y is 0 at the start and 1 at the
    // end. From 50 to 250 these are 0.005 and -0.25, so 150 gives 0.5.
    const float fogScale = 1 / (fogEnd - fogStart);
    const FrameBlock block{view.viewProjection,
                           toShadowMap,
                           spot ? ToSpot(*spot, spotRange) : Mat4{1},
                           {view.position, std::fmod(Time::PreciseNow(), TimeWrap)},
                           {view.forward, sky->GetFloat("_FillLight")},
                           {toSun, night},
                           {sunColor, 0},
                           {ambientAbove, 0},
                           {ambientBelow, 0},
                           sky->GetVector("_TopColor"),
                           {fogColor, 0},
                           {fogScale, -fogStart * fogScale, 1 / std::max(shadowDistance, 1.0f), shadowTexel},
                           {spotColor, 0}};
    // One buffer serves every call, so each Upload replaces what the one before gave. It is made
    // at the first call, which therefore needs GL.
    static StreamBuffer buffer(GL_UNIFORM_BUFFER);
    buffer.Upload(&block, sizeof block);
    glBindBufferBase(GL_UNIFORM_BUFFER, MaterialShader::FrameBinding, buffer.Id());
    if (shadowMap)
        shadowMap->Bind(MaterialShader::ShadowUnit);
}
