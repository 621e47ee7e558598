/*
 * Sums up the vertices of each grid cell first, then rebuilds the triangles on the cells' mean
 * positions, copying a vertex only once a triangle that stays uses it.
 */
#include "engine/render/Simplify.h"

namespace {

struct Cell {
    Vec3 sum;
    float count = 0;
};

std::uint64_t KeyOf(Vec3 position, float cellSize)
{
    // Rounding keeps a symmetrical model symmetrical.
    const glm::u64vec3 cell(glm::round(position / cellSize) + float(1 << 20));
    // Each axis has 21 bits, and the offset of 2^20 lifts negative cells above zero, so positions
    // must stay within about a million cells of the origin.
    return cell.x << 42 | cell.y << 21 | cell.z;
}

} // namespace

MeshData Simplified(const MeshData& mesh, float cellSize)
{
    std::unordered_map<std::uint64_t, Cell> cells;
    // Pointers to an unordered_map's elements outlive its rehashing, so they can be kept while
    // cells are still being added.
    std::vector<const Cell*> cellOf;
    for (const Vertex& vertex : mesh.vertices) {
        Cell& cell = cells[KeyOf(vertex.position, cellSize)];
        cell.sum += vertex.position;
        ++cell.count;
        cellOf.push_back(&cell);
    }

    MeshData simple;
    std::vector<std::optional<std::uint32_t>> newIndexOf(mesh.vertices.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::span corners(&mesh.indices[i], 3);
        const Cell* a = cellOf[corners[0]];
        const Cell* b = cellOf[corners[1]];
        const Cell* c = cellOf[corners[2]];
        if (a == b || b == c || c == a)
            continue;
        for (const std::uint32_t corner : corners) {
            if (!newIndexOf[corner]) {
                newIndexOf[corner] = std::uint32_t(simple.vertices.size());
                simple.vertices.push_back(mesh.vertices[corner]);
                // The mean counts repeated vertices each time: corners at x 0.1, 0.1 and 0.4 of
                // one cell all move to 0.2.
                simple.vertices.back().position = cellOf[corner]->sum / cellOf[corner]->count;
            }
            simple.indices.push_back(*newIndexOf[corner]);
        }
    }
    return simple;
}
