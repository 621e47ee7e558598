/*
 * Flattens the object trees of the canvases into one list, in the order they are painted. RootsFor
 * picks the root canvases for the purpose, a Walker goes down each tree, and Collect sorts the
 * result by layer. Drawing yields graphics and key hints; a query yields control areas and
 * graphics, including those that are fully transparent.
 */
#include "engine/ui/UiItems.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace UiItems {
namespace {

// Passes inherited state down by value, so that what one branch changes does not reach its
// siblings.
class Walker {
public:
    Walker(std::vector<UiItem>& items, Purpose purpose) : items(items), isDrawing(purpose != Purpose::Query) {}

    /// `item` holds what the object inherits.
    void Visit(Object& object, UiItem item, Mat4 projection)
    {
        const Vec3 scale = object.LocalScale();
        // Such an object is flat, and so is what lies beneath it, so the branch is left out.
        if (scale.x == 0 || scale.y == 0)
            return;
        Parts parts;
        if (!Inherit(object, item, parts) || (isDrawing && item.alpha <= 0))
            return;

        item.object = &object;
        // The matrix work is done only where it is used; an object with none of these parts adds
        // no item, so the values it inherited do no harm.
        if (parts.control || parts.mask || parts.hasGraphic) {
            item.rect = RectOf(&object)->LocalRect();
            item.plane = {projection * item.root->ToWorld(object)};
        }
        // Comes before the graphics, because it can grey the item and shrink its plane, and both
        // must reach the graphics and the children.
        if (parts.control)
            AddControl(*parts.control, item, projection);
        if (parts.hasGraphic)
            AddGraphics(item);
        // Kept from before the mask, so that an object's key hint is not cut off by its own mask.
        const UiItem own = item;
        if (parts.mask) {
            const Rect window = item.plane.ToScreen(parts.mask->padding.Shrink(item.rect)).value_or(Rect{});
            // Nested masks can only narrow the window: 0..100 and 50..200 leave 50..100.
            item.mask = item.mask ? Overlap(*item.mask, window) : window;
        }

        for (const auto& child : object.ChildList())
            if (child->IsActiveSelf())
                Visit(*child, item, projection);
        // Added after the children so that it is painted over them.
        if (isDrawing && parts.control && ShowsHint(*parts.control))
            Add(UiItem::Kind::KeyHint, own).control = parts.control;
    }

private:
    struct Parts {
        Control* control = nullptr;
        const Mask* mask = nullptr;
        bool hasGraphic = false;
    };

    /// False when a disabled canvas hides the object.
    static bool Inherit(const Object& object, UiItem& item, Parts& parts)
    {
        for (const auto& owned : object.ComponentList()) {
            Component* component = owned.get();
            const ComponentType& type = component->Reflection();
            if (type.IsA(Canvas::StaticReflection())) {
                const auto& canvas = *static_cast<Canvas*>(component);
                // Tested ahead of the general check below: a disabled canvas hides the whole
                // branch, while another disabled component is merely passed over.
                if (!canvas.IsEnabled())
                    return false;
                if (canvas.overrideSorting) {
                    item.order = canvas.sortingOrder;
                    // A canvas with its own order also escapes the masks above it, though a mask
                    // on the same object still applies to its children.
                    item.mask.reset();
                }
            } else if (!component->IsEnabled()) {
                continue;
            } else if (type.IsA(Graphic::StaticReflection())) {
                parts.hasGraphic = true;
            } else if (type.IsA(Control::StaticReflection())) {
                // Among several controls the first with keys wins; when none has keys, the last
                // one does.
                if (!parts.control || parts.control->key.keys.empty())
                    parts.control = static_cast<Control*>(component);
            } else if (type.IsA(Mask::StaticReflection())) {
                parts.mask = static_cast<Mask*>(component);
            } else if (type.IsA(CanvasGroup::StaticReflection())) {
                const auto& group = *static_cast<CanvasGroup*>(component);
                // Groups multiply, so 0.5 within 0.5 gives 0.25, and once a group lets raycasts
                // through, nothing deeper can block them again.
                item.alpha *= group.Alpha();
                item.blocksRaycasts &= group.blocksRaycasts;
            }
        }
        return true;
    }

