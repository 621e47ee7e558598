// The placement attributes of markup, and the text forms that they share with the interface's fields.
#include "engine/base/Text.h"
#include "engine/scene/Markup.h"
#include "engine/ui/RectLayout.h"

namespace {

/// Empty when any word is no number.
std::vector<float> ParseNumbers(std::string_view text)
{
    std::vector<float> numbers;
    for (const std::string& word : Text::Words(text)) {
        const auto number = Text::ParseFloat(word);
        // One bad word rejects the whole text, so that "5 x" is not taken for the single number 5.
        if (!number)
            return {};
        numbers.push_back(*number);
    }
    return numbers;
}

// Tries the stretch names, then four numbers as min x, min y, max x, max y, then a point, whose
// two anchors coincide: "top" gives (0.5, 1) for both.
std::optional<Rect> ParseAnchors(std::string_view text)
{
    static constexpr std::pair<std::string_view, Rect> Stretched[] = {{"stretch", {{0, 0}, {1, 1}}},
                                                                      {"top-stretch", {{0, 1}, {1, 1}}},
                                                                      {"bottom-stretch", {{0, 0}, {1, 0}}},
                                                                      {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
                                                                      {"left-stretch", {{0, 0}, {0, 1}}},
                                                                      {"right-stretch", {{1, 0}, {1, 1}}},
                                                                      {"center-stretch", {{0.5f, 0}, {0.5f, 1}}}};
    for (const auto& [name, anchors] : Stretched)
        if (name == text)
            return anchors;
    if (const auto n = ParseNumbers(text); n.size() == 4)
        return Rect{{n[0], n[1]}, {n[2], n[3]}};
    if (const auto point = TextForm<Alignment>::Parse(text))
        return Rect{point->share, point->share};
    return std::nullopt;
}

/// An object that says where it is, or how large, starts as a point in the middle of its parent.
RectLayout& PointRect(Object& object)
{
    // Only a rectangle made here gets the defaults, so a later attribute does not undo what an
    // earlier one set.
    if (RectLayout* existing = RectLayout::Find(object))
        return *existing;
    RectLayout& rect = *RectOf(&object);
    rect.SetPivot(Vec2{0.5f});
    rect.SetAnchors(Vec2{0.5f}, Vec2{0.5f});
    return rect;
}

// The text is parsed before the rectangle is fetched, so a bad value leaves the object as it was.
// The pivot is overwritten here, so a `pivot` of its own must be applied afterwards.
bool ApplyAnchor(Object& object, std::string_view text)
{
    const auto anchors = ParseAnchors(text);
    if (!anchors)
        return false;
    RectLayout& rect = PointRect(object);
    // A name also moves the pivot to the middle of its anchors, so "top-stretch" hangs from the
    // top edge with pivot (0.5, 1). Numbers keep the pivot in the centre.
    const bool isNamed = ParseNumbers(text).empty();
    rect.SetPivot(isNamed ? anchors->Center() : Vec2{0.5f});
    // "top-stretch" has anchors that differ in x alone, so a size delta of (200, 50) becomes (0,
    // 50).
    rect.SetAnchors(anchors->min, anchors->max);
    // A used template's own size would otherwise be added to the stretched one.
    rect.SetSizeDelta(rect.SizeDelta() * Vec2{glm::equal(anchors->min, anchors->max)});
    return true;
}

bool ApplyPivot(Object& object, std::string_view text)
{
    const auto pivot = TextForm<Alignment>::Parse(text);
    if (pivot)
        PointRect(object).SetPivot(pivot->share);
    return pivot.has_value();
}

// The setter is a template argument, so each instance is a plain function that fits the attribute
// table.
template <void (RectLayout::*Setter)(Vec2)>
bool ApplyVector(Object& object, std::string_view text)
{
    const auto value = TextForm<Vec2>::Parse(text);
    if (value)
        (PointRect(object).*Setter)(*value);
    return value.has_value();
}

// Works from the anchors, pivot and size that the rectangle has now, so those must be set first. A
// new rectangle keeps its initial anchors here instead of becoming a point.
bool ApplyMargin(Object& object, std::string_view text)
{
    const auto margin = TextForm<Insets>::Parse(text);
    if (!margin)
        return false;
    RectLayout& rect = *RectOf(&object);
    const Vec2 low{margin->left, margin->bottom};
    const Vec2 high{margin->right, margin->top};
    Vec2 size = rect.SizeDelta();
    Vec2 at = rect.AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float anchor = rect.AnchorMin()[axis];
        if (anchor != rect.AnchorMax()[axis]) {
            // Between stretched anchors the size delta is what the margins take away. Margins of
            // 10 and 30 give -40, and with pivot 0.5 the position is 10 - 20 = -10.
            size[axis] = -low[axis] - high[axis];
            at[axis] = low[axis] + size[axis] * rect.Pivot()[axis];
        } else if (anchor == 0 && low[axis] != 0) {
            // The position is that of the pivot: margin 10, size 100 and pivot 0.5 give 60. A
            // margin of 0 leaves the position alone, as does a point anchor between the edges.
            at[axis] = low[axis] + size[axis] * rect.Pivot()[axis];
        } else if (anchor == 1 && high[axis] != 0) {
            // Mirrored from the far edge: the same numbers give -10 - 50 = -60.
            at[axis] = -high[axis] - size[axis] * (1 - rect.Pivot()[axis]);
        }
    }
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return true;
}

const Markup::ObjectAttribute attributes[] = {{"anchor", &ApplyAnchor},
                                              {"pivot", &ApplyPivot},
                                              {"size", &ApplyVector<&RectLayout::SetSizeDelta>},
                                              {"at", &ApplyVector<&RectLayout::SetAnchoredPosition>},
                                              {"margin", &ApplyMargin}};

} // namespace

// Two numbers repeat in turn, "4 8" standing for "4 8 4 8". Any other count, such as three, is
// refused, and so is a word that is no number.
std::optional<Insets> TextForm<Insets>::Parse(std::string_view text)
{
    const auto n = ParseNumbers(text);
    switch (n.size()) {
    case 1: return Insets{n[0], n[0], n[0], n[0]};
    case 2: return Insets{n[0], n[1], n[0], n[1]};
    case 4: return Insets{n[0], n[1], n[2], n[3]};
    default: return std::nullopt;
    }
}

// Rows run from the bottom up, and halving the indices gives shares: "left" is x 0, y 1, so (0,
// 0.5). Two numbers are taken as they are, with no limit to the range 0 to 1.
std::optional<Alignment> TextForm<Alignment>::Parse(std::string_view text)
{
    static constexpr std::string_view Names[3][3] = {
        {"bottom-left", "bottom", "bottom-right"}, {"left", "center", "right"}, {"top-left", "top", "top-right"}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (Names[y][x] == text)
                return Alignment{Vec2(x, y) / 2.0f};
    const auto n = ParseNumbers(text);
    return n.size() == 2 ? std::optional(Alignment{{n[0], n[1]}}) : std::nullopt;
}
