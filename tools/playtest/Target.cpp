#include "playtest/Target.h"

#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"

namespace {

void CollectShown(Object& object, std::string_view name, std::vector<Ref<Object>>& found)
{
    if (!object.IsActiveInHierarchy())
        return;
    const auto isShown = [&] { return !Canvas::RootOf(object) || UiQuery::IsShown(object); };
    if (object.Name() == name && isShown())
        found.push_back(&object);
    for (const auto& child : object.ChildList())
        CollectShown(*child, name, found);
}

std::string OnOneLine(std::string_view text)
{
    return Text::Join(Text::Words(text), " ");
}

} // namespace

std::vector<Ref<Object>> Target::Shown() const
{
    std::vector<Ref<Object>> found;
    if (spelling.starts_with('"')) {
        for (const UiQuery::ShownText& shown : UiQuery::Texts())
            if ('"' + OnOneLine(shown.text) + '"' == spelling)
                found.push_back(shown.object);
    } else {
        for (const Ref<Object>& root : Scenes::Roots())
            CollectShown(*root, spelling, found);
    }
    return found;
}

std::optional<Vec2> Target::Point() const
{
    for (const Ref<Object>& object : Shown())
        if (const auto point = UiQuery::ReachablePoint(*object))
            return point;
    return std::nullopt;
}

std::string Target::Obstacle() const
{
    const auto shown = Shown();
    if (shown.empty())
        return spelling + " is not shown";
    const auto centre = UiQuery::ScreenCenter(*shown.front());
    const Ref<Object> cover = centre ? UiQuery::HitAt(*centre) : nullptr;
    return cover ? fmt::format("{} is covered by {}", spelling, cover->Path()) : spelling + " cannot be pressed";
}

std::string DescribeScreen()
{
    std::string lines;
    for (const UiQuery::ShownText& shown : UiQuery::Texts())
        lines += fmt::format("text \"{}\"\n", OnOneLine(shown.text));
    for (const UiQuery::ReachableControl& control : UiQuery::Controls())
        lines += fmt::format("control {} at {:.0f} {:.0f}\n", control.object->Name(), control.point.x, control.point.y);
    return lines;
}
