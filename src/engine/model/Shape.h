#pragma once

#include "engine/base/Math.h"
#include "engine/model/Surface.h"

#include <array>
#include <functional>
#include <vector>

struct Corner {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

/// A convex face, as its corners in order.
using Facet = std::vector<Corner>;

/// The triangles of one element of a model, in its own space.
struct Shape {
    struct Triangle {
        std::array<Corner, 3> corners;
        /// Index into `panels`, or OwnSurface.
        int panel;
    };
    static constexpr int OwnSurface = -1;
    /// The panel of the quad that starts at a row and column of a grid.
    using PanelOf = std::function<int(size_t row, size_t column)>;

    std::vector<Triangle> triangles;
    /// For faces that do not take the element's surface.
    std::vector<Surface> panels;

    /// It faces the way its normals do, whichever way round its corners run. Triangles without area are dropped.
    void AddFacet(const Facet& facet, int panel = OwnSurface);
    /// A skin over rows of equal length; it faces along cross(next column, next row). A row whose ends meet is a ring.
    /// Quads that meet at less than `smoothAngle` share normals, and a doubled row or column makes a crease.
    void AddGrid(const std::vector<std::vector<Vec3>>& rows, float smoothAngle, const PanelOf& panelOf = {});
    void Rotate(Quat rotation);
    Bounds Extent() const;
};

/// One of the six sides from which a flat figure is seen. Its points are (x, y) from the back and the front, (z, y)
/// from the right and the left, and (x, z) from the top and the bottom.
struct Side {
    /// Axis indices.
    int across;
    int up;
    int depth;
    /// Which way along the depth axis the onlooker stands.
    float sign;

    static Side Read(ModelElement& element, std::string_view attribute);

    Vec2 Flatten(Vec3 point) const { return {point[across], point[up]}; }
    Vec3 Place(Vec2 point, float atDepth) const;
    Vec3 Normal() const { return Place({}, sign); }
    /// True where the first coordinate grows to the onlooker's left.
    bool IsSeenFromBehind() const { return depth == 2 ? sign > 0 : sign < 0; }
};
