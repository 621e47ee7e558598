/*
 * Turns grids and convex faces into the triangles of a `Shape`, and places a side's flat points in
 * space. `AddGrid` works out one normal for each quad, blends these at the quad's corners and
 * hands the result to `AddFacet`, which splits it and settles the winding by the corner normals.
 * Quads and triangles without area are left out on the way, so callers may collapse or double rows
 * on purpose.
 */
#include "engine/model/Shape.h"

#include "engine/model/ModelElement.h"

namespace {

// Compared with the length of a cross product, which is twice the area of a triangle or a flat
// quad.
constexpr float LeastArea = 1e-7f;

/// The normals of a grid's quads; zero for one without area.
class QuadNormals {
public:
    explicit QuadNormals(const std::vector<std::vector<Vec3>>& rows)
        : rowCount(int(rows.size()) - 1), columnCount(int(rows[0].size()) - 1)
    {
        isRing = std::ranges::all_of(rows, [](const auto& row) { return glm::distance(row[0], row.back()) < 1e-4f; });
        for (int r = 0; r < rowCount; ++r)
            for (int c = 0; c < columnCount; ++c) {
                // The cross product of the diagonals points along cross(next column, next row),
                // and still has length when one edge of the quad has shrunk to a point.
                const Vec3 area = glm::cross(rows[r + 1][c + 1] - rows[r][c], rows[r + 1][c] - rows[r][c + 1]);
                normals.push_back(glm::length(area) > LeastArea ? glm::normalize(area) : Vec3(0));
            }
    }

    Vec3 At(int row, int column) const
    {
        // On a ring, column -1 is the last quad and column `columnCount` the first, so shading
        // runs across the seam.
        if (isRing)
            column = (column + columnCount) % columnCount;
        const bool isInside = row >= 0 && row < rowCount && column >= 0 && column < columnCount;
        return isInside ? normals[row * columnCount + column] : Vec3(0);
    }

    /// At a grid point, for a quad with the normal `own`.
    Vec3 Blended(int row, int column, Vec3 own, float leastCosine) const
    {
        // The faint share of `own` keeps the sum from being zero when rounding makes even the
        // quad's own normal miss `leastCosine`.
        Vec3 sum = own * 1e-6f;
        for (const Vec3& normal : {At(row - 1, column - 1), At(row - 1, column), At(row, column - 1), At(row, column)})
            if (glm::dot(normal, own) >= leastCosine)
                sum += normal;
        return glm::normalize(sum);
    }

    const int rowCount;
    const int columnCount;

private:
    bool isRing = false;
    std::vector<Vec3> normals;
};

} // namespace

void Shape::AddFacet(const Facet& facet, int panel)
{
    // Fans out from the first corner, which is why the face must be convex; four corners give the
    // triangles 0-1-2 and 0-2-3.
    for (size_t i = 2; i < facet.size(); ++i) {
        const Corner &a = facet[0], &b = facet[i - 1], &c = facet[i];
        const Vec3 area = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(area) <= LeastArea)
            continue;
        const bool isForward = glm::dot(area, a.normal + b.normal + c.normal) >= 0;
        triangles.push_back({{a, isForward ? b : c, isForward ? c : b}, panel});
    }
}

void Shape::AddGrid(const std::vector<std::vector<Vec3>>& rows, float smoothAngle, const PanelOf& panelOf)
{
    const QuadNormals quads(rows);
    const float leastCosine = std::cos(smoothAngle * Math::DegToRad);
    for (int r = 0; r < quads.rowCount; ++r)
        for (int c = 0; c < quads.columnCount; ++c) {
            const Vec3 own = quads.At(r, c);
            if (own == Vec3(0))
                continue;
            const auto corner = [&](int row, int column) {
                return Corner{rows[row][column], quads.Blended(row, column, own, leastCosine),
                              Vec2(column, row) / Vec2(quads.columnCount, quads.rowCount)};
            };
            Facet quad{corner(r, c), corner(r, c + 1), corner(r + 1, c + 1), corner(r + 1, c)};
            // Splitting along the shorter diagonal keeps the two halves of a symmetric body alike.
            if (glm::distance(quad[1].position, quad[3].position) < glm::distance(quad[0].position, quad[2].position))
                std::ranges::rotate(quad, quad.begin() + 1);
            AddFacet(quad, panelOf ? panelOf(r, c) : OwnSurface);
        }
}

void Shape::Rotate(Quat rotation)
{
    for (Triangle& triangle : triangles)
        for (Corner& corner : triangle.corners) {
            corner.position = rotation * corner.position;
            corner.normal = rotation * corner.normal;
        }
}

Bounds Shape::Extent() const
{
    if (triangles.empty())
        return {};
    // Starts at a real corner, as starting from zero would pull the origin into the bounds.
    Bounds bounds{triangles[0].corners[0].position, triangles[0].corners[0].position};
    for (const Triangle& triangle : triangles)
        for (const Corner& corner : triangle.corners)
            bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    return bounds;
}

Side Side::Read(ModelElement& element, std::string_view attribute)
{
    // In the order of the names below, since the choice is used as an index.
    static constexpr Side Sides[]{{0, 1, 2, -1}, {0, 1, 2, 1}, {2, 1, 0, 1},
                                  {2, 1, 0, -1}, {0, 2, 1, 1}, {0, 2, 1, -1}};
    return Sides[element.Choice(attribute, {"back", "front", "right", "left", "top", "bottom"})];
}

Vec3 Side::Place(Vec2 point, float atDepth) const
{
    // The three axis indices of a side all differ, so each component gets a value.
    Vec3 placed;
    placed[across] = point.x;
    placed[up] = point.y;
    placed[depth] = atDepth;
    return placed;
}
