// Turns fingers, the wheel and the keys that stand in for fingers into pointer events.
#include "engine/base/Lists.h"
#include "engine/render/Display.h"
#include "engine/scene/FrameLoop.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiQuery.h"

#include <map>

namespace {

/// How far a finger moves before it drags, as a share of the screen's height.
constexpr float DragThreshold = 0.012f;
/// How long the interface must have stood still before a key that found nothing to press is given up. It spans the
/// frame or two between the steps of a fade, in which nothing moves, and the moment that a screen just come in may
/// hold its presses back, as the hub does for a tenth of a second after its fade while the car drives up.
constexpr float SettleSeconds = 0.25f;
/// An interface that never settles must not keep a key for ever.
constexpr float LongestKeyWait = 3;

template <class Handler>
Handler* AsHandler(Component& component)
{
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler, class Accept>
Ref<Object> Nearest(const Ref<Object>& from, Accept accept)
{
    for (Object* at = from.Get(); at; at = at->ParentOrNull())
        for (const auto& component : at->ComponentList())
            if (const Handler* handler = AsHandler<Handler>(*component); handler && accept(*handler))
                return at;
    return nullptr;
}

template <class Handler>
Ref<Object> Nearest(const Ref<Object>& from)
{
    return Nearest<Handler>(from, [](const Handler&) { return true; });
}

template <class Handler>
void Send(const Ref<Object>& target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event)
{
    if (!target)
        return;
    // Chosen first: a listener that closes its screen must not rob the button's other components of the event.
    std::vector<Ref<Handler>> handlers;
    for (const auto& component : target->ComponentList())
        if (Handler* handler = AsHandler<Handler>(*component))
            handlers.emplace_back(handler, *component);
    for (const Ref<Handler>& handler : handlers)
        if (handler)
            Guarded("pointer handler", [&] { (*handler.*method)(event); });
}

/// One finger, the mouse, or one key.
class Pointer {
public:
    explicit Pointer(int id) { event.pointerId = id; }

    bool IsDown() const { return isDown; }
    Vec2 Position() const { return event.position; }

    void MoveTo(Vec2 position, Ref<Object> hit)
    {
        event.delta = position - event.position;
        event.position = position;
        Hover(std::move(hit));
        if (isDown)
            Drag();
    }

    bool HasPressed() const { return bool(pressed); }

    void Press()
    {
        isDown = true;
        isDragDecided = false;
        event.delta = {};
        event.pressPosition = event.position;
        firstHit = event.hit;
        pressed = UiQuery::PressTarget(event.hit);
        if (!pressed)
            pressed = Nearest<PointerUpHandler>(event.hit);
        clickable = Nearest<PointerClickHandler>(event.hit);
        if (const Ref<InputField> field = InputField::Focused(); field && pressed != field->GetObject())
            field->Unfocus();
        Send(pressed, &PointerDownHandler::OnPointerDown, event);
    }

    /// A cancelled press never clicks.
    void Release(bool mayClick, bool cancelled)
    {
        isDown = false;
        event.cancelled = cancelled;
        const bool clicks = mayClick && !cancelled && clickable && clickable == Nearest<PointerClickHandler>(event.hit);
        Send(std::exchange(pressed, nullptr), &PointerUpHandler::OnPointerUp, event);
        if (clicks)
            Send(clickable, &PointerClickHandler::OnPointerClick, event);
        Send(std::exchange(dragged, nullptr), &DragHandler::OnEndDrag, event);
        Hover(nullptr);
        event.cancelled = false;
    }

private:
    void Hover(Ref<Object> hit)
    {
        event.hit = std::move(hit);
        std::vector<Ref<Object>> now;
        for (Object* at = event.hit.Get(); at; at = at->ParentOrNull())
            now.emplace_back(at);
        const auto before = std::exchange(hovered, now);
        for (const Ref<Object>& object : before)
            if (!Lists::Contains(now, object))
                Send(object, &PointerExitHandler::OnPointerExit, event);
        for (const Ref<Object>& object : now)
            if (!Lists::Contains(before, object))
                Send(object, &PointerEnterHandler::OnPointerEnter, event);
    }

    void Drag()
    {
        if (!isDragDecided && glm::distance(event.position, event.pressPosition) > DragThreshold * Display::Size().y)
            BeginDrag();
        if (event.delta != Vec2{})
            Send(dragged, &DragHandler::OnDrag, event);
    }

    void BeginDrag()
    {
        isDragDecided = true;
        dragged = Nearest<DragHandler>(firstHit, [this](const DragHandler& one) { return one.WantsDrag(event); });
        if (dragged && dragged != pressed) {
            clickable = nullptr;
            Send(std::exchange(pressed, nullptr), &PointerUpHandler::OnPointerUp, event);
        }
        Send(dragged, &DragHandler::OnBeginDrag, event);
    }

    PointerEvent event;
    std::vector<Ref<Object>> hovered;
    Ref<Object> firstHit;
    Ref<Object> pressed;
    Ref<Object> clickable;
    Ref<Object> dragged;
    bool isDown = false;
    bool isDragDecided = false;
};

std::map<int, Pointer> fingers;

struct HeldKey {
    Pointer pointer{PointerEvent::KeyPointer};
    Ref<Object> control;
};
std::map<Key, HeldKey> heldKeys;

/// A key pressed while the screen changed, which found no control standing where a finger could press it.
struct WaitingKey {
    Key key;
    float pressedAt;
};
/// In the order they were pressed.
std::vector<WaitingKey> waitingKeys;
/// In real time, since a paused game's panels come and go too.
float interfaceShiftedAt = -LongestKeyWait;

Pointer& FingerPointer(int id)
{
    return fingers.try_emplace(id, id).first->second;
}

void DispatchFingers()
{
    for (const Finger& finger : std::vector(Input::Fingers())) {
        if (finger.state == Finger::State::Still)
            continue;
        Pointer& pointer = FingerPointer(finger.id);
        pointer.MoveTo(finger.position, UiQuery::HitAt(finger.position));
        if (finger.state == Finger::State::Began) {
            pointer.Press();
            // Keys that wait from before would act after the finger's press, out of turn.
            if (pointer.HasPressed())
                waitingKeys.clear();
        } else if (finger.IsLifted())
            pointer.Release(true, finger.state == Finger::State::Cancelled);
    }
}

void DispatchMouse()
{
    const Vec2 position = Input::PointerPosition();
    if (Pointer& mouse = FingerPointer(0); Input::Fingers().empty() && mouse.Position() != position)
        mouse.MoveTo(position, UiQuery::HitAt(position));
    if (Input::Wheel() != Vec2{}) {
        const PointerEvent event{.position = position, .scroll = Input::Wheel(), .hit = UiQuery::HitAt(position)};
        Send(Nearest<ScrollHandler>(event.hit), &ScrollHandler::OnScroll, event);
    }
}

bool IsInterfaceSettled()
{
    return Time::RealNow() - interfaceShiftedAt >= SettleSeconds;
}

/// Whether the object, or something in it, would take or stop a finger's press.
bool MeetsPresses(const Object& object)
{
    if (const Ref<Graphic> graphic = object.GetComponent<Graphic>();
        (graphic && graphic->raycastTarget) || object.GetComponent<Control>())
        return true;
    return std::ranges::any_of(object.ChildList(), [](const auto& child) { return MeetsPresses(*child); });
}

/// A screen comes or goes when something that a finger would meet moves or fades on it. Plates over the scene, texts
/// that float away and what only grows or turns in place are its life, not a change of it.
void NoteInterfaceShift()
{
    const auto isComingOrGoing = [](const Object& object, Tween::Look look) {
        if (look != Tween::Look::Place && look != Tween::Look::Opacity)
            return false;
        const Canvas* root = object.IsActiveInHierarchy() ? Canvas::RootOf(object) : nullptr;
        return root && root->Mode() != CanvasMode::World && MeetsPresses(object);
    };
    if (Tween::IsChanging(isComingOrGoing))
        interfaceShiftedAt = Time::RealNow();
}

enum class KeyOutcome { Pressed, Waits, Lost };

/// Presses the control that has the key, unless it is still coming or already going. While the interface changes, a key
/// that finds none to press waits for one.
KeyOutcome PressKey(Key key)
{
    const auto hasKey = [key](const Control* control) { return Lists::Contains(control->key.keys, key); };
    // Looking for a point to press is the costly part, and without a control that has the key there is none.
    const auto target = std::ranges::any_of(Control::All(), hasKey) ? UiQuery::KeyTarget(key) : std::nullopt;
    if (!target)
        return IsInterfaceSettled() ? KeyOutcome::Lost : KeyOutcome::Waits;
    HeldKey& held = heldKeys[key];
    held.control = target->object;
    held.pointer.MoveTo(target->point, target->object);
    held.pointer.Press();
    return KeyOutcome::Pressed;
}

/// A control that has the key stands on the screen but something lies over it, such as a screen that is taken away
/// at the end of this very frame. Its key gets one more frame to find it uncovered.
bool IsUnderCover(Key key)
{
    return std::ranges::any_of(Control::All(), [key](const Control* control) {
        return Lists::Contains(control->key.keys, key) && control->AcceptsInput();
    });
}

bool IsTypedIntoField(Key key)
{
    return InputField::Focused() && key != Key::Return;
}

/// A key pressed before the screen settled acts now if its control can be pressed. One that was let go meanwhile is
/// released in the next frame, and so clicks as a brief press does. One key acts in a frame, so that the next sees
/// what the click before it did, as it would have had the keys come one by one; true when one did.
bool PressWaitingKeys()
{
    for (size_t index = 0; index < waitingKeys.size();) {
        const WaitingKey waiting = waitingKeys[index];
        const bool expired = Time::RealNow() - waiting.pressedAt > LongestKeyWait;
        // A key pressed again is taken up below as a new press, which stands for this one.
        const bool ended = Input::LostFocus() || Input::Cancelled(waiting.key) || Input::Pressed(waiting.key);
        if (expired || ended || IsTypedIntoField(waiting.key)) {
            waitingKeys.erase(waitingKeys.begin() + std::ptrdiff_t(index));
            continue;
        }
        switch (PressKey(waiting.key)) {
        case KeyOutcome::Pressed:
            // Those pressed before it would act out of turn.
            waitingKeys.erase(waitingKeys.begin(), waitingKeys.begin() + std::ptrdiff_t(index) + 1);
            return true;
        case KeyOutcome::Lost: waitingKeys.erase(waitingKeys.begin() + std::ptrdiff_t(index)); break;
        case KeyOutcome::Waits: ++index; break;
        }
    }
    return false;
}

void DispatchKeys()
{
    for (auto held = heldKeys.begin(); held != heldKeys.end();) {
        // A key that pressed late may already be down again, which ends that press as a release would.
        if (Input::Held(held->first) && !Input::Pressed(held->first)) {
            ++held;
            continue;
        }
        const Ref<Object>& control = held->second.control;
        // Most often the point that the key pressed still lands on its control, which is far cheaper to ask than to
        // look for a point all over it.
        Pointer& pointer = held->second.pointer;
        const bool reaches = control && UiQuery::Reaches(*control, pointer.Position());
        pointer.Release(reaches, Input::Cancelled(held->first));
        held = heldKeys.erase(held);
    }

    NoteInterfaceShift();
    const bool waitingKeyPressed = PressWaitingKeys();

    // Also the keys that no control has just now: the screen that has them may be on its way.
    for (Key key = Key::Left; key <= Key::Digit9; key = Key(int(key) + 1)) {
        if (!Input::Pressed(key) || IsTypedIntoField(key))
            continue;
        if (waitingKeyPressed) {
            waitingKeys.push_back({key, Time::RealNow()});
            continue;
        }
        switch (PressKey(key)) {
        case KeyOutcome::Pressed: waitingKeys.clear(); break;
        case KeyOutcome::Waits: waitingKeys.push_back({key, Time::RealNow()}); break;
        case KeyOutcome::Lost:
            if (IsUnderCover(key))
                waitingKeys.push_back({key, Time::RealNow()});
            break;
        }
    }
}

void Dispatch()
{
    DispatchFingers();
    DispatchMouse();
    DispatchKeys();
}

const FrameSystem dispatch{Phase::Input, &Dispatch};

} // namespace
