#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectLayout.h"

/// As text: key names between spaces.
struct KeyList {
    std::vector<Key> keys;
};

template <>
struct TextForm<KeyList> {
    static std::optional<KeyList> Parse(std::string_view text);
};

/// What buttons, toggles and the like share. Its whole rectangle takes presses, with or without a graphic. How it gives
/// under the finger and greys out is only drawn, so its object's scale and colours stay the game's to animate.
class Control : public Component, public PointerDownHandler, public PointerUpHandler {
    COMPONENT(Control, Component)
public:
    /// Raised when any button, toggle or drop-down that is not `silent` is clicked, before its own listeners.
    inline static Event<Ref<Control>> OnAnyClick;
    /// Off where there is no keyboard.
    inline static bool showKeyHints = true;

    /// Those that are active and enabled.
    static const std::vector<Control*>& All();

    /// Its own switch.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Shown, enabled and interactable, and so are the groups above it.
    bool AcceptsInput() const;
    bool IsPressed() const { return pressCount > 0; }
    /// The scale it is drawn at just now.
    float DrawnScale() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Each presses the control for as long as it is held, if a finger could.
    KeyList key;
    /// Shows the first key on a small cap at `keyHintAt`.
    bool keyHint = true;
    Alignment keyHintAt{{0.5f, 0}};
    float pressedScale = 0.94f;
    bool greyWhenLocked = true;
    bool silent = false;
    /// Presses count this far outside the rectangle too.
    float reach = 0;

protected:
    /// A subclass with enable or disable hooks of its own calls these.
    void OnEnable() override;
    void OnDisable() override;
    void AnnounceClick();

private:
    void SetPressCount(int count);
    float PressDepth() const;

    bool interactable = true;
    int pressCount = 0;
    float depthAtChange = 0;
    float changedAt = 0;
};
