#include "engine/render/Display.h"

#include "engine/base/Text.h"
#include "engine/input/WindowSystem.h"
#include "engine/render/Bitmap.h"
#include "engine/render/BuiltInTextures.h"
#include "engine/render/Camera.h"
#include "engine/render/Precompile.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <mutex>

#ifdef __GLIBC__
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#endif

namespace {

constexpr int SmallestWindowSide = 320;

int width = 1280;
int height = 720;
bool hasGl = false;
bool isSoftware = false;

SDL_Window* window = nullptr;
SDL_GLContext windowContext = nullptr;
bool hasPresented = false;

EGLDisplay eglDisplay = EGL_NO_DISPLAY;
EGLContext eglContext = EGL_NO_CONTEXT;
/// Where the lone contexts are made: the offscreen display's own, or one opened for them beside a window.
EGLDisplay loneDisplay = EGL_NO_DISPLAY;
std::mutex loneMutex;
std::unique_ptr<RenderTarget> offscreen;

[[noreturn]] void Fail(const std::string& what, const std::string& why)
{
    Display::Close();
    throw std::runtime_error(fmt::format("cannot {}: {}", what, why));
}

/// Software GL takes and frees megabytes in every frame. Handing them back to the system each time, only to fault them
/// in again, can take longer than the drawing.
void KeepFreedMemory()
{
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
#endif
}

/// Offscreen, the frame before, which Present waits for. It belongs to the display's context.
GLsync previousFrame = nullptr;

/// As with a window's two buffers, one frame may still be in the works while the next is prepared.
void WaitForPreviousFrame()
{
    const GLsync current = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (previousFrame) {
        glClientWaitSync(previousFrame, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(previousFrame);
    }
    previousFrame = current;
}

void BeginGl()
{
    hasGl = true;
    // A context of a display opened before made code that this one does not have.
    Precompile::ForgetMade();
    // The first warm-up needs them, and is some way off.
    BuiltInTextures::PaintAhead();
    const std::string name = Text::Lower(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    isSoftware = std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swiftshader", "software"},
                                     [&](const char* mark) { return Text::Contains(name, mark); });
    Log::Debug("drawing with {}", name);
    if (isSoftware)
        KeepFreedMemory();
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    // Runs before the driver's own exit handlers, after which no GL object may be touched. Once, for a display opened
    // again.
    static const bool closesAtExit = std::atexit(&Display::Close) == 0;
    (void)closesAtExit;
    Display::Bind();
    const Color backdrop = Camera::DefaultBackground;
    glClearColor(backdrop.r, backdrop.g, backdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

EGLDisplay OpenEglDisplay()
{
    for (EGLDisplay display : {eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr),
                               eglGetDisplay(EGL_DEFAULT_DISPLAY)})
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr))
            return display;
    return EGL_NO_DISPLAY;
}

/// Closing the display unloads the driver, whose globals still held some of its memory, which nothing then points to.
/// Kept loaded until the process ends, as it would be without closing, it still holds it, and a display opened again
/// does not load it anew.
void KeepLibrariesLoaded()
{
#ifdef __GLIBC__
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* names) {
            if (library->dlpi_name && *library->dlpi_name)
                static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &loaded);
    for (const std::string& name : loaded)
        if (void* library = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE))
            dlclose(library);
#endif
}

void FollowWindow()
{
    if (!window)
        return;
    SDL_GL_GetDrawableSize(window, &width, &height);
    width = std::max(width, 1);
    height = std::max(height, 1);
}

} // namespace

namespace {

bool StartVideo()
{
#if defined(__linux__) && !defined(__ANDROID__)
    // Left to itself, SDL lets Wayland complain where there is none, and ends on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
#endif
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

} // namespace

int Display::DesktopHeight()
{
    if (!StartVideo())
        return 0;
    SDL_DisplayMode mode{};
    const int height = SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.h : 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return height;
}

void Display::OpenWindow(const std::string& title, int windowWidth, int windowHeight, bool fullscreen)
{
    if (!StartVideo())
        Fail("open a window", fmt::format("there is no display ({})", SDL_GetError()));

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (fullscreen ? Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth, windowHeight,
                              flags);
    if (!window)
        Fail("open a window", SDL_GetError());
    windowContext = SDL_GL_CreateContext(window);
    if (!windowContext)
        Fail("start OpenGL ES 3.0", SDL_GetError());

    WindowSystem::Watch(window);
    SDL_SetWindowMinimumSize(window, SmallestWindowSide, SmallestWindowSide);
    SDL_GL_SetSwapInterval(1);
    BeginGl();
}

void Display::OpenOffscreen(int pictureWidth, int pictureHeight)
{
    SetSize(pictureWidth, pictureHeight);
    if (hasGl)
        return;
    eglDisplay = OpenEglDisplay();
    if (eglDisplay == EGL_NO_DISPLAY)
        Fail("start OpenGL ES 3.0", "EGL finds no driver");
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    eglContext = eglCreateContext(eglDisplay, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    if (eglContext == EGL_NO_CONTEXT || !eglMakeCurrent(eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, eglContext))
        Fail("start OpenGL ES 3.0", fmt::format("EGL error {:#x}", eglGetError()));
    BeginGl();
}

void Display::ShowError(const std::string& title, const std::string& message)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), window);
}

