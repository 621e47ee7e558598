/*
 * Turns an element's description of a flat figure into outlines, and cuts an outline into convex
 * pieces. Read chooses the kind of figure and leaves lines and lettering to Stroke, which makes
 * quadrilaterals; the other kinds give one closed outline, reversed if it runs clockwise and then
 * rounded. ConvexPieces relies on that direction, since its tests take a right turn for a dent.
 */
#include "engine/model/Outline.h"

#include "engine/model/Lettering.h"
#include "engine/model/ModelElement.h"

using Outlines::Cross;

namespace {

constexpr float Flatness = 1e-7f;

bool IsConvex(const Outline& outline)
{
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = outline[(i + 1) % count];
        // A right turn makes the cross product negative; a corner on a straight edge gives zero
        // and still counts as convex.
        if (Cross(corner - outline[i], outline[(i + 2) % count] - corner) < -Flatness)
            return false;
    }
    return true;
}

/// Grows a piece from the corner at `start` over the following corners, for as long as it stays convex and holds no
/// other corner. With fewer than three corners there is no piece here.
Outline GrowPiece(const Outline& outline, size_t start)
{
    const size_t count = outline.size();
    Outline piece{outline[start], outline[(start + 1) % count]};
    // Stops one corner short of the whole, which leaves at least a triangle when the piece is
    // taken off.
    while (piece.size() < count - 1) {
        const Vec2 a = piece.front(), b = piece.back(), c = outline[(start + piece.size()) % count];
        const bool holdsCorner = std::ranges::any_of(outline, [&](Vec2 p) {
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        });
        piece.push_back(c);
        if (holdsCorner || !IsConvex(piece)) {
            piece.pop_back();
            break;
        }
    }
    return piece;
}

Outline RoundCorners(const Outline& outline, float radius)
{
    Outline rounded;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = outline[i];
        const auto inset = [&](Vec2 to) {
            // The inset is the radius, but at most 0.45 of the edge, so the insets from its two
            // ends cannot meet. On an edge of length 1, a radius of 2 gives 0.45.
            return (to - corner) * std::min(radius / std::max(glm::distance(to, corner), Flatness), 0.45f);
        };
        const Vec2 back = inset(outline[(i + count - 1) % count]), on = inset(outline[(i + 1) % count]);
        // A factor of 0.5 would put the middle point on the chord; 0.27 moves it out towards the
        // corner. On a right angle with radius 1 it lies 0.27 from both edges, where a quarter
        // circle passes at about 0.29.
        rounded.insert(rounded.end(), {corner + back, corner + (back + on) * 0.27f, corner + on});
    }
    return rounded;
}

Outline ReadCircle(ModelElement& element)
{
    const auto n = element.Numbers("circle", 3, 4);
    const int sides = element.Count("sides", 12, 3);
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * Math::Pi * float(i) / float(sides);
        outline.emplace_back(n[0] + n[2] * std::cos(angle), n[1] + n.back() * std::sin(angle));
    }
    return outline;
}

std::vector<Outline> ReadText(ModelElement& element, bool isSeenFromBehind)
{
    const std::string text = element.String("text");
    const Vec2 center = element.Vector2("center", Vec2(0));
    const float height = element.Number("height", 1);
    const float slant = element.Number("slant", 0);
    const auto lines = Lettering::Lines(text);
    if (!lines)
        element.Fail("\"" + text + "\" has a character that the lettering lacks");
    const float width = height * element.Number("weight", 0.18f);
    std::vector<Outline> outlines;
    for (std::vector<Vec2> line : *lines) {
        for (Vec2& p : line)
            p = center + Vec2((p.x + p.y * slant) * (isSeenFromBehind ? -1.0f : 1.0f), p.y) * height;
        // An open stroke is lengthened by half its width at both ends; a closed one is mitred by
        // Stroke where its ends meet.
        if (line.front() != line.back()) {
            line.front() += glm::normalize(line[0] - line[1]) * (width / 2);
            line.back() += glm::normalize(line.back() - line[line.size() - 2]) * (width / 2);
        }
        std::ranges::move(Outlines::Stroke(line, width), std::back_inserter(outlines));
    }
    return outlines;
}

} // namespace

