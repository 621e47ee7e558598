#include "engine/render/DrawableIndex.h"

#include "engine/render/Drawable.h"

namespace {

/// Most scenery is shorter than this, and a view along the road takes in a few hundred metres of it.
constexpr float StretchLength = 32;
constexpr size_t MostStretches = 4096;

/// Gathering reads a little from every drawable and its object, and a list from most that it visits, which the last
/// frame's drawing has pushed out of the cache. Asking for them a few entries ahead lets the waits for memory overlap
/// instead of following one another.
constexpr size_t Ahead = 8;
/// Enough for the renderers of meshes, which most drawables are.
constexpr size_t DrawableBytes = 320;

void Fetch(const void* start, size_t bytes)
{
    for (size_t at = 0; at < bytes; at += 64)
        __builtin_prefetch(static_cast<const char*>(start) + at);
}

/// For what is read at `i` of `count` drawables: one some way ahead, and the object of a nearer one, which is found
/// through its drawable, asked for earlier.
template <class DrawableAt>
void FetchAhead(size_t i, size_t count, DrawableAt drawableAt)
{
    if (i + Ahead < count)
        Fetch(drawableAt(i + Ahead), DrawableBytes);
    if (i + Ahead / 2 < count)
        Fetch(drawableAt(i + Ahead / 2)->GetObject(), sizeof(Object));
}

DrawableIndex& Shared()
{
    // Never destroyed, since drawables may outlive any static.
    static auto* index = new DrawableIndex;
    return *index;
}

} // namespace

const DrawableIndex& DrawableIndex::Current()
{
    DrawableIndex& index = Shared();
    if (!index.current)
        index.Gather();
    return index;
}

void DrawableIndex::Forget()
{
    Shared().current = false;
}

void DrawableIndex::Gather()
{
    entries.clear();
    lengthy.clear();
    float lastZ = 0;
    firstZ = 0;
    bool any = false;
    const std::vector<Drawable*>& all = Drawable::All();
    for (size_t i = 0; i < all.size(); ++i) {
        FetchAhead(i, all.size(), [&](size_t at) { return all[at]; });
        const Drawable* drawable = all[i];
        if (!drawable->HasContent())
            continue;
        const Entry& entry = entries.emplace_back(
            Entry{drawable->WorldBounds(), drawable, drawable->GetObject()->Layer(), drawable->MayCastShadows()});
        const float z = entry.bounds.min.z;
        if (!(entry.bounds.max.z - z <= StretchLength) || !std::isfinite(z)) {
            lengthy.push_back(std::uint32_t(entries.size() - 1));
            continue;
        }
        firstZ = any ? std::min(firstZ, z) : z;
        lastZ = any ? std::max(lastZ, z) : z;
        any = true;
    }

    // A stretch may be longer than its entries, which only makes a list look at a few more of them. Things may stand
    // further apart than a float can say.
    const float span = lastZ - firstZ;
    stretchLength = std::isfinite(span) ? std::max(StretchLength, span / float(MostStretches - 1))
                                        : std::numeric_limits<float>::max();
    const size_t stretches = any ? size_t(StretchesTo(lastZ)) + 1 : 0;
    const auto stretchOf = [&](const Entry& entry) {
        return std::min(size_t(StretchesTo(entry.bounds.min.z)), stretches - 1);
    };
    stretchStarts.assign(stretches + 1, 0);
    for (size_t i = 0, next = 0; i < entries.size(); ++i)
        if (next < lengthy.size() && lengthy[next] == i)
            ++next;
        else
            ++stretchStarts[stretchOf(entries[i]) + 1];
    for (size_t stretch = 0; stretch < stretches; ++stretch)
        stretchStarts[stretch + 1] += stretchStarts[stretch];
    byStretch.resize(entries.size() - lengthy.size());
    filled.assign(stretchStarts.begin(), stretchStarts.end() - 1);
    for (size_t i = 0, next = 0; i < entries.size(); ++i)
        if (next < lengthy.size() && lengthy[next] == i)
            ++next;
        else
            byStretch[filled[stretchOf(entries[i])]++] = std::uint32_t(i);

    marks.assign((entries.size() + 63) / 64, 0);
    current = true;
    ++generation;
}

float DrawableIndex::StretchesTo(float z) const
{
    // Each is divided first, so that two far apart cannot overflow their difference.
    return z / stretchLength - firstZ / stretchLength;
}

void DrawableIndex::Find(float fromZ, float toZ) const
{
    Mark(fromZ, toZ);
    found.clear();
    for (size_t word = 0; word < marks.size(); ++word)
        for (std::uint64_t bits = std::exchange(marks[word], 0); bits; bits &= bits - 1)
            found.push_back(std::uint32_t(word * 64 + size_t(__builtin_ctzll(bits))));
}

void DrawableIndex::FetchAheadOf(size_t i) const
{
    FetchAhead(i, found.size(), [this](size_t at) { return entries[found[at]].drawable; });
}

void DrawableIndex::Mark(float fromZ, float toZ) const
{
    const auto mark = [this](std::uint32_t i) { marks[i / 64] |= std::uint64_t(1) << (i % 64); };
    for (const std::uint32_t i : lengthy)
        mark(i);
    const size_t stretches = stretchStarts.empty() ? 0 : stretchStarts.size() - 1;
    // An entry that begins up to a stretch before `fromZ` may still reach it; one more allows for rounding.
    const float first = StretchesTo(fromZ) - 2;
    const float last = StretchesTo(toZ);
    if (stretches == 0 || !(last >= 0) || !(first < float(stretches)))
        return;
    const size_t begin = stretchStarts[size_t(std::max(first, 0.0f))];
    const size_t end = stretchStarts[size_t(std::min(last, float(stretches - 1))) + 1];
    for (size_t at = begin; at < end; ++at)
        mark(byStretch[at]);
}
