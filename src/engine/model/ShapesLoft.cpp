/*
 * Builds a skin through cross-sections that follow each other along z. `Loft` reads the sections,
 * completes half ones, checks that their point counts agree, subdivides them and only then lays
 * the grid and the caps. The order matters: `Subdivide` pairs points by index, and panels are
 * looked up by the row of the subdivided list. Surfaces named by sections go into the shape's
 * `panels`, and the sections hold their indices.
 */
#include "engine/model/Shapes.h"

#include "engine/base/Text.h"
#include "engine/model/ModelElement.h"
#include "engine/model/Outline.h"

namespace {

struct Section {
    float z = 0;
    std::vector<Vec2> points;
    /// Bends the section's plane: z grows by bow * x * x, and by lean for each metre above its middle.
    float bow = 0;
    float lean = 0;
    /// Rows of quads from here to the next section, and the panel of each strip in them.
    int steps = 1;
    std::vector<int> panels;
    bool isSharp = false;

    Vec2 Middle() const
    {
        Vec2 min = points[0], max = points[0];
        for (const Vec2& point : points) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
        return (min + max) / 2.0f;
    }

    // With z = 1, bow = 0.1, lean = 0.5 and a middle at y = 2, the point (2, 3) lands at 1 + 0.4 +
    // 0.5 = 1.9.
    Vec3 Place(Vec2 point) const { return {point, z + bow * point.x * point.x + lean * (point.y - Middle().y)}; }
};

std::vector<int> ReadPanels(ModelElement& element, size_t stripCount, Shape& shape)
{
    std::vector<int> panels;
    for (const std::string& name : Text::Words(element.String("surfaces"))) {
        // The index is taken before the surface is added, so it is that of the new entry; a
        // repeated name gets an entry each time.
        panels.push_back(name == "-" ? Shape::OwnSurface : int(shape.panels.size()));
        if (name != "-")
            shape.panels.push_back(element.NamedSurface(name));
    }
    if (panels.size() > stripCount)
        element.Fail("there are more surfaces than strips");
    return panels;
}

/// A section keeps the variables, bow, lean and surfaces of the one before, unless it gives its own.
std::vector<Section> ReadSections(ModelElement& loft, Shape& shape)
{
    std::string profile = loft.Take("profile").value_or("");
    const int steps = loft.Count("steps", 1, 1);
    ModelScope scope{&loft.scope};
    std::vector<Section> sections;
    Section section;
    for (const XmlElement& xml : loft.xml.children) {
        if (xml.tag != "Section")
            xml.Fail("a loft holds only sections");
        ModelElement element(xml, scope, loft.random);
        section.z = element.Number("z");
        section.bow = element.Number("bow", section.bow);
        section.lean = element.Number("lean", section.lean);
        section.steps = element.Count("steps", steps, 1);
        section.isSharp = element.Flag("sharp");
        profile = element.Take("points").value_or(profile);
        const Vec2 scale = element.Vector2("scale", Vec2(1)), offset = element.Vector2("offset", Vec2(0));
        if (element.Has("surfaces"))
            section.panels = ReadPanels(element, size_t(std::ranges::count(profile, ',')) + 1, shape);
        // Comes after the known attributes and before the points, which may use the variables it
        // puts in the scope.
        element.TakeRest(scope);
        section.points = element.ParsePoints2(profile, 2);
        for (Vec2& point : section.points)
            point = point * scale + offset;

        for (const auto& [name, variable] : scope.variables)
            if (!variable.wasRead)
                xml.Fail("the profile does not use \"" + name + "\"");
        // Rising z also keeps `Interpolate` from dividing by zero.
        if (!sections.empty() && (section.z <= sections.back().z || section.points.size() != sections[0].points.size()))
            xml.Fail("sections must rise in z and have the same count of points");
        sections.push_back(section);
    }
    if (sections.size() < 2)
        loft.Fail("a loft needs two sections");
    return sections;
}

/// One value of the sections, a share `t` of the way from section `i` to the next. The curve never overshoots, so a
/// straight stretch stays straight.
template <class Get>
float Interpolate(const std::vector<Section>& sections, size_t i, float t, Get get)
{
    const auto slope = [&](size_t k) {
        return (get(sections[k + 1]) - get(sections[k])) / (sections[k + 1].z - sections[k].z);
    };
    // The harmonic mean of the slopes on both sides: 1 and 3 give 1.5. It is zero at a peak or
    // beside a flat stretch, which prevents overshoot. At an end or a sharp section the slope of
    // this stretch alone counts, so the curve does not bend towards what lies beyond.
    const auto tangent = [&](size_t k) {
        if (k == 0 || k + 1 == sections.size() || sections[k].isSharp)
            return slope(i);
        const float before = slope(k - 1), after = slope(k);
        return before * after > 0 ? 2 * before * after / (before + after) : 0;
    };
    // A cubic Hermite curve: values 0, 1 and 4 at z = 0, 1 and 2 give 0.5 + 0.25 * (0.5 - 0.75) =
    // 0.4375 halfway through the first stretch.
    const float length = sections[i + 1].z - sections[i].z, u = 1 - t;
    return get(sections[i]) + (get(sections[i + 1]) - get(sections[i])) * t * t * (3 - 2 * t) +
           length * t * u * (tangent(i) * u - tangent(i + 1) * t);
}

std::vector<Section> Subdivide(const std::vector<Section>& sections)
{
    std::vector<Section> fine;
    for (size_t i = 0; i + 1 < sections.size(); ++i)
        for (int step = 0; step < sections[i].steps; ++step) {
            // `t` stays below 1, as the next section adds its own row; three sections with two
            // steps each make five rows.
            const float t = float(step) / float(sections[i].steps);
            Section& between = fine.emplace_back(sections[i]);
            between.z = Math::Lerp(sections[i].z, sections[i + 1].z, t);
            between.bow = Interpolate(sections, i, t, [](const Section& s) { return s.bow; });
            between.lean = Interpolate(sections, i, t, [](const Section& s) { return s.lean; });
            for (size_t p = 0; p < between.points.size(); ++p)
                for (const int axis : {0, 1})
                    between.points[p][axis] =
                        Interpolate(sections, i, t, [&](const Section& s) { return s.points[p][axis]; });
            // Doubling the row makes a crease. `between` refers into `fine` and must not be used
            // after this push.
            if (step == 0 && sections[i].isSharp)
                fine.push_back(Section(between));
        }
    fine.push_back(sections.back());
    return fine;
}

/// Adds the left half to a section that gives the right one, from the bottom up.
void Complete(Section& section)
{
    const size_t count = section.points.size();
    const size_t ownStrips = count - 1;
    // One entry more than the half's own strips, for the strip that joins both halves at the top.
    // With three points, {0, 1} becomes {0, 1, -1, 1, 0}; if the last point has x = 0 there is no
    // such strip, and the result is {0, 1, 1, 0}.
    section.panels.resize(count, Shape::OwnSurface);
    const bool sharesTop = section.points.back().x == 0;
    if (sharesTop)
        section.panels.pop_back();
    for (size_t i = sharesTop ? count - 1 : count; i-- > 0;)
        section.points.emplace_back(-section.points[i].x, section.points[i].y);
    for (size_t i = ownStrips; i-- > 0;)
        section.panels.push_back(section.panels[i]);
}

void AddCap(Shape& shape, const Section& section, float direction)
{
    Outline outline = section.points;
    // Doubled points, which the grid skips over, would leave edges without length here.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.front() == outline.back())
        outline.pop_back();
    if (Outlines::SignedArea(outline) < 0)
        std::ranges::reverse(outline);
    // The normal is the gradient of z - bow * x * x - lean * y, and `direction` turns it round for
    // the front end.
    const auto corner = [&](Vec2 p) {
        return Corner{section.Place(p), glm::normalize(Vec3(-2 * section.bow * p.x, -section.lean, 1)) * direction};
    };
    if (section.bow == 0) {
        for (const Outline& piece : Outlines::ConvexPieces(outline)) {
            Facet facet;
            std::ranges::transform(piece, std::back_inserter(facet), corner);
            shape.AddFacet(facet);
        }
        return;
    }
    // A bowed cap needs inner points to follow its curve.
    const Vec2 middle = section.Middle();
    // Each edge gets a quad to halfway and a triangle to the middle, so the whole outline must be
    // visible from the middle.
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const Corner innerA = corner((a + middle) / 2.0f), innerB = corner((b + middle) / 2.0f);
        shape.AddFacet({corner(a), corner(b), innerB, innerA});
        shape.AddFacet({innerA, innerB, corner(middle)});
    }
}

} // namespace

