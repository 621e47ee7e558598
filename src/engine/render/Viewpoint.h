#pragma once

#include "engine/scene/Layers.h"

#include <array>
#include <limits>
#include <optional>

class Camera;

/// A point of view for one pass, and what can be seen from it.
struct Viewpoint {
    static Viewpoint Of(const Camera& camera);
    static Mat4 Matrix(Vec3 position, Quat rotation);

    Viewpoint() = default;
    Viewpoint(Vec3 position, Quat rotation, const Mat4& projection);

    bool Sees(const Bounds& bounds) const;
    bool Sees(const Bounds& bounds, int layer) const;
    /// To the nearest point of the box.
    float DistanceTo(const Bounds& bounds) const;
    /// How far ahead the box begins.
    float DepthOf(const Bounds& bounds) const;
    /// A box around the whole view as far as its reach, for `extent`.
    Bounds Enclosure() const;
    /// The alpha left to a billboard of that radius: one that the camera is about to pass would cover the screen.
    float NearFade(Vec3 center, float radius) const;
    /// Of a view along the light into a shadow map: from now on it sees only what can cast a shadow on what `shown`
    /// sees up to `depth` ahead. Nothing that takes a shadow lies below `ground`, so a thing shades no further from
    /// itself than its top stands above that, and never further than `reach`.
    void KeepOnlyCastersInto(const Viewpoint& shown, float depth, Vec3 toLight, float ground, float reach);

    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Mat4 projection{1};
    Mat4 viewProjection{1};
    /// Nothing further ahead can be seen, for the fog.
    float reach = std::numeric_limits<float>::max();
    /// A box around all that can be seen. It rules out wide things that the view's own sides, taken singly, let by.
    std::optional<Bounds> extent;
    /// The height of the picture, by which detail is chosen; 0 asks for all of it.
    float pixelRows = 0;
    float detail = 1;
    LayerMask layers = LayerMask::All();
    std::array<float, Layers::Count> layerDistances{};

private:
    struct Shaded {
        /// Facing inwards, of unit length.
        std::array<Vec4, 6> planes;
        Vec3 toLight;
        float ground;
        float reach;
    };

    bool CanShade(const Bounds& bounds) const;

    /// Facing inwards.
    std::array<Vec4, 6> planes;
    std::optional<Shaded> shaded;
};
