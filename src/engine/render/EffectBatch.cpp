/*
 * Collects the shapes of many effects into one vertex and index list, then sorts and draws them
 * together. Reset takes the view and the scene's light and must come first; Begin opens a run and
 * sets the light, opacity and texture cell that the Add methods then use. Each of those appends
 * vertices and indices and moves the end of the last run, so none may be called before a Begin.
 * Draw orders whole runs by depth, never the shapes inside one, and joins neighbours that share a
 * texture and shader.
 */
#include "engine/render/EffectBatch.h"

#include "engine/render/BuiltInTextures.h"
#include "engine/render/Lighting.h"
#include "engine/render/MaterialShader.h"
#include "engine/render/RenderMath.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

void EffectBatch::Reset(const Viewpoint& newView, const Lighting& lighting)
{
    // Only the address is kept, so the viewpoint has to stay alive while effects are still being
    // added.
    view = &newView;
    sceneLight = lighting.Average();
    vertices.clear();
    indices.clear();
    runs.clear();
}

void EffectBatch::Begin(const Style& style, Vec3 position)
{
    // At 0.25 the light is three quarters of the way to white and the opacity is 0.75; from a
    // third upward the scene's light no longer counts.
    const float additive = Math::Clamp01(style.additive);
    // With premultiplied blending, less alpha for the same colour is what makes a shape additive.
    light = glm::mix(sceneLight, Vec3{1}, std::min(additive * 3, 1.0f));
    opacity = 1 - additive;
    const bool workedOut = style.workedOut && style.look == EffectLook::Soft && !style.sprite;
    // What is worked out is given its place in the circle, from -1 to 1 across.
    cell = workedOut      ? Rect{{-1, -1}, {1, 1}}
           : style.sprite ? Rect{{0, 0}, {1, 1}}
                          : BuiltInTextures::CellOf(style.look);
    // Depth is measured along the view direction from the effect's own position, and the run
    // starts out empty.
    runs.push_back({glm::dot(position - view->position, view->forward), std::uint32_t(runs.size()), style.sprite,
                    workedOut, indices.size(), indices.size()});
}

std::array<std::uint8_t, 4> EffectBatch::Pack(Color color) const
{
    // The colour is premultiplied here, and the added half rounds to nearest: white at alpha 0.5
    // in full light gives 128 in each channel, but an alpha byte of 0 if fully additive.
    const Vec4 bytes = glm::clamp(Vec4{ToVec3(color) * light, opacity} * color.a, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {std::uint8_t(bytes.x), std::uint8_t(bytes.y), std::uint8_t(bytes.z), std::uint8_t(bytes.w)};
}

void EffectBatch::CloseQuad()
{
    const auto first = std::uint32_t(vertices.size() - 4);
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    runs.back().endIndex = indices.size();
}

void EffectBatch::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color)
{
    const auto packed = Pack(color);
    // Four zero bytes would leave the picture as it is under premultiplied blending.
    if (packed == decltype(packed){})
        return;
    vertices.push_back({center - right + up, cell.min, packed});
    vertices.push_back({center + right + up, {cell.max.x, cell.min.y}, packed});
    vertices.push_back({center - right - up, {cell.min.x, cell.max.y}, packed});
    vertices.push_back({center + right - up, cell.max, packed});
    CloseQuad();
}