Shape Shapes::Loft(ModelElement& element)
{
    Shape shape;
    auto sections = ReadSections(element, shape);
    if (element.Flag("symmetric"))
        std::ranges::for_each(sections, Complete);
    const size_t pointCount = sections[0].points.size();
    float area = 0;
    for (const Section& section : sections) {
        if (section.points.size() != pointCount)
            element.Fail("either every section of a symmetric loft ends at x = 0, or none does");
        // The sum picks one direction for the whole loft, as all rows must run the same way.
        area += Outlines::SignedArea(section.points);
    }
    sections = Subdivide(sections);

    const bool isOpen = element.Flag("open");
    std::vector<std::vector<Vec3>> rows;
    for (const Section& section : sections) {
        auto& row = rows.emplace_back();
        for (size_t i = 0; i < pointCount + !isOpen; ++i)
            row.push_back(section.Place(section.points[i % pointCount]));
        if (area < 0)
            std::ranges::reverse(row);
    }
    shape.AddGrid(rows, element.Number("smooth", 50), [&](size_t row, size_t column) {
        // Undoes the reversal: a row of five points has four strips, and column 0 is then strip 3.
        // Strips without an entry take the element's surface.
        const size_t strip = area < 0 ? rows[row].size() - 2 - column : column;
        return strip < sections[row].panels.size() ? sections[row].panels[strip] : Shape::OwnSurface;
    });
    if (element.Flag("caps", !isOpen)) {
        AddCap(shape, sections.front(), -1);
        AddCap(shape, sections.back(), 1);
    }
    return shape;
}
