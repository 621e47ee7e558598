#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <vector>

/// Places rectangles on a page of fixed size, each as low as it fits, and never moves them. It keeps only the
/// outline of what is taken, seen from above, so a small picture can still go into a gap beside a tall one.
class PagePacker {
public:
    PagePacker(int width, int height);

    /// The corner nearest the origin of a free area of that size, now taken; nothing when there is none.
    std::optional<glm::ivec2> Reserve(int width, int height);
    /// Rows from the first to the highest taken.
    int UsedRows() const { return usedRows; }
    int Height() const { return height; }

private:
    /// Everything above `y` is free from `x` on, up to the next segment.
    struct Segment {
        int x;
        int y;
        int width;
    };

    int width;
    int height;
    int usedRows = 0;
    /// From left to right, covering the whole width.
    std::vector<Segment> outline;
};