void EffectBatch::AddRound(Vec3 center, Vec3 right, Vec3 up, Color color)
{
    // A round look has nothing this far out from its middle, but for a trace in its smallest mipmaps, so a pixel beyond
    // the octagon would have added nothing that shows.
    constexpr float Reach = 0.97f;
    constexpr int Corners = 8;
    static const auto corners = [] {
        std::array<Vec2, Corners> made;
        // The corners lie further out than Reach so that the sides just touch that circle: the
        // first is at about (0.97, 0.40), which keeps every corner inside the cell.
        const float half = glm::pi<float>() / Corners;
        for (int i = 0; i < Corners; ++i)
            made[size_t(i)] =
                Vec2{std::cos(half * float(2 * i + 1)), std::sin(half * float(2 * i + 1))} * (Reach / std::cos(half));
        return made;
    }();
    const auto packed = Pack(color);
    if (packed == decltype(packed){})
        return;
    const auto first = std::uint32_t(vertices.size());
    for (const Vec2& corner : corners) {
        const Vec2 uv = glm::mix(cell.min, cell.max, Vec2{corner.x + 1, 1 - corner.y} / 2.0f);
        vertices.push_back({center + right * corner.x + up * corner.y, uv, packed});
    }
    // The octagon is convex, so a fan of six triangles from its first corner covers it.
    for (std::uint32_t i = 1; i + 1 < Corners; ++i)
        indices.insert(indices.end(), {first, first + i, first + i + 1});
    runs.back().endIndex = indices.size();
}

void EffectBatch::AddRibbon(std::span<const RibbonPoint> points, bool flat)
{
    for (size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // The direction runs from the previous point to the next, which smooths the bends; at
        // either end the point itself stands in for the missing neighbour.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const Vec3 facing = flat ? Axis::Up : view->position - point.position;
        const Vec3 side = Math::Normalized(glm::cross(along, facing)) * (point.width / 2);
        // Even an invisible point keeps its two vertices, since CloseQuad joins the last four and
        // the next point needs this pair.
        const auto packed = Pack(point.color);
        vertices.push_back({point.position - side, {cell.min.x, 0.5f}, packed});
        vertices.push_back({point.position + side, {cell.max.x, 0.5f}, packed});
        if (i > 0)
            CloseQuad();
    }
}

void EffectBatch::Draw()
{
    if (indices.empty())
        return;
    // The sort is not stable, so the sequence keeps runs of equal depth in the order they were
    // begun.
    std::ranges::sort(runs, {}, [](const Run& run) { return std::pair(-run.depth, run.sequence); });
    sortedIndices.clear();
    for (const Run& run : runs)
        sortedIndices.insert(sortedIndices.end(), indices.data() + run.firstIndex, indices.data() + run.endIndex);

    const GlTimer timer;
    static const VertexLayout layout(sizeof(EffectVertex), {{3, GL_FLOAT, offsetof(EffectVertex, position)},
                                                            {2, GL_FLOAT, offsetof(EffectVertex, uv)},
                                                            {4, GL_UNSIGNED_BYTE, offsetof(EffectVertex, color)}});
    static TriangleBuffer buffer(layout);
    buffer.Upload(vertices.data(), vertices.size(), sortedIndices);
    Gl::SetBlend(Blend::Alpha);
    // Effects hide behind solid things but write no depth, so they can blend over one another.
    Gl::SetDepth(true, false);
    Gl::SetBackFaceCulling(false);
    Gl::SetDecal(true);
    size_t first = 0;
    size_t end = 0;
    const MaterialShader* used = nullptr;
    for (size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        // Runs pile up until the sprite or the shader changes: with 6 and 12 indices of one sprite
        // and then 6 of another, the draws are 18 from 0 and 6 from 18.
        end += run.endIndex - run.firstIndex;
        if (end == first ||
            (i + 1 < runs.size() && runs[i + 1].sprite == run.sprite && runs[i + 1].workedOut == run.workedOut))
            continue;
        const MaterialShader* shader = MaterialShader::Get("Effects", run.workedOut ? "SOFT" : "");
        if (shader && shader != used) {
            shader->Use();
            used = shader;
        }
        if (shader) {
            if (!run.workedOut)
                (run.sprite ? run.sprite->WorldTexture() : BuiltInTextures::Effects()).Bind();
            buffer.Draw(first, end - first);
        }
        // This moves on even when there was no shader to draw with, so that later ranges still
        // start in the right place.
        first = end;
    }
    Gl::SetDecal(false);
}
