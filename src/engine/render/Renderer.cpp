#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawableIndex.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostPass.h"
#include "engine/render/Precompile.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"

#include <chrono>
#include <ctime>

namespace {

using Clock = std::chrono::steady_clock;

bool drawing = false;
int worldCovers = 0;
bool wasCovered = false;
int frameInterval = 1;
std::vector<Ref<MeshRenderer>> toWarmUp;
/// Whether what is warmed up may be seen in motion, through the camera's clearing and in a pause or at a finish.
bool warmsMotion = false;
int drawCalls = 0;
int triangleCount = 0;
int openTimers = 0;
Clock::time_point timerStart;
Clock::duration glTime{};
std::chrono::nanoseconds timerThreadStart{};
std::chrono::nanoseconds glThreadTime{};

std::chrono::nanoseconds ThreadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

const FrameSystem drawSystem{Phase::Draw, [] {
                                 if (Renderer::IsDrawing() && Time::FrameCount() % frameInterval == 0)
                                     Renderer::DrawNow();
                             }};

/// Handles, since a camera's handlers may hide or destroy another. Kept from frame to frame, so that a frame allocates
/// nothing for them.
std::vector<Ref<Camera>> camerasInOrder;

/// Sorted by insertion, which keeps cameras of the same depth in their order without a stable sort's buffer: there are
/// only a few.
void SortCameras()
{
    const auto key = [](const Ref<Camera>& camera) { return std::pair(!camera->DrawsToTexture(), camera->depth); };
    std::vector<Ref<Camera>>& cameras = camerasInOrder;
    cameras.assign(Camera::All().begin(), Camera::All().end());
    for (size_t next = 1; next < cameras.size(); ++next)
        for (size_t at = next; at > 0 && key(cameras[at]) < key(cameras[at - 1]); --at)
            std::swap(cameras[at], cameras[at - 1]);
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

/// Once the world is covered, its shadow map is made again in the frame that it next shows, in a millisecond, and what
/// a race let go of since its warm-up, some 7 MiB of the heap's pages, is handed back.
void LetGoOfWorld()
{
    const GlTimer timer;
    WorldPass::LetGoOfShadowMap();
    Display::ReturnFreedMemory();
}

/// It scribbles on the display, so it comes just before a frame is drawn. Its draws are not counted.
void WarmUp()
{
    const Ref<Camera> camera = Camera::Main();
    if (toWarmUp.empty() || !camera)
        return;
    const GlTimer timer;
    const std::vector<Ref<MeshRenderer>> renderers = std::exchange(toWarmUp, {});
    const bool inMotion = std::exchange(warmsMotion, false);
    const auto warmUp = [&] {
        // A pass draws its shadow map as it is made, so it is made here, where those draws are written down too.
        const WorldPass world(*camera);
        PostPass post(*camera);
        post.Begin();
        Renderer::OnWarmUp.SafeInvoke();
        world.WarmUp(renderers, inMotion);
        post.End();
        if (!inMotion)
            return;
        // The picture of a pause or a finish, which only a stage under way shows.
        const Precompile::Later later;
        post.TurnAllOn();
        post.Begin();
        post.End();
    };
    // On software GL, other threads help to make the shaders' code first. A warm-up of what the display has drawn
    // before, such as the garage's each time it opens, would only cost a frame's time again.
    if (const Precompile::Readied readied = Precompile::Ahead(warmUp); !readied.allMade) {
        const Precompile::WithoutLater withoutLater(readied.behind);
        warmUp();
    }
    Mesh::ReleaseUnused();
    // The compiler's tables of built-in functions take megabytes, and a race compiles nothing after its warm-up.
    glReleaseShaderCompiler();
    Display::ReturnFreedMemory();
}

} // namespace

void Renderer::CoverWorld(bool covered)
{
    worldCovers = std::max(worldCovers + (covered ? 1 : -1), 0);
}

bool Renderer::IsWorldCovered()
{
    return worldCovers > 0;
}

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
    WarmUp();
    // The game has moved things since the last frame; a camera's handlers may move them again.
    DrawableIndex::Forget();
    drawCalls = triangleCount = 0;
    if (const Ref<Camera> first = Camera::Main(); IsWorldCovered() || !first || first->clear == CameraClear::Depth)
        ClearDisplay();
    if (!IsWorldCovered())
        SortCameras();
    else if (!std::exchange(wasCovered, true))
        LetGoOfWorld();
    wasCovered = IsWorldCovered();
    for (const Ref<Camera>& camera : camerasInOrder) {
        if (camera && camera->OnBeforeDraw) {
            camera->OnBeforeDraw.SafeInvoke();
            DrawableIndex::Forget();
        }
        if (!camera)
            continue;
        camera->DrawsToTexture() ? DrawToTexture(*camera) : DrawToDisplay(*camera);
        if (camera->OnAfterDraw) {
            camera->OnAfterDraw.SafeInvoke();
            DrawableIndex::Forget();
        }
    }
    camerasInOrder.clear();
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
    if (!IsDrawing())
        return;
    std::ranges::copy(object.GetComponentsInChildren<MeshRenderer>(Hidden::Include), std::back_inserter(toWarmUp));
    warmsMotion = true;
}

void Renderer::Prewarm()
{
    for (const Ref<Object>& root : Scenes::Roots())
        Prewarm(*root);
}

void Renderer::PrewarmAllBut(const Object& except)
{
    const size_t first = toWarmUp.size();
    Prewarm();
    const auto isUnder = [&](const Ref<MeshRenderer>& renderer) {
        for (const Object* object = renderer ? renderer->GetObject() : nullptr; object; object = object->ParentOrNull())
            if (object == &except)
                return true;
        return false;
    };
    toWarmUp.erase(std::remove_if(toWarmUp.begin() + std::ptrdiff_t(first), toWarmUp.end(), isUnder), toWarmUp.end());
}

void Renderer::PrewarmShown()
{
    if (!IsDrawing())
        return;
    for (const Ref<Object>& root : Scenes::Roots())
        if (root->IsActiveInHierarchy())
            for (const Ref<MeshRenderer>& renderer : root->GetComponentsInChildren<MeshRenderer>())
                if (renderer->IsActiveAndEnabled())
                    toWarmUp.push_back(renderer);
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

double Renderer::GlThreadSeconds()
{
    return std::chrono::duration<double>(glThreadTime).count();
}

void Renderer::CountDrawCall(int triangles)
{
    ++drawCalls;
    triangleCount += triangles;
}

GlTimer::GlTimer()
{
    if (openTimers++ == 0) {
        timerStart = Clock::now();
        timerThreadStart = ThreadTime();
    }
}

GlTimer::~GlTimer()
{
    if (--openTimers == 0) {
        glThreadTime += ThreadTime() - timerThreadStart;
        glTime += Clock::now() - timerStart;
    }
}
