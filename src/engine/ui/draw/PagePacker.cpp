/*
 * Finds room along a skyline of flat segments, each telling how high its columns are taken.
 * Reserve tries the left end of every segment, keeps the best place and rebuilds the skyline with
 * the new top in it. Space beneath a segment is forgotten, so nothing can be given back.
 */
#include "engine/ui/draw/PagePacker.h"

PagePacker::PagePacker(int width, int height) : width(width), height(height), outline{{0, 0, width}} {}

std::optional<glm::ivec2> PagePacker::Reserve(int wanted, int rows)
{
    if (wanted <= 0 || rows <= 0 || wanted > width || rows > height)
        return std::nullopt;
    // The lowest top edge wins; among equals the one that leaves the least unusable gap below it.
    size_t best = outline.size();
    int bestY = 0;
    int bestGap = 0;
    for (size_t first = 0; first < outline.size() && outline[first].x + wanted <= width; ++first) {
        int y = 0;
        for (size_t next = first; next < outline.size() && outline[next].x < outline[first].x + wanted; ++next)
            y = std::max(y, outline[next].y);
        if (y + rows > height)
            continue;
        // The area that would be buried: resting at y 10 above a segment 4 wide at y 7 loses 3 * 4
        // = 12.
        int gap = 0;
        for (size_t next = first; next < outline.size() && outline[next].x < outline[first].x + wanted; ++next) {
            const int right = std::min(outline[next].x + outline[next].width, outline[first].x + wanted);
            gap += (y - outline[next].y) * (right - outline[next].x);
        }
        if (best == outline.size() || y < bestY || (y == bestY && gap < bestGap)) {
            best = first;
            bestY = y;
            bestGap = gap;
        }
    }
    if (best == outline.size())
        return std::nullopt;

    const int left = outline[best].x;
    const int right = left + wanted;
    std::vector<Segment> reshaped(outline.begin(), outline.begin() + std::ptrdiff_t(best));
    reshaped.push_back({left, bestY + rows, wanted});
    // Covered segments vanish and one that sticks out keeps its right part: with right at 30, a
    // segment from 20 to 50 now runs from 30 to 50.
    for (size_t next = best; next < outline.size(); ++next) {
        const Segment& old = outline[next];
        if (old.x + old.width <= right)
            continue;
        if (old.x < right)
            reshaped.push_back({right, old.y, old.x + old.width - right});
        else
            reshaped.push_back(old);
    }
    outline.clear();
    for (const Segment& segment : reshaped) {
        if (!outline.empty() && outline.back().y == segment.y)
            outline.back().width += segment.width;
        else
            outline.push_back(segment);
    }
    usedRows = std::max(usedRows, bestY + rows);
    return glm::ivec2{left, bestY};
}