    static bool ShowsHint(const Control& control)
    {
        return Control::showKeyHints && control.keyHint && !control.key.keys.empty() && control.AcceptsInput();
    }

    UiItem& Add(UiItem::Kind kind, const UiItem& item)
    {
        // The reference holds only until the next item is added, as the vector may then move its
        // contents.
        UiItem& added = items.emplace_back(item);
        added.kind = kind;
        return added;
    }

    void AddControl(Control& control, UiItem& item, Mat4& projection)
    {
        item.grey |= control.greyWhenLocked && !control.IsInteractable();
        // Queries ignore the drawn scale, so a control's area does not shrink under the finger
        // pressing it.
        if (!isDrawing) {
            Add(UiItem::Kind::ControlArea, item).control = &control;
        } else if (const float scale = control.DrawnScale(); scale != 1) {
            const Vec4 center = item.plane.ToClip(item.rect.Center());
            // Keeps the centre in place: at 0.4 with a scale of 0.9 the shift is 0.04, and 0.4 *
            // 0.9 + 0.04 is 0.4 again.
            const Vec2 shift = Vec2{center} / center.w * (1 - scale);
            const Mat4 give{{scale, 0, 0, 0}, {0, scale, 0, 0}, {0, 0, 1, 0}, {shift, 0, 1}};
            // Changes the caller's projection, so the children shrink along; the item's plane was
            // worked out earlier and needs the same step.
            projection = give * projection;
            item.plane.toClip = give * item.plane.toClip;
        }
    }

    void AddGraphics(const UiItem& item)
    {
        for (const auto& component : item.object->ComponentList())
            if (component->IsEnabled() && component->Reflection().IsA(Graphic::StaticReflection()))
                Add(UiItem::Kind::Graphic, item).graphic = static_cast<Graphic*>(component.get());
    }

    std::vector<UiItem>& items;
    bool isDrawing;
};

struct Root {
    Canvas* canvas;
    Mat4 projection;
    float distance;
};

/// The farthest first.
std::vector<Root> RootsFor(Purpose purpose)
{
    std::vector<Root> roots;
    for (Canvas* canvas : Canvas::All()) {
        const bool isOverlay = canvas->Mode() == CanvasMode::Overlay;
        // A query takes both kinds of canvas, drawing only the one it was asked for.
        if (purpose != Purpose::Query && isOverlay != (purpose == Purpose::DrawOverlay))
            continue;
        const auto projection = canvas->Projection();
        // Nested canvases are skipped here, since the walk reaches them from their root. Overlays
        // get distance 0 and so come after canvases in front of the camera.
        if (projection && Canvas::RootOf(*canvas->GetObject()) == canvas)
            roots.push_back({canvas, *projection, isOverlay ? 0 : (*projection * Vec4{canvas->Position(), 1}).w});
    }
    std::ranges::stable_sort(roots, std::greater{}, &Root::distance);
    return roots;
}

} // namespace

std::vector<UiItem> Collect(Purpose purpose)
{
    constexpr size_t UsualCount = 128;
    std::vector<UiItem> items;
    items.reserve(UsualCount);
    Walker walker(items, purpose);
    for (const Root& root : RootsFor(purpose))
        walker.Visit(*root.canvas->GetObject(), {.root = root.canvas, .order = root.canvas->sortingOrder},
                     root.projection);

    const auto rank = [](const UiItem& item) {
        // False sorts before true, which puts overlays last, above the rest; within each group the
        // order decides.
        return std::pair(item.root->Mode() == CanvasMode::Overlay, item.order);
    };
    if (!std::ranges::is_sorted(items, {}, rank))
        std::ranges::stable_sort(items, {}, rank);
    return items;
}

} // namespace UiItems
