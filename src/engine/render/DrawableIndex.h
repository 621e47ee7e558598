#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <utility>
#include <vector>

class Drawable;

/// What every list of a frame asks of the enabled drawables that have something to draw, gathered once for them all
/// instead of once a list: the shadow map, the picture and the mirror. It is kept in stretches along z, the way the
/// road runs, so that a list looks only at what lies along its own view.
class DrawableIndex {
public:
    struct Entry {
        Bounds bounds;
        const Drawable* drawable;
        int layer;
        bool castsShadows;
    };

    /// Gathered anew if it was forgotten since it was last asked for.
    static const DrawableIndex& Current();
    /// When drawables may have moved or changed since: as a frame begins to be drawn, after the game's update, and
    /// whenever one is enabled or disabled.
    static void Forget();

    /// Changes each time it is gathered, so that a drawable can keep what it works out for one frame's lists.
    unsigned Generation() const { return generation; }

    /// Calls `visit` with each entry whose box may reach into [fromZ, toZ], in the order of Drawable::All(), so that
    /// what is drawn does not depend on where things stand.
    template <class Visit>
    void ForEachAlong(float fromZ, float toZ, Visit visit) const
    {
        Find(fromZ, toZ);
        for (size_t i = 0; i < found.size(); ++i) {
            FetchAheadOf(i);
            visit(entries[found[i]]);
        }
    }

private:
    void Gather();
    /// Fills `found`.
    void Find(float fromZ, float toZ) const;
    void Mark(float fromZ, float toZ) const;
    /// A list reads from most drawables that it visits, and from their objects, which are seldom in the cache.
    void FetchAheadOf(size_t i) const;
    /// How many stretches lie between the first one's start and `z`.
    float StretchesTo(float z) const;

    /// In the order of Drawable::All().
    std::vector<Entry> entries;
    /// Those no longer along z than a stretch, stretch after stretch by where they begin.
    std::vector<std::uint32_t> byStretch;
    /// Where each stretch begins in `byStretch`, and one more for the end.
    std::vector<std::uint32_t> stretchStarts;
    /// The rest, which every list looks at.
    std::vector<std::uint32_t> lengthy;
    /// How far each stretch is filled while gathering, kept for its memory.
    std::vector<std::uint32_t> filled;
    float firstZ = 0;
    float stretchLength = 1;
    bool current = false;
    unsigned generation = 0;
    /// One bit for each entry that the list being made looks at.
    mutable std::vector<std::uint64_t> marks;
    /// Those entries in order.
    mutable std::vector<std::uint32_t> found;
};
