/*
 * Throws flat figures onto the triangles of earlier shapes. Decal and Cut share a path: read the
 * side and the outlines, make prisms of them, bring the targets' triangles into the element's own
 * space and clip them there. Decal leaves its targets alone and returns the clipped shares, lifted
 * off the surface. Cut takes the shares out of its targets, puts the offcuts back and returns the
 * lining of the hollow.
 */
#include "engine/model/Projection.h"

#include "engine/base/Text.h"
#include "engine/model/ModelElement.h"
#include "engine/model/Outline.h"

#include <utility>

namespace {

/// Metres between a shape and its first layer of decals, and from each layer to the next.
constexpr float LayerGap = 0.007f;
/// Faces that the onlooker sees more nearly edge on than this take no decal.
constexpr float LeastFacing = 0.03f;
constexpr float Tolerance = 1e-5f;

struct Plane {
    /// Points inside.
    Vec3 normal;
    Vec3 point;

    float Distance(Vec3 position) const { return glm::dot(position - point, normal); }
};

/// A convex space.
using Prism = std::vector<Plane>;

// The outline runs anticlockwise, so the left normal of an edge points inwards: an edge along (1,
// 0) gives (0, 1). Repeated points are skipped, as a zero edge cannot be normalised. The prism is
// open at both ends; the callers add planes for the depth.
Prism MakePrism(const Outline& convex, const Side& side)
{
    Prism prism;
    for (size_t i = 0; i < convex.size(); ++i) {
        const Vec2 along = convex[(i + 1) % convex.size()] - convex[i];
        if (along != Vec2(0))
            prism.push_back({glm::normalize(side.Place({-along.y, along.x}, 0)), side.Place(convex[i], 0)});
    }
    return prism;
}

/// Keeps what is inside the plane and returns the rest.
Facet Split(Facet& facet, const Plane& plane)
{
    Facet inside, outside;
    for (size_t i = 0; i < facet.size(); ++i) {
        const Corner &a = facet[i], &b = facet[(i + 1) % facet.size()];
        const float from = plane.Distance(a.position), to = plane.Distance(b.position);
        if (from >= -Tolerance)
            inside.push_back(a);
        if (from <= Tolerance)
            outside.push_back(a);
        // An edge that merely ends on the plane already has that corner in both shares, so only a
        // true crossing makes a new one. With distances 1 and -3, t is 0.25. Both shares get the
        // same corner, so no gap opens.
        if (std::min(from, to) < -Tolerance && std::max(from, to) > Tolerance) {
            const float t = from / (from - to);
            inside.push_back(
                {glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t), glm::mix(a.uv, b.uv, t)});
            outside.push_back(inside.back());
        }
    }
    facet = std::move(inside);
    return outside;
}

bool IsPlainlyOutside(const Shape::Triangle& triangle, const Prism& prism)
{
    return std::ranges::any_of(prism, [&](const Plane& plane) {
        return std::ranges::all_of(triangle.corners,
                                   [&](const Corner& corner) { return plane.Distance(corner.position) <= Tolerance; });
    });
}

/// The share of a triangle that lies in a prism, or nothing. The other shares are added to `offcuts`.
Facet Clip(const Shape::Triangle& triangle, const Prism& prism, std::vector<Facet>* offcuts = nullptr)
{
    if (IsPlainlyOutside(triangle, prism))
        return {};
    Facet facet(triangle.corners.begin(), triangle.corners.end());
    for (const Plane& plane : prism) {
        Facet outside = Split(facet, plane);
        if (facet.size() < 3)
            return {};
        // Each offcut lies behind this plane but within those before it, so offcuts and result
        // make up the triangle without overlap. When the result is empty, the offcuts gathered so
        // far are incomplete and the caller must drop them.
        if (offcuts)
            offcuts->push_back(std::move(outside));
    }
    return facet;
}

Shape::Triangle Transformed(Shape::Triangle triangle, const CornerTransform& transform)
{
    std::ranges::transform(triangle.corners, triangle.corners.begin(), transform);
    return triangle;
}

bool Faces(const Shape::Triangle& triangle, const Side& side)
{
    const auto& [a, b, c] = triangle.corners;
    // Compares the mean of the corner normals with the limit; for unit normals, 0.03 means about
    // 88 degrees from the side's normal.
    return glm::dot(a.normal + b.normal + c.normal, side.Normal()) > 3 * LeastFacing;
}

std::vector<Geometry::Piece*> ReadTargets(ModelElement& element, Geometry& geometry)
{
    std::vector<Geometry::Piece*> targets;
    for (const std::string& id : Text::Words(element.String("on"))) {
        const auto found = geometry.Find(id);
        if (found.empty())
            element.Fail("no earlier shape has the id \"" + id + "\"");
        targets.insert(targets.end(), found.begin(), found.end());
    }
    return targets;
}

