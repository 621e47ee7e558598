#pragma once

#include "engine/scene/Calls.h"
#include "engine/ui/Control.h"

class Button;
class Label;

/// Picks one of several texts from a list that opens over everything else.
class Dropdown : public Control, public PointerClickHandler {
    COMPONENT(Dropdown, Control)
public:
    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    void AddOption(std::string text);
    void ClearOptions() { SetOptions({}); }

    /// An index into the options; 0 when there are none.
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void Open();
    void Close();
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnWake() override;
    void KeepSheetOnScreen();

    std::vector<std::string> options;
    int value = 0;
    Ref<Label> caption;
    /// Hidden until it is opened.
    Ref<Object> list;
    /// The part of the list that is seen; it is raised when it would leave the bottom of the screen.
    Ref<Object> sheet;
    /// A hidden button with a label, inside the list; it is copied for each option.
    Ref<Button> itemTemplate;
    Calls onValueChanged;
    std::vector<Ref<Object>> items;
    float sheetLift = 0;
};
