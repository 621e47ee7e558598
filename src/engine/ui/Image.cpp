/*
 * Draws a sprite or plain shape in its rectangle, whole or partly filled. Paint settles the
 * rectangle and the fill, then hands over to PaintShape, once for a linear fill and once per wedge
 * for a radial one. PaintShape chooses between a rounded shape, a flat fill, a stretched picture
 * and a nine-sliced frame. Sprites come from the painter's atlas at the pixel size they are shown
 * at, and the image holds on to the last pictures it was given.
 */
#include "engine/ui/Image.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScreenPlane.h"
#include "engine/ui/draw/Painter.h"

REFLECT(Image,
        FIELDS(fill, fillAmount, fillOrigin, clockwise, preserveAspect, cover, borderScale, hollow, radius, stroke,
               additive, grey, smooth),
        OPTIONAL(sprite, material), HANDLERS(SetFillAmount))

namespace {

/// Keeps what lies clockwise of the ray from `center` at `degrees`, counted anticlockwise from the right.
Painter::HalfPlane ClockwiseOf(Vec2 center, float degrees)
{
    // At 90 degrees, straight up, the normal is (1, 0), so the right half is kept.
    const Vec2 normal{std::sin(degrees * Math::DegToRad), -std::cos(degrees * Math::DegToRad)};
    return {normal, -glm::dot(normal, center)};
}

float AngleOf(FillOrigin origin)
{
    return origin == FillOrigin::Right ? 0 : origin == FillOrigin::Top ? 90 : origin == FillOrigin::Left ? 180 : 270;
}

} // namespace

void Image::SetNativeSize()
{
    if (sprite)
        Layout().SetSize(sprite->Size());
}

void Image::SetMaterial(std::shared_ptr<Material> value)
{
    // Setting the material it already owns keeps the ownership; with another one, OwnMaterial
    // copies afresh.
    ownsMaterial = ownsMaterial && value == material;
    material = std::move(value);
}

const std::shared_ptr<Material>& Image::OwnMaterial()
{
    // The flag is raised in the same step as it is read, so that only the first call copies.
    if (!std::exchange(ownsMaterial, true))
        material = (material ? material : Assets::Load<Material>("Materials/Image"))->Copy();
    return material;
}

std::shared_ptr<Sprite> Image::ShownSprite() const
{
    constexpr std::string_view PaintProperty = "_MainColor";
    if (sprite && material && material->Has(PaintProperty))
        if (auto painted = sprite->Painted(material->GetColor(PaintProperty)))
            return painted;
    return sprite;
}

void Image::OnWake()
{
    const RectLayout* rect = RectLayout::Find(*GetObject());
    // A size delta of zero means no size only where the anchors coincide; between anchors that lie
    // apart it means stretched exactly to them.
    if (rect && rect->AnchorMin() == rect->AnchorMax() && rect->SizeDelta() == Vec2{})
        SetNativeSize();
}

bool Image::IsSliced() const
{
    return sprite ? sprite->Border() != Vec4{} : radius > 0 || stroke > 0;
}

Rect Image::CoveringParent(Rect rect) const
{
    const Object& self = *GetObject();
    const Object* parent = self.ParentOrNull();
    const RectLayout* outer = parent ? RectLayout::Find(*parent) : nullptr;
    if (!outer || !HasArea(rect))
        return rect;
    // The parent's corners in this image's own space, which may be moved, scaled or turned.
    const Rect around = outer->LocalRect();
    // The farthest that a parent's corner lies from this image's centre, along each axis.
    Vec2 reach{};
    for (const Vec2& corner :
         {around.min, around.max, Vec2{around.min.x, around.max.y}, Vec2{around.max.x, around.min.y}}) {
        const Vec3 world = parent->TransformPoint(Vec3{corner, 0});
        reach = glm::max(reach, glm::abs(Vec2{self.InverseTransformPoint(world)} - rect.Center()));
    }
    const Vec2 half = rect.Size() / 2.0f;
    // An image of 100 by 100 centred in a parent of 300 by 200 has a reach of (150, 100) and a
    // half of 50, so it grows 3 times, to 300 by 300. The 1 keeps it from ever shrinking.
    const float growth = std::max({1.0f, reach.x / half.x, reach.y / half.y});
    return {rect.Center() - half * growth, rect.Center() + half * growth};
}

