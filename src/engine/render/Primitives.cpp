/*
 * Builds the meshes of simple shapes when they are first asked for and keeps them until the
 * process ends. PrimitiveModel looks in its map and calls Build on a miss; Build makes a shape
 * from flat squares or from one bent sheet, and both go through AddSheet, which writes the
 * vertices and indices.
 */
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

/// Adds a sheet of cells; `corner` gives the position and normal for each uv.
template <class Function>
void AddSheet(MeshData& mesh, std::uint32_t columns, std::uint32_t rows, Function corner)
{
    // Indices count from here, so that several sheets can share one mesh, as the cube's six do.
    const auto first = std::uint32_t(mesh.vertices.size());
    for (std::uint32_t row = 0; row <= rows; ++row)
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            const auto [position, normal] = corner(uv);
            mesh.vertices.push_back({.position = position, .normal = normal, .uv = uv, .paint = 255});
        }
    for (std::uint32_t row = 0; row < rows; ++row)
        for (std::uint32_t column = 0; column < columns; ++column) {
            // A row holds columns + 1 vertices: with 28 columns and `first` 0, row 1, column 0
            // lies between vertices 29 and 58.
            const std::uint32_t above = first + row * (columns + 1) + column;
            const std::uint32_t below = above + columns + 1;
            mesh.indices.insert(mesh.indices.end(), {above, above + 1, below, above + 1, below + 1, below});
        }
}

void AddSquare(MeshData& mesh, Vec3 normal, float distance)
{
    // An upright normal is parallel to Up, and their cross product would be zero.
    const Vec3 up = normal.y == 0 ? Axis::Up : Axis::Forward;
    const Vec3 right = glm::cross(normal, up);
    AddSheet(mesh, 1, 1, [&](Vec2 uv) {
        return std::pair(normal * distance + right * (uv.x - 0.5f) + up * (0.5f - uv.y), normal);
    });
}

std::shared_ptr<Model> Build(Primitive primitive)
{
    MeshData mesh;
    if (primitive == Primitive::Plane) {
        AddSquare(mesh, Axis::Up, 0);
    } else if (primitive == Primitive::Quad) {
        AddSquare(mesh, -Axis::Forward, 0);
    } else if (primitive == Primitive::Cube) {
        for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
            AddSquare(mesh, axis, 0.5f);
            AddSquare(mesh, -axis, 0.5f);
        }
    } else {
        // The first and last columns meet in the same places but keep uv.x 0 and 1, so the texture
        // closes without a reversed strip.
        AddSheet(mesh, 28, 14, [](Vec2 uv) {
            const Vec3 normal = Math::Euler(uv.y * 180 - 90, -uv.x * 360, 0) * Axis::Forward;
            return std::pair(normal * 0.5f, normal);
        });
    }
    return std::make_shared<Model>(std::vector<ModelPart>{{"", std::move(mesh)}});
}

} // namespace

const std::shared_ptr<Model>& PrimitiveModel(Primitive primitive)
{
    static std::map<Primitive, std::shared_ptr<Model>> models;
    std::shared_ptr<Model>& model = models[primitive];
    // None keeps a null entry; Build would make it a ball.
    if (!model && primitive != Primitive::None)
        model = Build(primitive);
    return model;
}
