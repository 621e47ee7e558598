#include "engine/render/Mesh.h"

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderMath.h"
#include "engine/render/Simplify.h"

#include <climits>

namespace {

constexpr float LargeSize = 24;
constexpr float SliceLength = 10;
/// Less gloss than this is not worth the dearer shader.
constexpr int FaintGloss = 24;

constexpr float FinestCell = 0.06f;

/// Scenery reaches hundreds of metres to each side, but near the camera only a strip along the road is in view, and
/// only what stands near it can shade the road. Cutting slices across x as well lets the rest be left out there.
constexpr std::array<float, 4> BandEdges{-100, -40, 40, 100};

/// Faces whose normals lean this far forward along z are kept apart from the rest: the camera looks ahead along the
/// road and sees nearly all of them from behind, whole slices at a time. Splitting off those that lean back as well
/// left out a few more faces, but for more draw calls and more unseen slices in the mirror and the shadow map.
constexpr float Leaning = 0.5f;

/// Keeps its sign, and so the face that GL culls.
Vec3 OutwardNormal(const MeshData& data, const std::uint32_t* corners)
{
    const Vec3 a = data.vertices[corners[0]].position;
    return Math::Normalized(glm::cross(data.vertices[corners[1]].position - a, data.vertices[corners[2]].position - a));
}

/// The rest first, and after them those that lean forward.
int FacingOf(Vec3 normal)
{
    return normal.z > Leaning ? 1 : 0;
}

struct Triangle {
    bool glossy;
    int facing;
    int band;
    int slice;
    const std::uint32_t* corners;
    Vec3 normal;

    auto Place() const { return std::tuple(glossy, facing, band, slice); }
};

int BandOf(float x)
{
    return int(std::ranges::upper_bound(BandEdges, x) - BandEdges.begin());
}

/// The matte ones first, each kind in order along z. A small mesh stays in one piece.
std::vector<Triangle> SortedTriangles(const MeshData& data, bool large)
{
    const bool anyGloss = std::ranges::any_of(data.vertices, [](const Vertex& v) { return v.gloss > FaintGloss; });
    std::vector<Triangle> triangles;
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const std::uint32_t* corners = &data.indices[i];
        const Vertex& a = data.vertices[corners[0]];
        const Vertex& b = data.vertices[corners[1]];
        const Vertex& c = data.vertices[corners[2]];
        const auto [nearZ, farZ] = std::minmax({a.position.z, b.position.z, c.position.z});
        // Long triangles get a slice of their own, or they would keep their whole slice in view.
        const int slice = farZ - nearZ > 2 * SliceLength ? INT_MIN : int(std::floor(nearZ / SliceLength));
        const int band = BandOf((a.position.x + b.position.x + c.position.x) / 3);
        const Vec3 normal = OutwardNormal(data, corners);
        if (large)
            triangles.push_back(
                {std::max({a.gloss, b.gloss, c.gloss}) > FaintGloss, FacingOf(normal), band, slice, corners, normal});
        else
            triangles.push_back({anyGloss, 0, 0, 0, corners, normal});
    }
    std::ranges::stable_sort(triangles, {}, &Triangle::Place);
    return triangles;
}

std::shared_ptr<TriangleBuffer> MakeVertexBuffer()
{
    static const VertexLayout layout(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                                      {3, GL_FLOAT, offsetof(Vertex, normal)},
                                                      {2, GL_FLOAT, offsetof(Vertex, uv)},
                                                      {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                                      {4, GL_UNSIGNED_BYTE, offsetof(Vertex, paint)}});
    return std::make_shared<TriangleBuffer>(layout);
}

auto& Meshes()
{
    static std::map<std::weak_ptr<Model>, std::shared_ptr<Mesh>, std::owner_less<>> meshes;
    return meshes;
}

} // namespace

std::shared_ptr<Mesh> Mesh::Of(const std::shared_ptr<Model>& model)
{
    if (const auto found = Meshes().find(model); found != Meshes().end())
        return found->second;
    std::erase_if(Meshes(), [](const auto& entry) { return entry.first.expired(); });
    const auto mesh = std::make_shared<Mesh>(*model);
    model->ReleaseParts();
    return Meshes()[model] = mesh;
}

