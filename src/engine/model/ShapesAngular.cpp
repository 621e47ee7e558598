/*
 * Builds boxes, quads, flat figures and extruded ones. Each function reads its element's
 * attributes, works out corners with their normals and passes them to `AddFacet`, or to `AddGrid`
 * for the walls of an extrusion. A box takes the corners of both its faces and its bevels from
 * `BoxForm::At`, so the two meet exactly. For figures, a `Side` maps outline points into space and
 * `AddFigure` fills them.
 */
#include "engine/model/Shapes.h"

#include "engine/base/Text.h"
#include "engine/model/ModelElement.h"
#include "engine/model/Outline.h"

namespace {

constexpr std::array<Vec2, 4> SquareCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

struct BoxForm {
    Vec3 half;
    float bevel;
    /// Of the top face, in x and z.
    Vec2 taper;
    Vec2 shift;

    // The scale runs from 1 at the bottom to `taper` at the top, and the offset from 0 to `shift`.
    // With a taper of 0.5 and a shift of 0.2, a point at x = 1 halfway up moves to 1 * 0.75 + 0.1
    // = 0.85.
    Vec3 Deform(Vec3 point) const
    {
        const float height = Math::InverseLerp(-half.y, half.y, point.y);
        const Vec2 plan = Vec2(point.x, point.z) * Math::Lerp(Vec2(1), taper, height) + shift * height;
        return {plan.x, point.y, plan.y};
    }

    /// A corner of the face on the `octant` side of an axis.
    Corner At(Vec3 octant, int axis) const
    {
        // Pulled in by the bevel, then pushed out to the full half size on `axis`. With a half
        // size of 1 and a bevel of 0.1, the x face has its corner at (1, 0.9, 0.9) and the y face
        // at (0.9, 1, 0.9), before deforming.
        Vec3 point = octant * (half - bevel), center(0), u(0), v(0);
        point[axis] = center[axis] = octant[axis] * half[axis];
        const int a = (axis + 1) % 3, b = (axis + 2) % 3;
        u[a] = half[a];
        v[b] = half[b];
        const Vec3 area = glm::cross(Deform(center + u) - Deform(center - u), Deform(center + v) - Deform(center - v));
        return {Deform(point), Math::Normalized(area * 1e4f) * octant[axis], Vec2(octant[a], octant[b]) * 0.5f + 0.5f};
    }
};

// `others` fills the next two axes in cyclic order, the same order in which `BoxForm::At` picks
// its `a` and `b`.
Vec3 Octant(int axis, float sign, Vec2 others)
{
    Vec3 octant;
    octant[axis] = sign;
    octant[(axis + 1) % 3] = others.x;
    octant[(axis + 2) % 3] = others.y;
    return octant;
}

// Four corners by three axes make the twelve edges. Each strip takes two corners from either face
// beside it, with that face's normals, so shading runs round the edge. The eight corners are
// closed by one triangle each.
void AddBevels(Shape& shape, const BoxForm& box)
{
    for (const Vec2& others : SquareCorners) {
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 from = Octant(axis, -1, others), to = Octant(axis, 1, others);
            const int a = (axis + 1) % 3, b = (axis + 2) % 3;
            shape.AddFacet({box.At(from, a), box.At(to, a), box.At(to, b), box.At(from, b)});
        }
        for (const Vec3& octant : {Octant(0, -1, others), Octant(0, 1, others)})
            shape.AddFacet({box.At(octant, 0), box.At(octant, 1), box.At(octant, 2)});
    }
}

void AddFigure(Shape& shape, const Outline& outline, const Side& side, float depth, Vec3 normal)
{
    for (const Outline& piece : Outlines::ConvexPieces(outline)) {
        Facet facet;
        for (const Vec2& point : piece)
            facet.push_back({side.Place(point, depth), normal, point});
        shape.AddFacet(facet);
    }
}

} // namespace

