#pragma once

#include "engine/ui/UiItems.h"
#include "engine/ui/draw/Atlas.h"

class Material;
class TriangleBuffer;

/// The colours of a quad: `color`, multiplied more and more by `gradient` from `top` down to `bottom`.
struct Ink {
    Color color;
    Color gradient;
    float top = 1;
    float bottom = 0;
    bool additive = false;
    bool grey = false;
};

/// Gathers the quads of interface items and draws them in as few calls as their order allows. Masks and fills are cut
/// on the processor, so they do not end a batch. Lengths are in the space of the item at hand. Needs GL.
class Painter {
public:
    /// Keeps the points at which x * a + y * b + c is not negative.
    using HalfPlane = Vec3;

    Painter();
    ~Painter();

    /// False when nothing of the item could be seen.
    bool Begin(const UiItem& item);
    /// Draws what was gathered.
    void Flush();
    /// Between frames: tidies the atlas, and draws an empty triangle in each of the usual ways.
    void WarmUp();
    void TrimAtlas() { atlas.Trim(); }

    Atlas& Pictures() { return atlas; }
    /// Pixels to a unit at which pictures should be made. It does not follow every step of an animated scale.
    float Density() const { return density; }
    /// True when the item stands upright at exactly that density.
    bool IsPixelExact() const { return isPixelExact; }
    /// The nearest corner of a screen pixel, when the item is pixel exact.
    Vec2 Snap(Vec2 point) const;
    Rect Snap(Rect rect) const;
    /// What of the rectangle lies on the screen and inside the mask, when the item is pixel exact; else all of it.
    Rect Seen(Rect rect) const;

    /// Applies to the quads that follow, until the next item.
    void SetCut(std::initializer_list<HalfPlane> planes);
    /// So does this; null is the plain look. `picture` is the part of the atlas that the material may tile.
    void SetMaterial(const Material* value, Rect picture = {});
    void Quad(Rect rect, const AtlasRegion& region, const Ink& ink);
    void Fill(Rect rect, const Ink& ink);
    /// `border` is left, top, right and bottom, in units; `source` is the same as shares of the region.
    void Sliced(Rect rect, Vec4 border, const AtlasRegion& region, Vec4 source, const Ink& ink, bool hollow = false);
    void Rounded(Rect rect, float radius, float stroke, const Ink& ink);

private:
    struct Corner {
        Vec2 point;
        Vec2 uv;
    };
    struct Vertex {
        Vec4 position;
        Vec2 uv;
        std::uint8_t color[4];
    };
    struct State {
        /// Null for plain colour.
        const Texture* page = nullptr;
        bool grey = false;
        bool depthTest = false;
        const Material* material = nullptr;
        Vec4 tile;
        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        size_t firstIndex;
    };

    static bool UseShader(const State& state);
    void ChooseDensity(const UiItem& item);
    void CutPolygon(HalfPlane plane);
    void Emit(const Texture* page, const Ink& ink);

    Atlas atlas;
    std::unique_ptr<TriangleBuffer> buffer;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;

    ScreenPlane plane;
    Vec2 screenOrigin;
    /// The screen, or the part of it that the mask leaves, in pixels.
    Rect shown;
    float density = 1;
    float alpha = 1;
    bool isPixelExact = false;
    bool isGrey = false;
    bool depthTest = false;
    const Material* material = nullptr;
    Vec4 tile;
    /// The mask's come first.
    std::vector<HalfPlane> cuts;
    size_t maskCuts = 0;
    std::vector<Corner> polygon;
    std::vector<Corner> scratch;
};