void Mesh::ReleaseUnused()
{
    std::erase_if(Meshes(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

Mesh::Mesh(const Model& model) : large(glm::length(model.LocalBounds().Size()) > LargeSize)
{
    AddLevel(0, model.Parts());
    // Scenery is left whole: its poles and wires would come and go.
    if (!large)
        AddCoarserLevels(model);
}

const std::vector<Mesh::Section>& Mesh::Sections(float tolerance) const
{
    size_t level = 0;
    while (level + 1 < levels.size() && levels[level + 1].tolerance <= tolerance)
        ++level;
    return levels[level].sections;
}

void Mesh::AddLevel(float tolerance, const std::vector<ModelPart>& parts)
{
    Level& level = levels.emplace_back(Level{tolerance});
    for (const ModelPart& part : parts)
        AddPart(part, level.sections);
    size_t slices = 0;
    for (Section& section : level.sections) {
        section.firstSlice = slices;
        slices += section.slices.size();
    }
}

void Mesh::AddCoarserLevels(const Model& model)
{
    const float size = glm::length(model.LocalBounds().Size());
    size_t triangles = size_t(model.TriangleCount());
    for (float cell = FinestCell; cell < size / 4 && triangles > TrianglesWorthACall; cell *= 2) {
        std::vector<ModelPart> parts;
        size_t left = 0;
        for (const ModelPart& part : model.Parts())
            left += parts.emplace_back(ModelPart{part.material, Simplified(part.mesh, cell)}).mesh.indices.size() / 3;
        // A level that saves little is not worth its memory and its draw call.
        if (left < triangles * 2 / 3 && triangles - left > TrianglesWorthACall) {
            AddLevel(cell / 2, parts);
            triangles = left;
        }
    }
}

Vec4 Mesh::EyeIn(const Viewpoint& view, const Mat4& matrix)
{
    const bool hasPerspective = view.projection[3].w == 0;
    return glm::inverse(matrix) * (hasPerspective ? Vec4{view.position, 1} : Vec4{-view.forward, 0});
}

bool Mesh::Slice::IsTurnedAwayFrom(Vec4 eye) const
{
    const Bounds toEye = eye.w == 0 ? Bounds{eye, eye} : Bounds{Vec3{eye} - bounds.max, Vec3{eye} - bounds.min};
    // The most that any face's normal, dotted with the way to the eye from any point of the slice, could be.
    float most = 0;
    for (int i = 0; i < 3; ++i)
        most += std::max({normals.min[i] * toEye.min[i], normals.min[i] * toEye.max[i], normals.max[i] * toEye.min[i],
                          normals.max[i] * toEye.max[i]});
    // A face seen edge on is drawn as nothing either way, but rounding must not take one that shows.
    constexpr float EdgeOn = 0.01f;
    return most < -EdgeOn;
}

void Mesh::AddPart(const ModelPart& part, std::vector<Section>& sections)
{
    const auto material = part.material.empty() ? nullptr : Assets::Load<Material>(part.material);
    if (!material && !part.material.empty())
        Log::Error("a model names the material {}, which cannot be loaded", part.material);
    const std::vector<Vertex>& vertices = part.mesh.vertices;
    painted |= std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.paint > 0; });

    const auto buffer = MakeVertexBuffer();
    std::vector<std::uint32_t> indices;
    const Triangle* previous = nullptr;
    for (const Triangle& triangle : SortedTriangles(part.mesh, large)) {
        if (!previous || previous->glossy != triangle.glossy)
            sections.push_back({material, buffer, triangle.glossy});
        std::vector<Slice>& slices = sections.back().slices;
        if (slices.empty() || previous->Place() != triangle.Place()) {
            const Vec3 start = vertices[triangle.corners[0]].position;
            slices.push_back({{start, start}, {triangle.normal, triangle.normal}, indices.size()});
        }
        Slice& slice = slices.back();
        slice.normals = Including(slice.normals, triangle.normal);
        for (const std::uint32_t corner : std::span(triangle.corners, 3)) {
            slice.bounds = Including(slice.bounds, vertices[corner].position);
            indices.push_back(corner);
        }
        slice.endIndex = indices.size();
        previous = &triangle;
    }
    buffer->Upload(vertices.data(), vertices.size(), indices, GL_STATIC_DRAW);
}