std::vector<Outline> Outlines::Read(ModelElement& element, bool isSeenFromBehind)
{
    if (element.Has("text"))
        return ReadText(element, isSeenFromBehind);
    if (element.Has("line")) {
        const auto line = element.Points2("line", 2);
        // Stroke normalises the step between neighbours, which has no direction when they are
        // equal.
        if (std::ranges::adjacent_find(line) != line.end())
            element.Fail("a line repeats a point");
        return Stroke(line, element.Number("width"));
    }
    Outline outline;
    if (element.Has("circle")) {
        outline = ReadCircle(element);
    } else if (element.Has("rect")) {
        const auto n = element.Numbers("rect", 4, 4);
        outline = {{n[0], n[1]}, {n[2], n[1]}, {n[2], n[3]}, {n[0], n[3]}};
    } else {
        outline = element.Points2("points", 3);
    }
    if (SignedArea(outline) < 0)
        std::ranges::reverse(outline);
    const float radius = element.Number("round", 0);
    return {radius > 0 ? RoundCorners(outline, radius) : outline};
}

float Outlines::SignedArea(const std::vector<Vec2>& points)
{
    float twice = 0;
    for (size_t i = 0; i < points.size(); ++i)
        twice += Cross(points[i], points[(i + 1) % points.size()]);
    return twice / 2;
}

std::vector<Outline> Outlines::ConvexPieces(const Outline& outline)
{
    std::vector<Outline> pieces;
    Outline rest = outline;
    // Takes pieces off until the rest is convex. An L with the corners (0,0), (2,0), (2,1), (1,1),
    // (1,2), (0,2) gives its first four as one piece; (2,0) and (2,1) then go, and the four
    // corners left are convex.
    for (size_t start = 0; start < rest.size() && !IsConvex(rest);) {
        Outline piece = GrowPiece(rest, start);
        if (piece.size() < 3) {
            ++start;
            continue;
        }
        std::ranges::rotate(rest, rest.begin() + std::ptrdiff_t(start));
        // The piece's first and last corners stay, as the cut between them is now an edge of the
        // rest.
        rest.erase(rest.begin() + 1, rest.begin() + std::ptrdiff_t(piece.size()) - 1);
        pieces.push_back(std::move(piece));
        start = 0;
    }
    pieces.push_back(std::move(rest));
    // Drops slivers without area, so a flat outline can give no pieces at all.
    std::erase_if(pieces, [](const Outline& piece) { return SignedArea(piece) <= Flatness; });
    return pieces;
}

std::vector<Outline> Outlines::Stroke(const std::vector<Vec2>& line, float width)
{
    // Keeps the mitre of a sharp turn from running far out.
    constexpr float LeastMitreDivisor = 0.6f;
    const size_t last = line.size() - 1;
    const bool isLoop = line.front() == line.back();
    const auto leftOf = [&](size_t stretch) {
        const Vec2 along = glm::normalize(line[stretch + 1] - line[stretch]);
        return Vec2(-along.y, along.x);
    };
    // The offset from a point of the line to its left edge. For a right-angled turn and width 2,
    // the normals (0, 1) and (-1, 0) give (-1, 1), where the two edges cross. The divisor's limit
    // takes hold on turns beyond about 114 degrees. At the ends of an open line the one normal
    // counts twice, which gives half the width.
    const auto mitre = [&](size_t i) {
        const Vec2 before = leftOf(i > 0 ? i - 1 : isLoop ? last - 1 : 0);
        const Vec2 after = leftOf(i < last ? i : isLoop ? 0 : last - 1);
        return (before + after) * (width / 2 / std::max(1 + glm::dot(before, after), LeastMitreDivisor));
    };
    std::vector<Outline> quads;
    for (size_t i = 0; i < last; ++i)
        quads.push_back(
            {line[i] - mitre(i), line[i + 1] - mitre(i + 1), line[i + 1] + mitre(i + 1), line[i] + mitre(i)});
    return quads;
}
