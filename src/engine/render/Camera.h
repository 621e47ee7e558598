#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <array>

class RenderTarget;
class Texture;

enum class CameraClear {
    Sky,
    Color,
    /// Draws over the cameras before it.
    Depth
};

/// Looks along its object's +z. Screen points are pixels from the bottom left corner; viewport points run 0..1.
class Camera : public Component {
    COMPONENT(Camera, Component)
public:
    static constexpr Color DefaultBackground{0.043f, 0.063f, 0.125f, 1};

    Camera();
    ~Camera() override;

    /// The enabled camera of the lowest depth that draws to the display; it may be empty.
    static Ref<Camera> Main();
    /// The enabled cameras.
    static const std::vector<Camera*>& All();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// On a narrower screen than this the view opens upwards and downwards, so that it keeps its width.
    float narrowestAspect = 0;
    float nearClip = 0.3f;
    float farClip = 1000;
    bool orthographic = false;
    /// Half the height seen.
    float orthographicSize = 5;
    /// A higher one is drawn later.
    int depth = 0;
    CameraClear clear = CameraClear::Sky;
    Color backgroundColor = DefaultBackground;
    LayerMask cullingMask = LayerMask::All();
    /// How far each layer is seen; 0 means as far as the far clip.
    std::array<float, Layers::Count> layerCullDistances{};
    /// Below 1, meshes are simplified and reach their `maxDistance` that much sooner.
    float detail = 1;
    bool shadows = true;
    /// When set, the camera draws into a texture of this many pixels, before the cameras that draw to the display.
    Vec2 textureSize;

    Event<> OnBeforeDraw;
    Event<> OnAfterDraw;

    /// Half the view's height at a distance of 1.
    float ViewSlope() const;
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }

    bool DrawsToTexture() const { return textureSize.x >= 1 && textureSize.y >= 1; }
    /// Null until it has been drawn. Its v = 0 is the bottom.
    const Texture* TargetTexture() const;
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }

    Mat4 View() const;
    Mat4 Projection() const;
    Mat4 ViewProjection() const { return Projection() * View(); }

    /// z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// Whether a box in world space on that layer would be drawn. Needs no GL.
    bool Sees(const Bounds& bounds, int layer = Layers::Default) const;

private:
    friend class Renderer;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<RenderTarget> target;
};
