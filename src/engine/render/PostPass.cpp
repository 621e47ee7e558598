#include "engine/render/PostPass.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MaterialShader.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Precompile.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderMath.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace {

using Kind = TargetFormat::Kind;

constexpr int Samples = 4;
constexpr int StreakCount = 36;
/// The blurred copy is this high whatever the display, so that it looks the same on all.
constexpr int BlurHeight = 135;
constexpr float BloomThreshold = 0.55f;

std::unique_ptr<RenderTarget> multisampled;
std::unique_ptr<RenderTarget> picture;

void BlurStep(const RenderTarget& from, const RenderTarget& to, float reach, float threshold = 0)
{
    const Shader& shader = Shader::Get("Blur");
    to.Bind();
    shader.Use();
    shader.Set("uReach", reach / Vec2(to.Format().width, to.Format().height));
    shader.Set("uThreshold", threshold);
    from.GetTexture().Bind();
    Gl::DrawGenerated(1);
}

/// Only what is brighter than the threshold is kept.
const Texture& Blurred(const RenderTarget& scene, float threshold)
{
    static std::unique_ptr<RenderTarget> first;
    static std::unique_ptr<RenderTarget> second;
    const int width = std::max(1, BlurHeight * scene.Format().width / scene.Format().height);
    const TargetFormat format{width, BlurHeight, Kind::ColorOnly};
    RenderTarget::Fit(first, format);
    RenderTarget::Fit(second, format);
    BlurStep(scene, *first, 0.25f, threshold);
    BlurStep(*first, *second, 0.5f);
    BlurStep(*second, *first, 1.5f);
    BlurStep(*first, *second, 1.5f);
    return second->GetTexture();
}

} // namespace

PostPass::PostPass(const Camera& camera) : size(Display::Size())
{
    // A camera that draws over others has no picture of its own.
    if (camera.clear == CameraClear::Depth)
        return;
    const float scale =
        Math::Clamp(Quality::renderScale * Quality::DenseDisplayRows / float(std::min(size.x, size.y)), 0.25f, 1);
    isScaled = scale < 1;
    size = glm::max(Display::Size() * scale, Vec2{1});

    if (const auto effect = camera.GetComponent<PostEffect>(); effect && effect->IsEnabled()) {
        material = &effect->GetMaterial();
        blur = Math::Clamp01(material->GetFloat("_Blur"));
        const Vec4 range = material->GetVector("_SpeedRange");
        rush = Math::InverseLerp(range.x, range.y, material->GetFloat("_Speed")) * (1 - blur);
        if (Environment::postProfile)
            profile = *Environment::postProfile;
    }
    // Multisampling more than doubles what a frame costs the processor; a filter over the finished picture does not.
    if (Quality::antiAliasing)
        (Quality::Economises() ? filtersEdges : multisamples) = true;
    // Threads behind a stage's start may still be making the code of the blur and the streaks, which a frame would
    // otherwise stop to compile: until then the picture stays sharp under the panel that asked for the blur, and
    // streaks only once they are made.
    if (blur > 0 && !BlurIsMade())
        blur = 0;
    if (const MaterialShader* streaks = rush > 0 ? MaterialShader::Get("Streaks") : nullptr;
        streaks && !Precompile::Ready(streaks->Id()))
        rush = 0;
}

void PostPass::TurnAllOn()
{
    blur = rush = material ? 1 : 0;
}

bool PostPass::Grades() const
{
    return profile.saturation != 1 || profile.contrast != 1 || profile.vignette != 0 || profile.tint != Colors::White;
}

bool PostPass::BlursMotion() const
{
    return material && !Quality::Economises();
}

bool PostPass::IsDirect() const
{
    return !isScaled && !multisamples && !filtersEdges && !NeedsBlurredCopy() && !Grades() &&
           !(rush > 0 && BlursMotion());
}

void PostPass::Begin() const
{
    const GlTimer timer;
    if (IsDirect())
        Display::Bind();
    else if (multisamples)
        RenderTarget::Fit(multisampled, {size.x, size.y, Kind::ColorAndDepth, Samples}).Bind();
    else
        RenderTarget::Fit(picture, {size.x, size.y}).Bind();
}

void PostPass::End() const
{
    const GlTimer timer;
    Gl::SetDepth(false, false);
    Gl::SetBackFaceCulling(false);
    if (!IsDirect()) {
        if (multisamples)
            multisampled->ResolveInto(RenderTarget::Fit(picture, {size.x, size.y, Kind::ColorOnly}));
        Compose(*picture);
    }
    if (rush > 0)
        DrawStreaks();
}

std::string PostPass::Features() const
{
    std::string features;
    if (NeedsBlurredCopy())
        features += " BLURRED";
    if (filtersEdges && blur < 1)
        features += " SMOOTH_EDGES";
    if (BlursMotion())
        features += " MOTION";
    if (Grades())
        features += " GRADE";
    return features;
}

bool PostPass::BlurIsMade() const
{
    const MaterialShader* post = MaterialShader::Get("Post", Features());
    return Precompile::Ready(Shader::Get("Blur").Id()) && (!post || Precompile::Ready(post->Id()));
}

void PostPass::Compose(const RenderTarget& scene) const
{
    Gl::SetBlend(Blend::Opaque);
    // The one copy serves the blur or else the bloom.
    if (NeedsBlurredCopy())
        Blurred(scene, blur > 0 ? 0 : BloomThreshold).Bind(MaterialShader::SecondUnit);

    Display::Bind();
    const MaterialShader* post = MaterialShader::Get("Post", Features());
    if (!post)
        return;
    const Shader& shader = post->Use();
    shader.Set("uTexel", 1.0f / Vec2(size));
    shader.Set("uAmounts", Vec4{blur, blur > 0 ? 0 : profile.bloom, rush, profile.vignette});
    shader.Set("uGrade", Vec2{profile.saturation, profile.contrast});
    shader.Set("uTint", ToVec4(profile.tint));
    scene.GetTexture().Bind();
    Gl::DrawGenerated(1);
}

void PostPass::DrawStreaks() const
{
    const MaterialShader* streaks = MaterialShader::Get("Streaks");
    if (!streaks)
        return;
    streaks->Use(*material).Set("uRush", rush);
    Gl::SetBlend(Blend::Alpha);
    Gl::DrawGenerated(StreakCount);
}