void Display::Close()
{
    // Their threads must be done before the driver goes.
    Precompile::StopEarly();
    EndLoneContexts();
    if (window || eglDisplay != EGL_NO_DISPLAY)
        KeepLibrariesLoaded();
    if (hasGl && previousFrame)
        glDeleteSync(previousFrame);
    previousFrame = nullptr;
    offscreen.reset();
    hasGl = false;
    // A window opened again appears with its own first frame.
    hasPresented = false;
    // Letting go of the context, the driver would finish what it was drawing into the window that is gone, at the size
    // it read from it then, which is any; without a connection, SDL would also wait for ever for the window to go. Both
    // are left to the end of the process.
    if (WindowSystem::IsWindowGone()) {
        windowContext = nullptr;
        window = nullptr;
        WindowSystem::StopWatching();
    }
    if (windowContext)
        SDL_GL_DeleteContext(std::exchange(windowContext, nullptr));
    if (window) {
        SDL_DestroyWindow(std::exchange(window, nullptr));
        WindowSystem::StopWatching();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (eglContext != EGL_NO_CONTEXT) {
        eglMakeCurrent(eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(eglDisplay, std::exchange(eglContext, EGL_NO_CONTEXT));
    }
    if (eglDisplay != EGL_NO_DISPLAY) {
        // The driver's pixel threads and the writers of its disk cache belong to the display, not to a context: left
        // open, they would still run while the process's exit handlers tear down what they use.
        eglTerminate(std::exchange(eglDisplay, EGL_NO_DISPLAY));
        eglReleaseThread();
    }
}

bool Display::HasGl()
{
    return hasGl;
}

bool Display::IsSoftware()
{
    return isSoftware;
}

SDL_Window* Display::Window()
{
    return window;
}

int Display::Width()
{
    FollowWindow();
    return width;
}

int Display::Height()
{
    FollowWindow();
    return height;
}

void Display::SetSize(int newWidth, int newHeight)
{
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
    if (window)
        SDL_SetWindowSize(window, width, height);
}

void Display::ReturnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void Display::Bind()
{
    // The driver asks the window for its size as the viewport is set; once the window is gone, that would be any size,
    // and what is drawn goes where the driver need not ask.
    if (window && WindowSystem::WindowExists()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Width(), Height());
    } else {
        RenderTarget::Fit(offscreen, {.width = width, .height = height}).Bind();
    }
}

void* Display::CreateSharedContext()
{
    if (!hasGl)
        return nullptr;
    if (window) {
        // SDL reads what it does not get from a window that is gone.
        if (!WindowSystem::WindowExists())
            return nullptr;
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
        SDL_GLContext context = SDL_GL_CreateContext(window);
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
        // Making a context makes it current.
        if (SDL_GL_MakeCurrent(window, windowContext) != 0) {
            Log::Error("cannot go back to the window's GL context: {}", SDL_GetError());
            if (context)
                SDL_GL_DeleteContext(context);
            return nullptr;
        }
        return context;
    }
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLContext context = eglCreateContext(eglDisplay, EGL_NO_CONFIG_KHR, eglContext, version);
    return context == EGL_NO_CONTEXT ? nullptr : context;
}

void Display::DestroySharedContext(void* context)
{
    if (!context)
        return;
    if (window)
        SDL_GL_DeleteContext(context);
    else if (eglDisplay != EGL_NO_DISPLAY)
        eglDestroyContext(eglDisplay, context);
}

bool Display::MakeCurrent(void* context)
{
    if (window) {
        if (context && !WindowSystem::WindowExists())
            return false;
        const bool made = SDL_GL_MakeCurrent(context ? window : nullptr, context) == 0;
        // SDL keeps what a thread it did not start makes current in a block of that thread's own, and frees it only
        // when asked: each warm-up's threads would leave one behind.
        if (!context)
            SDL_TLSCleanup();
        return made;
    }
    if (!context) {
        const bool released = eglMakeCurrent(eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        // Frees what EGL keeps for the thread.
        eglReleaseThread();
        return released;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    return eglMakeCurrent(eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

void* Display::CreateLoneContext()
{
    {
        const std::scoped_lock lock(loneMutex);
        if (!hasGl)
            return nullptr;
        if (loneDisplay == EGL_NO_DISPLAY)
            loneDisplay = window ? OpenEglDisplay() : eglDisplay;
    }
    if (loneDisplay == EGL_NO_DISPLAY)
        return nullptr;
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLContext context = eglCreateContext(loneDisplay, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    return context == EGL_NO_CONTEXT ? nullptr : context;
}

void Display::DestroyLoneContext(void* context)
{
    if (!context)
        return;
    eglMakeCurrent(loneDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(loneDisplay, context);
    // Frees what EGL keeps for the thread.
    eglReleaseThread();
}

bool Display::MakeLoneCurrent(void* context)
{
    eglBindAPI(EGL_OPENGL_ES_API);
    return eglMakeCurrent(loneDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

void Display::EndLoneContexts()
{
    const std::scoped_lock lock(loneMutex);
    if (loneDisplay != EGL_NO_DISPLAY && loneDisplay != eglDisplay)
        eglTerminate(loneDisplay);
    loneDisplay = EGL_NO_DISPLAY;
}

void Display::Present()
{
    if (!hasGl)
        return;
    Precompile::EndBehindWhenDone();
    const GlTimer timer;
    if (!window)
        return WaitForPreviousFrame();
    // The driver would show the frame in a window that is gone, and read its size, which it no longer has.
    if (!WindowSystem::WindowExists())
        return;
    // Software GL fills the pixels only when asked for them. Done before the window is mapped, the first picture lands
    // at once, instead of some tens of milliseconds of an empty window later.
    if (!std::exchange(hasPresented, true)) {
        glFinish();
        SDL_ShowWindow(window);
    }
    SDL_GL_SwapWindow(window);
}

Bitmap Display::ReadPixels()
{
    if (!hasGl)
        throw std::runtime_error("there is no picture without GL");
    Bind();
    Bitmap picture = RenderTarget::ReadBound(width, height);
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4)
        picture.pixels[alpha] = 255;
    return picture;
}

void Display::SavePng(const std::filesystem::path& file)
{
    ReadPixels().SavePng(file);
}