Shape Shapes::Box(ModelElement& element)
{
    static constexpr std::array<std::string_view, 6> FaceNames{"left", "right", "bottom", "top", "back", "front"};
    const BoxForm box{element.Vector3("size") / 2.0f, element.Number("bevel", 0), element.Vector2("taper", Vec2(1)),
                      element.Vector2("shift", Vec2(0))};
    if (box.bevel < 0 || std::min({box.half.x, box.half.y, box.half.z}) < std::max(box.bevel, 1e-5f))
        element.Fail("a box's size must be above zero and at least twice its bevel");
    auto omitted = Text::Words(element.Take("omit").value_or(""));
    Shape shape;
    // Half the face number is the axis and the remainder the sign: 3, the top, is axis 1 and
    // positive.
    for (int face = 0; face < 6; ++face) {
        if (std::erase(omitted, FaceNames[face]) > 0)
            continue;
        Facet facet;
        for (const Vec2& others : SquareCorners)
            facet.push_back(box.At(Octant(face / 2, face % 2 ? 1.0f : -1.0f, others), face / 2));
        shape.AddFacet(facet);
    }
    if (!omitted.empty())
        element.Fail("a box has no face \"" + omitted[0] + "\"");
    if (box.bevel > 0)
        AddBevels(shape, box);
    return shape;
}

Shape Shapes::Quad(ModelElement& element)
{
    const auto uv = element.Has("uv") ? element.Numbers("uv", 4, 4) : std::vector<float>{0, 0, 1, 1};
    std::vector<Vec3> corners;
    if (element.Has("corners")) {
        corners = element.Points3("corners", 4);
        if (corners.size() != 4)
            element.Fail("a quad has four corners");
    } else {
        const Side side = Side::Read(element, "facing");
        // Negating the first coordinate where it grows leftwards keeps the first corner at the
        // onlooker's lower left and the normal pointing at the onlooker.
        const Vec2 half = element.Vector2("size") * Vec2(side.IsSeenFromBehind() ? -0.5f : 0.5f, 0.5f);
        for (const Vec2& corner : SquareCorners)
            corners.push_back(side.Place(corner * half, 0));
    }
    const Vec3 normal = Math::Normalized(glm::cross(corners[3] - corners[1], corners[2] - corners[0]) * 1e4f);
    Shape shape;
    shape.AddFacet({{corners[0], normal, {uv[0], uv[1]}},
                    {corners[1], normal, {uv[2], uv[1]}},
                    {corners[2], normal, {uv[2], uv[3]}},
                    {corners[3], normal, {uv[0], uv[3]}}});
    return shape;
}

Shape Shapes::Flat(ModelElement& element, bool isMirrored)
{
    const Side side = Side::Read(element, "facing");
    Shape shape;
    // Being seen from behind and being reflected cancel each other out.
    for (const Outline& outline : Outlines::Read(element, side.IsSeenFromBehind() != isMirrored))
        AddFigure(shape, outline, side, 0, side.Normal());
    return shape;
}

Shape Shapes::Extrude(ModelElement& element, bool isMirrored)
{
    const Side side = Side::Read(element, "facing");
    const float half = element.Number("depth") / 2;
    const float smoothAngle = element.Number("smooth", 35);
    const bool hasCaps = element.Flag("caps", true);
    // Seen along the depth axis, the figure's plane is either way round.
    const float turn = glm::cross(side.Place({1, 0}, 0), side.Place({0, 1}, 0))[side.depth];
    Shape shape;
    for (const Outline& outline : Outlines::Read(element, side.IsSeenFromBehind() != isMirrored)) {
        std::vector<std::vector<Vec3>> rows(2);
        // Runs one past the end to repeat the first point, which makes the grid a ring.
        for (size_t i = 0; i <= outline.size(); ++i) {
            // `turn` orders the rows so that the walls of a counterclockwise outline face outward.
            // From the right, z cross y is -x, so the first row lies at +half.
            rows[0].push_back(side.Place(outline[i % outline.size()], -half * turn));
            rows[1].push_back(side.Place(outline[i % outline.size()], half * turn));
        }
        shape.AddGrid(rows, smoothAngle);
        if (hasCaps)
            for (const float end : {-1.0f, 1.0f})
                AddFigure(shape, outline, side, half * end, side.Place({}, end));
    }
    return shape;
}
