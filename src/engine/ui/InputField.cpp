/*
 * Edits one line of text at its end while it has the focus, which a single variable gives to at
 * most one field. In each frame the focused field takes in what was typed, redraws its label and
 * caret, and then looks for a reason to let go. All edits end in SetText, which applies the limit
 * and tells listeners, but the content filter is applied only to typed characters.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Text.h"
#include "engine/ui/Label.h"

REFLECT(InputField, FIELDS(text, label, characterLimit, content, onValueChanged, onEndEdit),
        OPTIONAL(placeholder, caret), HANDLERS(Focus))

namespace {

constexpr float BlinkSeconds = 1;

Ref<InputField> focused;

} // namespace

InputField::InputField()
{
    // A field does not shrink under the finger as other controls do.
    pressedScale = 1;
}

Ref<InputField> InputField::Focused()
{
    return focused;
}

void InputField::SetText(std::string_view value)
{
    // Decoded first, so that the limit counts characters and never splits one of several bytes.
    std::u32string characters = Text::Decode(value);
    if (characterLimit > 0 && characters.size() > size_t(characterLimit))
        characters.resize(size_t(characterLimit));
    const std::string accepted = Text::Encode(characters);
    if (std::exchange(text, accepted) == accepted)
        return;
    Refresh();
    onValueChanged.Invoke(accepted);
    OnValueChanged.SafeInvoke(accepted);
}

void InputField::Focus()
{
    if (focused == this || !AcceptsInput())
        return;
    // The former field ends its edit, listeners included, before this one takes over.
    if (focused)
        focused->Unfocus();
    focused = this;
}

void InputField::Unfocus()
{
    if (focused != this)
        return;
    // Cleared before the listeners are called, so that an Unfocus from one of them returns at once
    // and the edit ends only once.
    focused = nullptr;
    Refresh();
    onEndEdit.Invoke(std::string(text));
    OnEndEdit.SafeInvoke(text);
}

void InputField::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    Focus();
}

void InputField::OnWake()
{
    // Typed tags must show as they are.
    label->richText = false;
    Refresh();
}

void InputField::OnFrame()
{
    if (focused != this)
        return;
    Edit();
    // Needed even without typing, because the caret blinks by the clock.
    Refresh();
    // Checked after the edit, so that characters typed in the same frame as Return still count.
    if (Input::Pressed(Key::Return) || Input::Pressed(Key::Escape) || !AcceptsInput())
        Unfocus();
}

void InputField::OnDisable()
{
    Control::OnDisable();
    Unfocus();
}

void InputField::Edit()
{
    std::u32string characters = Text::Decode(text);
    if (Input::Typed(Key::Backspace) && !characters.empty())
        characters.pop_back();
    // Each character is judged against those already accepted: typing 1.2.3 into an empty decimal
    // field gives 1.23.
    for (const char32_t character : Text::Decode(Input::TypedText()))
        if (Allows(character, characters))
            characters += character;
    SetText(Text::Encode(characters));
}

bool InputField::Allows(char32_t character, std::u32string_view before) const
{
    // Control characters, line breaks among them, are refused.
    if (content == InputContent::Any)
        return character >= ' ' && character != U'\x7F';
    if (character == '.')
        return content == InputContent::Decimal && before.find('.') == before.npos;
    return (character >= '0' && character <= '9') || (character == '-' && before.empty());
}

void InputField::Refresh()
{
    if (!label)
        return;
    label->SetText(text);
    const bool hasFocus = focused == this;
    if (placeholder)
        placeholder->SetActive(text.empty() && !hasFocus);
    if (!caret)
        return;
    // Shown for the first half of each blink period.
    caret->SetActive(hasFocus && Math::Repeat(Time::RealNow(), BlinkSeconds) < BlinkSeconds / 2);
    if (hasFocus)
        caret->SetLocalPosition({label->TextRect().max.x, caret->LocalPosition().y, 0});
}
