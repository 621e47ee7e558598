#pragma once

#include "engine/base/Math.h"

#include <filesystem>
#include <string>

struct Bitmap;
struct SDL_Window;

/// Where frames go: a window, a picture in memory, or nowhere. A process opens at most one, at any time.
class Display {
public:
    /// Both throw a runtime_error of one line when there is no usable OpenGL ES 3.0.
    /// The window appears with the first Present, so that it is never seen empty.
    static void OpenWindow(const std::string& title, int width, int height, bool fullscreen);
    /// Needs no display server.
    static void OpenOffscreen(int width, int height);
    static void Close();
    /// The height of the main screen's desktop in window units; 0 where there is no display.
    static int DesktopHeight();
    /// A box with one line for the player, over the window if there is one. Returns when it is closed, or at once
    /// where there is no display to show it on.
    static void ShowError(const std::string& title, const std::string& message);

    static bool HasGl();
    /// True when the processor does the drawing.
    static bool IsSoftware();
    /// Null without a window.
    static SDL_Window* Window();

    /// In pixels, also with no GL. It follows the window.
    static Vec2 Size() { return Vec2(Width(), Height()); }
    /// 0.5625 at 16:9, and more on a squarer screen.
    static float HeightOverWidth() { return Size().y / Size().x; }
    static int Width();
    static int Height();
    static void SetSize(int width, int height);

    /// Shows the frame that was drawn; offscreen, waits until the one before it is finished.
    static void Present();
    /// The frame that was drawn. In a window, read it before Present.
    static Bitmap ReadPixels();
    /// Throws when the file cannot be written.
    static void SavePng(const std::filesystem::path& file);

    /// Hands the system what loading has left free. It takes some milliseconds.
    static void ReturnFreedMemory();
    /// For the engine: directs drawing at the whole display.
    static void Bind();

    // For drawing beside the main thread, in a context that shares the display's GL objects. A context is made and
    // destroyed on the thread that opened the display.

    /// Null where none can be made.
    static void* CreateSharedContext();
    static void DestroySharedContext(void* context);
    /// On the thread that draws with it, which lets it go with null before it ends. False when that fails.
    static bool MakeCurrent(void* context);

    // For drawing on other threads in contexts that share nothing with the display's, and need no window: made,
    // used and destroyed on one thread, which may be any.

    /// Null where none can be made.
    static void* CreateLoneContext();
    /// Also lets it go on this thread.
    static void DestroyLoneContext(void* context);
    static bool MakeLoneCurrent(void* context);
    /// Once no lone context is left. In a window they have a driver of their own, which this closes.
    static void EndLoneContexts();
};
