/*
 * Switches buttons between an open and a closed state and sets single coordinates of a layout
 * rect. Each setter reads the current position and writes the other coordinates back unchanged.
 */
#include "core/util/UIExtensionMethods.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

void SetOpen(Button& button, bool open)
{
    button.SetInteractable(open);
    // A button without an Image still changes its interactable state.
    if (const Ref<Image> image = button.GetComponent<Image>())
        image->SetColor(open ? Colors::White : Colors::Grey);
}

} // namespace

void UIExtensionMethods::OpenButton(Ref<Button> button)
{
    SetOpen(*button, true);
}

void UIExtensionMethods::CloseButton(Ref<Button> button)
{
    SetOpen(*button, false);
}

void TransformExtensions::SetAnchoredX(Ref<RectLayout> rect, float value)
{
    rect->SetAnchoredPosition({value, rect->AnchoredPosition().y});
}

void TransformExtensions::SetAnchoredY(Ref<RectLayout> rect, float value)
{
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, value});
}

void TransformExtensions::SetAnchoredZ(Ref<RectLayout> rect, float value)
{
    Object& object = *rect->GetObject();
    // The anchored position has no z, so this goes through the object's local position and keeps
    // its x and y.
    object.SetLocalPosition({Vec2{object.LocalPosition()}, value});
}
