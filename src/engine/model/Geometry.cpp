/*
 * Keeps a model's shapes as pieces, each with its style, until Bake turns them into meshes. Bake
 * takes the pieces that are not hidden in the order they were added, carries their corners into
 * the model's space, colours them and shares vertices that are alike. Until then the pieces can be
 * changed through the pointers that Find returns.
 */
#include "engine/model/Geometry.h"

namespace {

std::uint8_t ToByte(float share)
{
    // The half rounds to the nearest step, as the conversion alone would cut off: 0.5 gives 128.
    return std::uint8_t(Math::Clamp01(share) * 255 + 0.5f);
}

Vec2 TiledUv(Vec3 position, Vec3 faceNormal, float tile)
{
    // Drops the axis that the face looks along most: a floor takes x and z, a wall facing x takes
    // z and y. `tile` is the length of one repeat, so position 3 with tile 2 gives 1.5.
    const Vec3 size = glm::abs(faceNormal);
    if (size.y >= size.x && size.y >= size.z)
        return Vec2(position.x, position.z) / tile;
    return Vec2(size.x > size.z ? position.z : position.x, position.y) / tile;
}

/// `height` is the corner's place between the foot and the top of its shape.
Vertex MakeVertex(const Corner& placed, float height, const Surface& surface, Vec2 shade)
{
    const Color color = surface.topColor ? Color::Mix(surface.color, *surface.topColor, height) : surface.color;
    // 1 on the ground and 0 at the height shade.x. With shade (2, 0.4), a wall's corner at y = 0.5
    // has nearness 0.75 and light 1 - 0.4 * 0.75 = 0.7. Faces that look up and surfaces that glow
    // keep their full colour.
    const float nearness = Math::InverseLerp(shade.x, 0, placed.position.y);
    const float exposure = std::max({placed.normal.y, surface.glow, surface.nightGlow});
    const float light = 1 - shade.y * nearness * (1 - Math::Clamp01(exposure));
    return {placed.position,
            placed.normal,
            placed.uv,
            {ToByte(color.r * light), ToByte(color.g * light), ToByte(color.b * light), ToByte(color.a)},
            ToByte(surface.paint),
            ToByte(surface.gloss),
            ToByte(surface.glow),
            ToByte(surface.nightGlow)};
}

bool IsAlike(const Vertex& a, const Vertex& b)
{
    // Unit normals less than about 0.8 degrees apart count as the same.
    return a.position == b.position && glm::dot(a.normal, b.normal) > 0.9999f && a.uv == b.uv && a.color == b.color &&
           a.paint == b.paint && a.gloss == b.gloss && a.glow == b.glow && a.nightGlow == b.nightGlow;
}

/// Shares a vertex with one of the last few rows, which is where a shape's neighbours are.
void Append(MeshData& mesh, const Vertex& vertex, size_t firstOfShape)
{
    constexpr size_t Reach = 96;
    const size_t count = mesh.vertices.size();
    // Adding Reach to i, rather than taking it from count, keeps the unsigned numbers from
    // wrapping in a small mesh. With 200 vertices it looks at 199 down to 104.
    for (size_t i = count; i > firstOfShape && i + Reach > count; --i)
        if (IsAlike(mesh.vertices[i - 1], vertex)) {
            mesh.indices.push_back(std::uint32_t(i - 1));
            return;
        }
    mesh.indices.push_back(std::uint32_t(count));
    mesh.vertices.push_back(vertex);
}

MeshData& MeshOf(std::vector<ModelPart>& parts, const std::string& material)
{
    // The reference holds only until another material adds a part, which may move them all.
    const auto found = std::ranges::find(parts, material, &ModelPart::material);
    return found != parts.end() ? found->mesh : parts.emplace_back(ModelPart{material}).mesh;
}

void BakePiece(const Geometry::Piece& piece, std::vector<ModelPart>& parts)
{
    const CornerTransform place(piece.style.transform);
    const bool isMirrored = piece.style.IsMirrored();
    const std::string* material = nullptr;
    MeshData* mesh = nullptr;
    size_t first = 0;
    for (const Shape::Triangle& triangle : piece.shape.triangles) {
        const Surface& surface = triangle.panel < 0 ? piece.style.surface : piece.shape.panels[triangle.panel];
        // MeshOf is asked again whenever the material changes, so `mesh` never outlives a growth
        // of `parts`. `first` moves too: vertices are shared only within one run of a material in
        // one piece.
        if (!material || *material != surface.material) {
            material = &surface.material;
            mesh = &MeshOf(parts, *material);
            first = mesh->vertices.size();
        }
        std::array<Vertex, 3> vertices;
        for (size_t i = 0; i < 3; ++i) {
            // Mirroring turns a triangle's front to the back; taking the corners in reverse turns
            // it round again.
            const Corner& corner = triangle.corners[isMirrored ? 2 - i : i];
            // Measured in the shape's own space, before placing, so a gradient turns with its
            // shape.
            const float height = Math::InverseLerp(piece.extent.min.y, piece.extent.max.y, corner.position.y);
            vertices[i] = MakeVertex(place(corner), height, surface, piece.style.shade);
        }
        const Vec3 faceNormal = vertices[0].normal + vertices[1].normal + vertices[2].normal;
        for (Vertex& vertex : vertices) {
            if (surface.tile > 0)
                vertex.uv = TiledUv(vertex.position, faceNormal, surface.tile);
            Append(*mesh, vertex, first);
        }
        // The back is the same triangle in the order 2, 1, 0 with its normals turned. Its colours
        // stay as they were worked out for the front.
        for (size_t i = surface.twoSided ? 3 : 0; i-- > 0;) {
            vertices[i].normal = -vertices[i].normal;
            Append(*mesh, vertices[i], first);
        }
    }
}

} // namespace

void Geometry::Add(Shape shape, const ShapeStyle& style)
{
    // Stores the index that the piece is about to get, so this must come before the push. An
    // index, unlike a pointer, survives the growth of `pieces`.
    if (!style.id.empty())
        named.emplace(style.id, pieces.size());
    // Measured before the shape is moved from.
    const Bounds extent = shape.Extent();
    pieces.push_back({std::move(shape), style, extent});
}

std::vector<Geometry::Piece*> Geometry::Find(std::string_view id)
{
    std::vector<Piece*> found;
    for (auto [next, end] = named.equal_range(id); next != end; ++next)
        found.push_back(&pieces[next->second]);
    return found;
}

std::vector<ModelPart> Geometry::Bake() const
{
    std::vector<ModelPart> parts;
    for (const Piece& piece : pieces)
        if (!piece.style.isHidden)
            BakePiece(piece, parts);
    return parts;
}

// Normals need the inverse transpose to stay upright on their faces under uneven scale: scaling x
// by 2 takes (1, 1, 0) to (0.5, 1, 0). The matrix must therefore have an inverse.
CornerTransform::CornerTransform(const Mat4& matrix)
    : points(matrix), normals(glm::transpose(glm::inverse(glm::mat3(matrix))))
{}

Corner CornerTransform::operator()(const Corner& corner) const
{
    return {Vec3(points * Vec4(corner.position, 1)), Math::Normalized(normals * corner.normal), corner.uv};
}
