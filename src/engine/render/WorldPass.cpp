#include "engine/render/WorldPass.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraClearing.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaterialShader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skyline.h"
#include "engine/render/Sprite.h"

namespace {

/// How far towards the sun a thing may stand and still cast its shadow into the picture.
constexpr float ShadowReach = 70;
/// Nothing that takes a shadow lies lower: the canals and the sea are above it.
constexpr float LowestShaded = -2.5f;
/// How far into the fog things begin to dissolve; Presence in Shaders/Frame.glsl agrees.
constexpr float DissolveStart = 0.7f;

std::unique_ptr<RenderTarget> shadowMap;

DrawList& SharedList()
{
    static DrawList list;
    return list;
}

int ShadowMapSize()
{
    const int size = 1024 << int(Quality::shadowResolution);
    return Quality::Economises() ? std::min(size / 2, 1024) : size;
}

/// Looks along the sunlight at a ball ahead of the camera, moving in whole texels so that shadows do not shimmer.
Viewpoint SunView(const Viewpoint& view, Vec3 toSun, float radius, float texel)
{
    const Quat rotation = Math::LookRotation(-toSun, std::abs(toSun.y) > 0.99f ? Axis::Forward : Axis::Up);
    const Vec3 center = glm::conjugate(rotation) * (view.position + view.forward * radius * 0.85f);
    Viewpoint sun(rotation * (glm::floor(center / texel) * texel), rotation,
                  glm::orthoLH_NO(-radius, radius, -radius, radius, -radius - ShadowReach, radius));
    sun.pixelRows = 2 * radius / texel;
    sun.extent = Bounds{Vec3{-1}, Vec3{1}}.Transformed(glm::inverse(sun.viewProjection));
    sun.layers = view.layers;
    return sun;
}

} // namespace

WorldPass::WorldPass(const Camera& camera)
    : camera(camera), view(Viewpoint::Of(camera)), lighting(Lighting::OfScene(view))
{
    // Only for the lists: what the game asks of a camera's view is left as it was.
    view.extent = view.Enclosure();
    if (camera.shadows && Quality::shadows != ShadowQuality::Off && Quality::shadowDistance > 0)
        DrawShadowMap();
}

void WorldPass::DrawShadowMap()
{
    const int size = ShadowMapSize();
    const float radius = Quality::shadowDistance * 0.6f;
    const float texel = 2 * radius / float(size);
    Viewpoint sun = SunView(view, lighting.toSun, radius, texel);
    sun.KeepOnlyCastersInto(view, Quality::shadowDistance, lighting.toSun, LowestShaded, ShadowReach);
    DrawList& list = SharedList();
    list.Reset(DrawList::Purpose::Shadows, sun, lighting, view.position);
    list.AddScene();

    {
        const GlTimer timer;
        RenderTarget::Fit(shadowMap, {size, size, TargetFormat::Kind::ShadowMap}).Bind();
        Gl::SetDepth(true, true);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    list.DrawOpaque();

    lighting.shadowMap = &shadowMap->GetTexture();
    lighting.toShadowMap = glm::scale(glm::translate(Mat4{1}, Vec3{0.5f}), Vec3{0.5f}) * sun.viewProjection;
    lighting.shadowDistance = Quality::shadowDistance;
    lighting.shadowTexel = texel;
}

void WorldPass::LetGoOfShadowMap()
{
    shadowMap.reset();
}

void WorldPass::Draw() const
{
    DrawList& list = SharedList();
    list.Reset(DrawList::Purpose::Picture, view, lighting, view.position);
    list.clearing = camera.GetComponent<CameraClearing>().Get();
    list.AddScene();
    Clear();
    list.DrawOpaque();
    if (camera.clear == CameraClear::Sky)
        DrawSky();
    list.DrawBlended();
}

void WorldPass::WarmUp(const std::vector<Ref<MeshRenderer>>& renderers, bool inMotion) const
{
    if (const Sprite* skyline = Skyline::Shown())
        skyline->PrepareWorldTexture();
    DrawList& list = SharedList();
    list.Reset(DrawList::Purpose::WarmUp, view, lighting, view.position);
    list.isStill = !inMotion;
    if (inMotion)
        list.clearing = camera.GetComponent<CameraClearing>().Get();
    for (const Ref<MeshRenderer>& renderer : renderers)
        if (renderer)
            renderer->Submit(list);
    for (const bool workedOut : {false, true}) {
        list.effects.Begin({EffectLook::Soft, 0, nullptr, workedOut}, view.position);
        list.effects.AddQuad(view.position, {}, {}, Colors::White);
    }
    list.DrawOpaque();
    if (camera.clear == CameraClear::Sky)
        DrawSky();
    list.DrawBlended();
}

void WorldPass::Clear() const
{
    const GlTimer timer;
    const Color color = camera.clear == CameraClear::Sky ? Color{0, 0, 0, 0} : camera.backgroundColor;
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    Gl::SetDepth(true, true);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.clear == CameraClear::Depth ? 0 : GL_COLOR_BUFFER_BIT));
}

/// After all that is opaque, so that only the sky that shows is paid for. It goes under what is dissolving in the
/// fog, by the alpha that this left, so that a tall tower fades in against the clouds instead of appearing at once.
void WorldPass::DrawSky() const
{
    const GlTimer timer;
    const Sprite* skyline = Skyline::Shown();
    const MaterialShader* sky = MaterialShader::Get("Sky", lighting.sky->features, skyline ? Variant::Textured : 0u);
    if (!sky)
        return;
    if (skyline)
        skyline->WorldTexture().Bind();
    const Vec4 start = view.projection * Vec4{0, 0, Math::Lerp(lighting.fogStart, lighting.fogEnd, DissolveStart), 1};
    const Shader& shader = sky->Use(*lighting.sky);
    shader.Set("uRight", Vec4{view.right / view.projection[0].x, std::min(start.z / start.w, 1.0f)});
    shader.Set("uUp", Vec4{view.up / view.projection[1].y, 0});
    Gl::SetBlend(Blend::Under);
    Gl::SetDepth(true, false);
    Gl::SetBackFaceCulling(false);
    Gl::DrawGenerated(1);
}