/// Corners that meet on a crease move as one, or the film would tear there.
void Lift(Shape& shape, float distance)
{
    constexpr float CellsPerMetre = 500;
    const auto cellOf = [](const Corner& corner) {
        // Cells are 2 mm wide. The 0.37 moves their borders off round coordinates: 0.1 becomes
        // 50.37, so small rounding errors leave it in cell 50.
        const Vec3 cell = glm::floor(corner.position * CellsPerMetre + 0.37f);
        return std::array{cell.x, cell.y, cell.z};
    };
    std::map<std::array<float, 3>, Vec3> shifts;
    for (const Shape::Triangle& triangle : shape.triangles)
        for (const Corner& corner : triangle.corners) {
            Vec3& shift = shifts[cellOf(corner)];
            // Adds only what the shift still lacks along this normal. For a distance of 0.007, a
            // second triangle in the same plane adds nothing, and one at a right angle adds its
            // own 0.007.
            shift += corner.normal * std::max(distance - glm::dot(shift, corner.normal), 0.0f);
        }
    // Needs a second pass, because cells are found from unmoved positions and a shift must be
    // complete before it is used.
    for (Shape::Triangle& triangle : shape.triangles)
        for (Corner& corner : triangle.corners)
            corner.position += shifts[cellOf(corner)];
}

/// Lines the hollow behind a face that was cut away: its shadow on the floor, and a wall where it met the outline.
void AddLining(Shape& lining, const Facet& removed, const Prism& walls, const Side& side, float floor)
{
    const auto onFloor = [&](const Corner& corner) { return side.Place(side.Flatten(corner.position), floor); };
    Facet shadow;
    for (size_t i = 0; i < removed.size(); ++i) {
        const Corner &a = removed[i], &b = removed[(i + 1) % removed.size()];
        shadow.push_back({onFloor(a), side.Normal()});
        // An edge gets a wall where both its ends lie on a plane of the prism, that is, where the
        // cut ran; an edge in the middle of the hole gets none. The wall normals point into the
        // hollow.
        for (const Plane& wall : walls)
            if (std::max(wall.Distance(a.position), wall.Distance(b.position)) < 10 * Tolerance)
                lining.AddFacet({{a.position, wall.normal},
                                 {b.position, wall.normal},
                                 {onFloor(b), wall.normal},
                                 {onFloor(a), wall.normal}});
    }
    lining.AddFacet(shadow);
}

} // namespace

Shape Projection::Decal(ModelElement& element, const ShapeStyle& style, Geometry& geometry)
{
    const Side side = Side::Read(element, "from");
    const float lift = element.Number("layer", 1) * LayerGap;
    const Vec2 range = element.Vector2("range", Vec2(-1e4f, 1e4f));
    const bool goesThrough = element.Flag("through"), coversPanels = element.Flag("panels", true);
    std::vector<Shape::Triangle> facing;
    for (const Geometry::Piece* target : ReadTargets(element, geometry)) {
        const CornerTransform toOwnSpace(glm::inverse(style.transform) * target->style.transform);
        for (const Shape::Triangle& triangle : target->shape.triangles) {
            const auto moved = Transformed(triangle, toOwnSpace);
            if ((coversPanels || triangle.panel == Shape::OwnSurface) && (goesThrough || Faces(moved, side)))
                facing.push_back(moved);
        }
    }
    Shape decal;
    // Being seen from behind and being mirrored both turn text round, so together they cancel out.
    for (const Outline& outline : Outlines::Read(element, side.IsSeenFromBehind() != style.IsMirrored()))
        for (const Outline& piece : Outlines::ConvexPieces(outline)) {
            Prism prism = MakePrism(piece, side);
            prism.push_back({side.Place({}, 1), side.Place({}, range.x)});
            prism.push_back({side.Place({}, -1), side.Place({}, range.y)});
            for (const Shape::Triangle& triangle : facing)
                decal.AddFacet(Clip(triangle, prism));
        }
    // Lifted once everything is gathered, so corners shared between pieces get one shift.
    Lift(decal, lift);
    return decal;
}

Shape Projection::Cut(ModelElement& element, const ShapeStyle& style, Geometry& geometry)
{
    const Side side = Side::Read(element, "from");
    const float floor = element.Number("floor");
    const auto outlines = Outlines::Read(element, false);
    if (outlines.size() != 1 || Outlines::ConvexPieces(outlines[0]).size() != 1)
        element.Fail("a cut needs one convex figure");
    const Prism walls = MakePrism(outlines[0], side);
    Prism prism = walls;
    // The floor comes first, so what lies below it comes off whole and the walls do not slice it.
    // `walls` is kept without the floor because AddLining builds a wall along each plane that an
    // edge lies on.
    prism.insert(prism.begin(), {side.Normal(), side.Place({}, floor)});

    Shape lining;
    for (Geometry::Piece* target : ReadTargets(element, geometry)) {
        const Mat4 matrix = glm::inverse(style.transform) * target->style.transform;
        const CornerTransform toOwnSpace(matrix), toTargetSpace(glm::inverse(matrix));
        // The list is emptied and refilled, as the loop could not add to the list it runs over.
        for (const Shape::Triangle& triangle : std::exchange(target->shape.triangles, {})) {
            const auto moved = Transformed(triangle, toOwnSpace);
            std::vector<Facet> offcuts;
            const Facet removed = Clip(moved, prism, &offcuts);
            if (removed.empty()) {
                // The original goes back rather than the moved copy, so an untouched triangle
                // gathers no rounding errors.
                target->shape.triangles.push_back(triangle);
                continue;
            }
            for (Facet& offcut : offcuts) {
                std::ranges::transform(offcut, offcut.begin(), toTargetSpace);
                target->shape.AddFacet(offcut, triangle.panel);
            }
            // A face turned away loses its share too but gets no lining, or the floor would be
            // laid twice.
            if (Faces(moved, side))
                AddLining(lining, removed, walls, side, floor);
        }
    }
    return lining;
}
