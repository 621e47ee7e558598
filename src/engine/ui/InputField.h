#pragma once

#include "engine/scene/Calls.h"
#include "engine/ui/Control.h"

class Label;

enum class InputContent { Any, Integer, Decimal };

/// One line of typed text. A press gives it the keyboard; Return, Escape or a press elsewhere takes that away.
class InputField : public Control {
    COMPONENT(InputField, Control)
public:
    InputField();

    Event<std::string> OnValueChanged;
    Event<std::string> OnEndEdit;

    /// The one that has the keyboard, if any.
    static Ref<InputField> Focused();

    const std::string& Text() const { return text; }
    /// Cut to the character limit. Listeners hear of it only when the text changes.
    void SetText(std::string_view value);
    void Focus();
    void Unfocus();
    void OnPointerDown(const PointerEvent& event) override;

    /// 0 sets no limit.
    int characterLimit = 0;
    InputContent content = InputContent::Any;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override;
    void Edit();
    bool Allows(char32_t character, std::u32string_view before) const;
    void Refresh();

    std::string text;
    Ref<Label> label;
    Ref<Object> placeholder;
    /// A child of the label.
    Ref<Object> caret;
    Calls onValueChanged;
    Calls onEndEdit;
};