Rect Image::DrawnRect() const
{
    const Rect rect = cover ? CoveringParent(Layout().LocalRect()) : Layout().LocalRect();
    if (!preserveAspect || !sprite)
        return rect;
    // The smaller ratio fits the sprite inside: a square of 100 in 200 by 100 has ratios 2 and 1,
    // and stays 100 wide, centred.
    const Vec2 ratio = rect.Size() / sprite->Size();
    const Vec2 half = sprite->Size() * std::min(ratio.x, ratio.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::Paint(Painter& painter)
{
    if (!HasArea(DrawnRect()) || (fill != FillMethod::None && !(fillAmount > 0)))
        return;
    const Rect rect = painter.Snap(DrawnRect());
    if (fill == FillMethod::None || fillAmount >= 1)
        return PaintShape(painter, rect, rect);
    if (fill == FillMethod::Radial)
        return PaintRadially(painter, rect);

    const int axis = fill == FillMethod::Horizontal ? 0 : 1;
    // A quarter of a 200 wide image leaves out 150, at the end opposite the origin.
    const float removed = rect.Size()[axis] * (1 - fillAmount);
    Rect part = rect;
    if (fillOrigin == FillOrigin::Right || fillOrigin == FillOrigin::Top)
        part.min[axis] += removed;
    else
        part.max[axis] -= removed;
    // A plain picture is drawn whole and cut, so it does not squeeze. A sliced one is laid out
    // anew in the shorter part instead, which keeps its far end.
    if (!IsSliced()) {
        const Vec2 along{axis == 0, axis == 1};
        painter.SetCut({{along, -part.min[axis]}, {-along, part.max[axis]}});
    }
    PaintShape(painter, rect, part);
}

// In wedges of at most a half turn, each of which two straight cuts can make.
void Image::PaintRadially(Painter& painter, Rect rect) const
{
    constexpr float HalfTurn = 180;
    const float sweep = 2 * HalfTurn * fillAmount;
    // Wedges are always made clockwise. An anticlockwise fill therefore starts a full sweep ahead
    // and ends at its origin.
    const float start = AngleOf(fillOrigin) + (clockwise ? 0 : sweep);
    // Clockwise from the top at 0.75, the sweep is 270: one wedge from 90 to -90 degrees, the next
    // from -90 to -180.
    for (float done = 0; done < sweep; done += HalfTurn) {
        const float end = start - std::min(done + HalfTurn, sweep);
        painter.SetCut({ClockwiseOf(rect.Center(), start - done), -ClockwiseOf(rect.Center(), end)});
        PaintShape(painter, rect, rect);
    }
}

void Image::PaintShape(Painter& painter, Rect whole, Rect part) const
{
    // The gradient runs over the whole height, so a partial fill shows its share of it and not a
    // compressed one.
    const Ink ink{GetColor(), gradient, whole.max.y, whole.min.y, additive, grey};
    painter.SetMaterial(material.get());
    if (!sprite)
        return IsSliced() ? painter.Rounded(part, radius, stroke, ink) : painter.Fill(whole, ink);
    if (!IsSliced()) {
        // A picture that hangs over the edge of the screen need only be made as far as it shows; a material may read
        // all of it.
        const Rect seen = material ? whole : painter.Seen(whole);
        if (!HasArea(seen))
            return;
        // Here the share of the picture that shows, in 0..1: with the left half off the screen it
        // runs from 0.5 to 1 across. The pixel size below remains that of the whole picture.
        const Rect part{(seen.min - whole.min) / whole.Size(), (seen.max - whole.min) / whole.Size()};
        Vec2 pixels = whole.Size() * painter.Density();
        if (smooth)
            pixels = glm::min(pixels, sprite->Size());
        const AtlasRegion region = painter.Pictures().SpriteAt(ShownSprite(), pixels, part);
        Hold(region.holder);
        // Set again because only now is it known where in the atlas the picture lies.
        painter.SetMaterial(material.get(), region.uv);
        if (region.page)
            painter.Quad(seen, region, ink);
        return;
    }

    // A frame too large for its rectangle shrinks as a whole, so that round ends stay round.
    const Vec2 size = sprite->Size();
    const Vec4 border = sprite->Border();
    // How often the two borders fit along each axis. Borders of 40 and 40 in a width of 60 give
    // 0.75, and the whole frame shrinks to that. The lower bound serves sprites without a border
    // on one axis.
    const Vec2 room = whole.Size() / glm::max(Vec2{border.x + border.z, border.y + border.w}, 1e-3f);
    const Vec2 wanted = size * std::min({borderScale, room.x, room.y});
    const Vec2 pixels = glm::max(glm::round(wanted * painter.Density()), 1.0f);
    // Where pixels count, the frame takes the size of its rounded picture, so that it is not
    // resampled: at a density of 2, a wanted 10.3 becomes 21 pixels and is drawn 10.5 wide.
    const Vec2 drawn = painter.IsPixelExact() ? pixels / painter.Density() : wanted;
    const Vec4 shares = border / Vec4{size, size};
    const AtlasRegion region = painter.Pictures().SpriteAt(sprite, pixels);
    Hold(region.holder);
    if (region.page)
        painter.Sliced(part, shares * Vec4{drawn, drawn}, region, shares, ink, hollow);
}

void Image::LetGoOfHiddenPictures(const Object& root)
{
    for (const Ref<Image>& image : root.GetComponentsInChildren<Image>(Hidden::Include))
        if (!image->IsActiveAndEnabled())
            image->heldPictures = {};
}

void Image::Hold(const std::shared_ptr<const void>& holder) const
{
    // The newest comes first and the older of the two drops out: after A and B, showing C leaves C
    // and B. A picture already held changes nothing, so repainting does not push the other one
    // out.
    if (holder && holder != heldPictures[0] && holder != heldPictures[1])
        heldPictures = {holder, heldPictures[0]};
}
