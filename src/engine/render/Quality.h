#pragma once

enum class ShadowQuality { Off, Hard, Soft };
enum class ShadowResolution { Low, Medium, High };

/// What the picture may cost. None of it changes how the game plays.
struct Quality {
    static constexpr float DenseDisplayRows = 2160;

    inline static ShadowQuality shadows = ShadowQuality::Soft;
    inline static ShadowResolution shadowResolution = ShadowResolution::Medium;
    /// Metres ahead of the camera; 0 gives no shadows.
    inline static float shadowDistance = 50;
    inline static bool antiAliasing = true;
    /// The world is drawn with at most this share of the pixel rows of a dense display, so a display that is coarse
    /// already loses nothing. The interface is always sharp.
    inline static float renderScale = 1;
    /// The sun counts as one; a spot needs a second.
    inline static int pixelLightCount = 4;

    /// Draws as a graphics card would, however slowly. FIVELANE_FULL_QUALITY in the environment sets it.
    static bool fullOnSoftware;

    /// Whether the cheaper ways of software GL are in use.
    static bool Economises();
    static int SystemMemoryMb();
    /// OpenGL ES cannot tell, so this is the quarter of the system's memory that shared graphics usually get.
    static int GraphicsMemoryMb() { return SystemMemoryMb() / 4; }
};
