#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

class Camera;
class Object;

/// Draws the cameras in the order of their depth, then the interface. It does not call Display::Present.
class Renderer {
public:
    /// Counts the interfaces that hide the whole world, such as a splash: while there is any, the world is left
    /// undrawn, and its shadow map is let go until it shows again.
    static void CoverWorld(bool covered);
    static bool IsWorldCovered();

    /// While on, and there is GL, one frame in every `interval` is drawn in its Draw phase.
    static void SetDrawing(bool on, int interval = 1);
    static bool IsDrawing();
    /// Draws things as they stand, such as for a screenshot of a run that is otherwise not drawn. Needs GL.
    static void DrawNow();

    /// Compiles the shaders and uploads the meshes and textures that an object or a template's prototype needs, hidden
    /// parts included. That happens before the next frame that has a camera, and not at all while frames are not drawn.
    static void Prewarm(const Object& object);
    /// The same for everything in the loaded scenes.
    static void Prewarm();
    /// The same but for what lies under `except`, such as a part that is only ever seen in another light.
    static void PrewarmAllBut(const Object& except);
    /// Only what is shown now, as a menu sees it: nothing comes between its camera and what it looks at, and it is
    /// never paused, so neither the fading variants nor the effects of a pause are made.
    static void PrewarmShown();

    // Of the last frame drawn.
    static int DrawCalls();
    static int Triangles();
    /// Time spent inside GL, the hooks below and Display::Present, summed over all frames, by the clock.
    static double GlSeconds();
    /// The same in the main thread's processor time, which does not count the waits for a core that a busy machine
    /// adds to the clock's.
    static double GlThreadSeconds();
    /// For code that calls GL's draw functions itself.
    static void CountDrawCall(int triangles = 0);

    // A handler may change any GL state but the bound target, and leaves the scissor and stencil tests off. It begins
    // with alpha blending on and with face culling and depth writing off.

    /// After a camera's world, with its view-projection. The world's depth is there and is tested.
    inline static Event<Camera*, Mat4> OnCameraDrawn;
    /// Last, on the whole display, with no depth test. The display may have no depth or stencil buffer.
    inline static Event<> OnOverlay;
    /// When a Prewarm is carried out, which is the moment for other slow work too. What is drawn is not seen.
    inline static Event<> OnWarmUp;

private:
    static void DrawToTexture(Camera& camera);
};

/// Adds its lifetime to Renderer::GlSeconds and Renderer::GlThreadSeconds. Nested ones count once.
class GlTimer {
public:
    GlTimer();
    ~GlTimer();
};
