#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/EffectLook.h"

#include <array>
#include <span>
#include <vector>

class Sprite;
struct Lighting;
struct Viewpoint;

/// Gathers the particles, ribbons and glows of one picture, and draws them from far to near in as few calls as it can.
class EffectBatch {
public:
    struct Style {
        EffectLook look;
        /// 0 covers and is lit by the scene; 1 adds light.
        float additive;
        const Sprite* sprite = nullptr;
        /// Of the soft look: worked out for each pixel rather than read from the texture, which software GL does in
        /// far less time. Each change from one to the other is a draw call, so it is for what is drawn together.
        bool workedOut = false;
    };

    struct RibbonPoint {
        Vec3 position;
        float width;
        Color color;
    };

    void Reset(const Viewpoint& newView, const Lighting& lighting);

    /// Begins the shapes of one effect, which are drawn in the order they are added.
    void Begin(const Style& style, Vec3 position);
    /// `right` and `up` reach from the centre to the edges.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color);
    /// The same for a look that is round: only the octagon around its circle, which leaves out a fifth of the pixels.
    void AddRound(Vec3 center, Vec3 right, Vec3 up, Color color);
    void AddRibbon(std::span<const RibbonPoint> points, bool flat);

    void Draw();
    /// Since the last reset.
    size_t Triangles() const { return indices.size() / 3; }

private:
    struct EffectVertex {
        Vec3 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };

    struct Run {
        float depth;
        /// Its place among the runs before they are sorted, for those at the same depth.
        std::uint32_t sequence;
        const Sprite* sprite;
        bool workedOut;
        size_t firstIndex;
        size_t endIndex;
    };

    std::array<std::uint8_t, 4> Pack(Color color) const;
    /// Joins the last four vertices.
    void CloseQuad();

    const Viewpoint* view = nullptr;
    Vec3 sceneLight;
    /// What the colours of the effect begun last are multiplied by, and its alpha.
    Vec3 light{1};
    float opacity = 1;
    Rect cell;
    std::vector<EffectVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> sortedIndices;
    std::vector<Run> runs;
};
