/*
 * Arranges equal cells in rows. Measure and Place both take their columns from ColumnsFor, so the
 * size asked for matches what is placed.
 */
#include "engine/ui/GridLayout.h"

REFLECT(GridLayout, FIELDS(cellSize, spacing, columns))

int GridLayout::ColumnsFor(size_t count, float width) const
{
    // The last column needs no spacing after it, so one is added to the width: 320 holds (320 +
    // 10) / (100 + 10) = 3 cells of 100.
    const int most = columns > 0 ? columns : int((width + spacing.x) / std::max(cellSize.x + spacing.x, 1.0f));
    // At least 1, even without cells, because the callers divide by it.
    return std::max(1, std::min(most, int(count)));
}

Vec2 GridLayout::Measure(const Cells& cells, Vec2 room) const
{
    const int across = ColumnsFor(cells.size(), room.x);
    const int down = (int(cells.size()) + across - 1) / across;
    return glm::max(Vec2(across, down) * (cellSize + spacing) - spacing, Vec2{0});
}

void GridLayout::Place(const Cells& cells, Rect area) const
{
    const int across = ColumnsFor(cells.size(), area.Size().x);
    const Vec2 needed = Measure(cells, area.Size());
    // The lower left corner of the top left cell. The block is aligned as a whole, and rows then
    // go down from here.
    const Vec2 first = area.min + (area.Size() - needed) * align.share + Vec2{0, needed.y - cellSize.y};
    for (int index = 0; index < int(cells.size()); ++index) {
        const Vec2 corner = first + Vec2(index % across, -(index / across)) * (cellSize + spacing);
        cells[size_t(index)]->PlaceAt({corner, corner + cellSize});
    }
}
