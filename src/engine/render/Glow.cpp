#include "engine/render/Glow.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderMath.h"

REFLECT(Glow, FIELDS(color, size, look, pool, nightOnly, offset, count, step, mirrored))

namespace {

constexpr Vec3 Mirror{-1, 1, 1};
/// Half as wide as this on the screen, an octagon's corners would save fewer pixels than its extra triangles cost.
constexpr float PixelsWorthCorners = 16;

/// Whether the look is nothing but a round blur, a flare, a ring or a disc, all of which keep inside their circle.
bool IsRound(EffectLook look)
{
    return look == EffectLook::Soft || look == EffectLook::Flare || look == EffectLook::Ring ||
           look == EffectLook::Disc;
}

} // namespace

Bounds Glow::WorldBounds() const
{
    // Most lamps stand still, so their box is worked out again only when one moves or its row changes.
    const Shape shape{offset, step, size, count, mirrored, GetObject()->PoseVersion()};
    if (boundsShape == shape)
        return worldBounds;
    boundsShape = shape;
    Bounds row = Including({offset, offset}, offset + step * float(count - 1));
    if (mirrored)
        row = Including(row, Bounds{row.min * Mirror, row.max * Mirror});
    worldBounds = Padded(row, std::max(size.x, size.y) / 2).Transformed(GetObject()->WorldMatrix());
    return worldBounds;
}

void Glow::Submit(DrawList& list) const
{
    const Color shown = color.WithAlpha(color.a * (nightOnly ? list.lighting.night : 1));
    if (shown.a <= 0)
        return;
    const Object& owner = *GetObject();
    const Viewpoint& view = list.view;
    const Vec2 half = size * std::abs(owner.WorldScale().x) / 2.0f;
    const bool round = IsRound(look);
    // Pixels on the screen to a metre at a depth of one metre.
    const float pixelsPerMetre = view.projection[1].y * view.pixelRows / 2;
    const float largest = std::max(half.x, half.y);
    const auto addShape = [&](Vec3 center, Vec3 right, Vec3 up, Color color) {
        // A row is seen as a whole, but most of its lamps may be behind the camera or off to the side.
        const Vec3 reach = glm::abs(right) + glm::abs(up);
        if (!view.Sees({center - reach, center + reach}))
            return;
        const float depth = std::max(glm::dot(center - view.position, view.forward), largest);
        if (round && largest * pixelsPerMetre > PixelsWorthCorners * depth)
            list.effects.AddRound(center, right, up, color);
        else
            list.effects.AddQuad(center, right, up, color);
    };
    const auto add = [&](Vec3 local) {
        const Vec3 center = owner.TransformPoint(local);
        if (pool) {
            addShape(center, owner.Right() * half.x, owner.Forward() * half.y, shown);
        } else {
            // Drawn a little in front of its lamp, or the lamp's own housing would cut it.
            const Vec3 forward = Math::Normalized(view.position - center) * (std::min(half.x, half.y) / 2);
            const float alpha = shown.a * view.NearFade(center, std::max(half.x, half.y));
            addShape(center + forward, view.right * half.x, view.up * half.y, shown.WithAlpha(alpha));
        }
    };

    // A pool lies under every other effect, as if it were furthest away.
    list.effects.Begin({look, 1, nullptr, pool},
                       pool ? view.position + view.forward * 1e6f : owner.TransformPoint(offset));
    for (int i = 0; i < count; ++i) {
        add(offset + step * float(i));
        if (mirrored)
            add((offset + step * float(i)) * Mirror);
    }
}
