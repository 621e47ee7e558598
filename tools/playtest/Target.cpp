/*
 * Finds what a spelling names on the screen, and from that where to press it, what is in the way
 * and which picture it draws. Each question searches the scenes or texts afresh through Shown, so
 * a Target can be kept and asked again while the screen changes. Point tries the matches in turn
 * until one can be reached, whereas Obstacle and Picture look at the first match alone.
 */
#include "playtest/Target.h"

#include "engine/base/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQuery.h"

namespace {

// An inactive object ends the search of its whole branch, but an active one that is not shown does
// not, so its children may still match. An object outside any canvas counts as shown once it is
// active. Parents come before their children in the result.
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

Ref<Image> FirstImage(Object& object)
{
    // An image without a sprite is passed over, which lets Picture use the sprite unchecked.
    if (const Ref<Image> own = object.GetComponent<Image>(); own && own->IsEnabled() && own->GetSprite())
        return own;
    for (const auto& child : object.ChildList())
        if (child->IsActiveInHierarchy())
            if (const Ref<Image> inner = FirstImage(*child))
                return inner;
    return nullptr;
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
        // The whole text must match, quotes included, after its line breaks are folded as
        // DescribeScreen folds them. A text printed there can thus be used as a spelling.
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
    // Only the centre of the first match is probed. Without a centre, or with nothing hit there,
    // the answer names no cover.
    const auto centre = UiQuery::ScreenCenter(*shown.front());
    const Ref<Object> cover = centre ? UiQuery::HitAt(*centre) : nullptr;
    return cover ? fmt::format("{} is covered by {}", spelling, cover->Path()) : spelling + " cannot be pressed";
}

std::optional<std::string> Target::Picture() const
{
    const auto shown = Shown();
    const Ref<Image> image = shown.empty() ? nullptr : FirstImage(*shown.front());
    return image ? std::optional(image->GetSprite()->AssetPath()) : std::nullopt;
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
