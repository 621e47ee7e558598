/*
 * Lines children up along one axis, 0 or 1, which the derived class names; the other axis is
 * always 1 - along. Measure sums lengths and takes the greatest breadth, and Place uses that sum
 * to align the row.
 */
#include "engine/ui/LineLayout.h"

REFLECT(LineLayout, FIELDS(spacing, expand, stretch))
REFLECT(HorizontalLayout)
REFLECT(VerticalLayout)

Vec2 LineLayout::Measure(const Cells& cells, Vec2) const
{
    const int along = MainAxis();
    Vec2 needed;
    for (const RectLayout* cell : cells) {
        needed[along] += cell->Size()[along] + (cell == cells.front() ? 0 : spacing);
        needed[1 - along] = std::max(needed[1 - along], cell->Size()[1 - along]);
    }
    return needed;
}

void LineLayout::Place(const Cells& cells, Rect area) const
{
    const int along = MainAxis();
    const int across = 1 - along;
    const Vec2 room = area.Size();
    const float length = expand ? room[along] : Measure(cells, room)[along];
    const float start = area.min[along] + (room[along] - length) * align.share[along];
    float used = 0;
    for (RectLayout* cell : cells) {
        Vec2 size = cell->Size();
        // Three cells in 110 with spacing 10 get 120 / 3 - 10 = 30 each.
        if (expand)
            size[along] = (length + spacing) / float(cells.size()) - spacing;
        if (stretch)
            size[across] = room[across];
        Vec2 corner;
        // y grows upwards, so a column fills from its top end: in a length of 100, a first child
        // 30 high starts at 70.
        corner[along] = along == 0 ? start + used : start + length - used - size.y;
        corner[across] = area.min[across] + (room[across] - size[across]) * align.share[across];
        cell->PlaceAt({corner, corner + size});
        used += size[along] + spacing;
    }
}
