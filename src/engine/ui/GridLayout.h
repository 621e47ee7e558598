#pragma once

#include "engine/ui/LayoutGroup.h"

/// Cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
    COMPONENT(GridLayout, LayoutGroup)
public:
    Vec2 cellSize{100};
    Vec2 spacing;
    /// 0 takes as many as fit.
    int columns = 0;

private:
    int ColumnsFor(size_t count, float width) const;
    Vec2 Measure(const Cells& cells, Vec2 room) const override;
    void Place(const Cells& cells, Rect area) const override;
};
