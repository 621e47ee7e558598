#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/PostPass.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

bool drawing = false;
int frameInterval = 1;
int drawCalls = 0;
int triangleCount = 0;
int openTimers = 0;
Clock::time_point timerStart;
Clock::duration glTime{};

const FrameSystem drawSystem{Phase::Draw, [] {
                                 if (Renderer::IsDrawing() && Time::FrameCount() % frameInterval == 0)
                                     Renderer::DrawNow();
                             }};

/// Handles, since a camera's handlers may hide or destroy another.
std::vector<Ref<Camera>> CamerasInOrder()
{
    std::vector<Ref<Camera>> cameras(Camera::All().begin(), Camera::All().end());
    std::ranges::stable_sort(
        cameras, {}, [](const Ref<Camera>& camera) { return std::pair(!camera->DrawsToTexture(), camera->depth); });
    return cameras;
}

void PrepareForHandlers(bool testsDepth)
{
    Gl::SetBlend(Blend::Alpha);
    Gl::SetDepth(testsDepth, false);
    Gl::SetBackFaceCulling(false);
}

void DrawWorld(Camera& camera, const WorldPass& world)
{
    world.Draw();
    const GlTimer timer;
    PrepareForHandlers(true);
    Renderer::OnCameraDrawn.SafeInvoke(&camera, camera.ViewProjection());
}

void DrawToDisplay(Camera& camera)
{
    const WorldPass world(camera);
    const PostPass post(camera);
    post.Begin();
    DrawWorld(camera, world);
    post.End();
}

void ClearDisplay()
{
    const GlTimer timer;
    const Color backdrop = Camera::DefaultBackground;
    Display::Bind();
    glClearColor(backdrop.r, backdrop.g, backdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void WarmUp(std::span<const Object* const> objects)
{
    const Ref<Camera> camera = Camera::Main();
    if (!Renderer::IsDrawing() || !camera)
        return;
    const GlTimer timer;
    const int callsOfLastFrame = drawCalls;
    const WorldPass world(*camera);
    PostPass post(*camera);
    post.Begin();
    world.Draw();
    for (const Object* object : objects)
        world.WarmUp(*object);
    post.End();
    post.TurnAllOn();
    post.Begin();
    post.End();
    drawCalls = callsOfLastFrame;
}

} // namespace

void Renderer::SetDrawing(bool on, int interval)
{
    drawing = on;
    frameInterval = interval;
}

bool Renderer::IsDrawing()
{
    return drawing && Display::HasGl();
}

void Renderer::DrawNow()
{
    if (!Display::HasGl())
        throw std::runtime_error("nothing can be drawn without GL");
    drawCalls = triangleCount = 0;
    if (const Ref<Camera> first = Camera::Main(); !first || first->clear == CameraClear::Depth)
        ClearDisplay();
    for (const Ref<Camera>& camera : CamerasInOrder()) {
        if (camera)
            camera->OnBeforeDraw.SafeInvoke();
        if (!camera)
            continue;
        camera->DrawsToTexture() ? DrawToTexture(*camera) : DrawToDisplay(*camera);
        camera->OnAfterDraw.SafeInvoke();
    }
    const GlTimer timer;
    Display::Bind();
    PrepareForHandlers(false);
    OnOverlay.SafeInvoke();
}

void Renderer::DrawToTexture(Camera& camera)
{
    const WorldPass world(camera);
    {
        const GlTimer timer;
        RenderTarget::Fit(camera.target, {int(camera.textureSize.x), int(camera.textureSize.y)}).Bind();
    }
    DrawWorld(camera, world);
}

void Renderer::Prewarm(const Object& object)
{
    WarmUp(std::array{&object});
}

void Renderer::Prewarm()
{
    std::vector<const Object*> roots;
    for (const Ref<Object>& root : Scenes::Roots())
        roots.push_back(root.Get());
    WarmUp(roots);
}

int Renderer::DrawCalls()
{
    return drawCalls;
}

int Renderer::Triangles()
{
    return triangleCount;
}

double Renderer::GlSeconds()
{
    return std::chrono::duration<double>(glTime).count();
}

void Renderer::CountDrawCall(int triangles)
{
    ++drawCalls;
    triangleCount += triangles;
}

GlTimer::GlTimer()
{
    if (openTimers++ == 0)
        timerStart = Clock::now();
}

GlTimer::~GlTimer()
{
    if (--openTimers == 0)
        glTime += Clock::now() - timerStart;
}
