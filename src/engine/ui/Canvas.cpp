/*
 * Sizes and places root canvases for the screen and supplies the matrices to draw them with.
 * Enabled canvases sit in a shared list, which the layout phase walks to refit them before the
 * layout groups are rebuilt. Fit leaves world canvases alone, and nested ones follow their parent.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"

#include <glm/gtc/matrix_transform.hpp>

// Early, so that everything beneath a canvas wakes at its real size.
REFLECT(Canvas, FIELDS(mode, sortingOrder, overrideSorting, billboard, alwaysOnTop, planeDistance, isFitted),
        OPTIONAL(camera), ORDER(-2000))

namespace {

std::vector<Canvas*> canvases;

void LayOutInterface()
{
    static Vec2 fittedScreen;
    static unsigned fittedHierarchy = 0;
    // Kept apart from the next test so that both stored values are updated, even if the first has
    // changed.
    const bool resized = std::exchange(fittedScreen, Display::Size()) != Display::Size();
    const bool moved = std::exchange(fittedHierarchy, Object::HierarchyVersion()) != Object::HierarchyVersion();
    for (Canvas* canvas : canvases)
        if (resized || moved || canvas->Mode() == CanvasMode::Camera)
            canvas->Fit();
    LayoutGroup::RebuildChanged();
}

const FrameSystem layOut{Phase::Layout, &LayOutInterface};

} // namespace

const std::vector<Canvas*>& Canvas::All()
{
    return canvases;
}

Canvas* Canvas::RootOf(const Object& object)
{
    Canvas* root = nullptr;
    // Goes on to the top, so the outermost canvas wins.
    for (const Object* at = &object; at; at = at->ParentOrNull())
        if (const Ref<Canvas> canvas = at->GetComponent<Canvas>())
            root = canvas.Get();
    return root;
}

void Canvas::SetMode(CanvasMode value)
{
    mode = value;
    Fit();
}

Ref<Camera> Canvas::GetCamera() const
{
    return camera ? camera : Camera::Main();
}

void Canvas::SetCamera(Ref<Camera> value)
{
    camera = std::move(value);
    Fit();
}

void Canvas::Fit()
{
    if (mode == CanvasMode::World)
        return;
    Object& self = *GetObject();
    if (RootOf(self) != this) {
        // A canvas that was a root and now lies inside another drops its screen scale, once.
        if (std::exchange(isFitted, false)) {
            self.SetLocalScale(1);
            RectOf(&self)->Stretch();
        }
        return;
    }

    // At least one pixel, so an empty window cannot lead to a zero height that PlaceBefore divides
    // by.
    const Vec2 screen = glm::max(Display::Size(), Vec2{1});
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    scaleFactor = scaler ? CanvasScaler::ScaleFor(screen, scaler->ReferenceResolution(), scaler->Match())
                         : CanvasScaler::ScaleFor(screen);
    RectLayout& rect = *RectOf(&self);
    rect.SetPivot(Vec2{0.5f});
    // At a factor of 2, a 1920 by 1080 screen becomes 960 by 540 units, which the scale below
    // brings back to full size.
    rect.SetSize(screen / scaleFactor);
    isFitted = true;
    if (const Ref<Camera> viewer = mode == CanvasMode::Camera ? GetCamera() : nullptr)
        return PlaceBefore(*viewer, rect.Size().y);
    self.SetPosition({screen / 2.0f, 0});
    self.SetLocalScale(scaleFactor);
}

void Canvas::PlaceBefore(const Camera& viewer, float height)
{
    const Object& eye = *viewer.GetObject();
    // Half the height the camera sees at the canvas; a half of 2.7 over 540 units gives a scale of
    // 0.01.
    const float halfSeen = viewer.orthographic ? viewer.orthographicSize : planeDistance * viewer.ViewSlope();
    GetObject()->SetPose(eye.Position() + eye.Forward() * planeDistance, eye.Rotation());
    GetObject()->SetLocalScale(2 * halfSeen / height);
}

Mat4 Canvas::ToWorld(const Object& object) const
{
    const Ref<Camera> viewer = billboard && mode == CanvasMode::World ? GetCamera() : nullptr;
    if (!viewer)
        return object.WorldMatrix();
    // Takes out the canvas's own rotation and puts in the viewer's. The translations make it turn
    // about the canvas's position, and the objects themselves stay unchanged.
    const Quat turn = viewer->GetObject()->Rotation() * glm::conjugate(GetObject()->Rotation());
    return glm::translate(Mat4{1}, Position()) * glm::mat4_cast(turn) * glm::translate(Mat4{1}, -Position()) *
           object.WorldMatrix();
}

std::optional<Mat4> Canvas::Projection() const
{
    if (mode == CanvasMode::Overlay) {
        const Vec2 scale = 2.0f / glm::max(Display::Size(), Vec2{1});
        // Maps pixels to -1..1: on a width of 1920, x = 0 gives -1 and 960 gives 0. Depth is
        // flattened to 0.
        return Mat4{{scale.x, 0, 0, 0}, {0, scale.y, 0, 0}, {0, 0, 0, 0}, {-1, -1, 0, 1}};
    }
    const Ref<Camera> viewer = GetCamera();
    return viewer ? std::optional(viewer->ViewProjection()) : std::nullopt;
}

void Canvas::OnEnable()
{
    canvases.push_back(this);
    Fit();
}

void Canvas::OnDisable()
{
    std::erase(canvases, this);
}
