#pragma once

#include "engine/ui/RectLayout.h"

class Camera;

enum class CanvasMode {
    /// Over everything. World positions beneath it are screen pixels from the bottom left.
    Overlay,
    /// Fills a camera's view at a distance, so that models can stand among its panels.
    Camera,
    /// Stays where its object is, readable from its -z side.
    World
};

/// The root of an interface. One beneath another only changes the order of what it holds, if it overrides sorting.
class Canvas : public Component {
    COMPONENT(Canvas, Component)
public:
    /// Those that are active and enabled, oldest first.
    static const std::vector<Canvas*>& All();
    /// The outermost canvas at or above an object; null when there is none.
    static Canvas* RootOf(const Object& object);

    CanvasMode Mode() const { return mode; }
    void SetMode(CanvasMode value);
    /// The main camera unless one was set. Empty when there is neither.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> value);

    /// Screen pixels to a unit of an overlay or camera canvas.
    float ScaleFactor() const { return scaleFactor; }
    /// Sizes and places a root canvas for the screen as it is now. It happens by itself in each frame.
    void Fit();

    /// From the own space of an object beneath this root canvas to the world as it is drawn, billboard included.
    Mat4 ToWorld(const Object& object) const;
    /// From the world to clip space; nothing for a canvas that lacks its camera.
    std::optional<Mat4> Projection() const;

    /// Higher is drawn later and hit first.
    int sortingOrder = 0;
    /// For a nested canvas: use `sortingOrder`, and escape the masks above.
    bool overrideSorting = false;
    /// A world canvas is drawn facing the camera, whatever its object's rotation.
    bool billboard = false;
    /// A world or camera canvas is not hidden by what stands before it.
    bool alwaysOnTop = false;
    float planeDistance = 100;

private:
    void OnEnable() override;
    void OnDisable() override;
    void PlaceBefore(const Camera& viewer, float height);

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    float scaleFactor = 1;
    bool isFitted = false;
};
