/*
 * Keeps the list of enabled controls, counts the presses on each and derives from them how deep it
 * is drawn. Nothing is animated by the frame: a change of the count stores the depth and time of
 * that moment, and the depth is worked out from the clock whenever it is asked for. Key lists are
 * parsed here too.
 */
#include "engine/ui/Control.h"

#include "engine/base/Text.h"
#include "engine/ui/CanvasGroup.h"

REFLECT(Control, FIELDS(interactable, key, keyHint, keyHintAt, pressedScale, greyWhenLocked, silent, reach),
        HANDLERS(SetInteractable))

namespace {

constexpr float SinkSeconds = 0.05f;
constexpr float RiseSeconds = 0.12f;

std::vector<Control*> controls;

} // namespace

std::optional<KeyList> TextForm<KeyList>::Parse(std::string_view text)
{
    KeyList list;
    for (const std::string& name : Text::Words(text)) {
        const auto key = ParseKey(name);
        // One unknown name rejects the whole list; an empty text gives an empty list.
        if (!key)
            return std::nullopt;
        list.keys.push_back(*key);
    }
    return list;
}

const std::vector<Control*>& Control::All()
{
    return controls;
}

bool Control::AcceptsInput() const
{
    if (!interactable || !IsActiveAndEnabled())
        return false;
    // The walk starts at the control's own object, and a group that is itself disabled locks
    // nothing.
    for (const Object* at = GetObject(); at; at = at->ParentOrNull())
        if (const auto group = at->GetComponent<CanvasGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return true;
}

float Control::DrawnScale() const
{
    return Math::SmoothStep(1, pressedScale, PressDepth());
}

void Control::OnPointerDown(const PointerEvent&)
{
    if (AcceptsInput())
        SetPressCount(pressCount + 1);
}

void Control::OnPointerUp(const PointerEvent&)
{
    // A press that came while the control was locked was not counted, so its release must not take
    // the count below 0.
    SetPressCount(std::max(pressCount - 1, 0));
}

void Control::OnEnable()
{
    controls.push_back(this);
}

void Control::OnDisable()
{
    std::erase(controls, this);
    // No release may follow once it is disabled, so it must come back unpressed and at rest.
    pressCount = 0;
    depthAtChange = 0;
}

void Control::AnnounceClick()
{
    if (!silent)
        OnAnyClick.SafeInvoke(this);
}

void Control::SetPressCount(int count)
{
    // The briefest tap still shows the whole movement.
    depthAtChange = pressCount > 0 ? 1 : PressDepth();
    changedAt = Time::RealNow();
    pressCount = count;
}

float Control::PressDepth() const
{
    const float elapsed = Time::RealNow() - changedAt;
    // Pressed from rest, it is half down after 0.025 s (0.025 / 0.05). Released, it starts from 1
    // and is half up again after 0.06 s (1 - 0.06 / 0.12).
    return Math::Clamp01(depthAtChange + (IsPressed() ? elapsed / SinkSeconds : -elapsed / RiseSeconds));
}
