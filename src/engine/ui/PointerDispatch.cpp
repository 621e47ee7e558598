// Turns fingers, the wheel and the keys that stand in for fingers into pointer events.
#include "engine/base/Lists.h"
#include "engine/render/Display.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiQuery.h"

#include <map>

namespace {

/// How far a finger moves before it drags, as a share of the screen's height.
constexpr float DragThreshold = 0.012f;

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
        if (finger.state == Finger::State::Began)
            pointer.Press();
        else if (finger.IsLifted())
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

/// Of the controls with that key that a finger could reach, the topmost is pressed.
void PressKey(Key key)
{
    const auto hasKey = [key](const Ref<Control>& control) {
        return Lists::Contains(control->key.keys, key) && control->AcceptsInput();
    };
    // Only the controls with that key are looked for a point on, which is most of the work of a press.
    const auto reachable = UiQuery::Controls(
        [&](const Object& object) { return std::ranges::any_of(object.GetComponents<Control>(), hasKey); });
    if (reachable.empty())
        return;
    const UiQuery::ReachableControl& topmost = reachable.back();
    HeldKey& held = heldKeys[key];
    held.control = topmost.object;
    held.pointer.MoveTo(topmost.point, topmost.object);
    held.pointer.Press();
}

void DispatchKeys()
{
    for (auto held = heldKeys.begin(); held != heldKeys.end();) {
        if (Input::Held(held->first)) {
            ++held;
            continue;
        }
        const Ref<Object>& control = held->second.control;
        // Most often the point that the key pressed still lands on its control, which is far cheaper to ask than to
        // look for a point all over it.
        Pointer& pointer = held->second.pointer;
        const bool reaches = control && (UiQuery::PressTarget(UiQuery::HitAt(pointer.Position())) == control ||
                                         UiQuery::ReachablePoint(*control));
        pointer.Release(reaches, Input::Cancelled(held->first));
        held = heldKeys.erase(held);
    }

    std::vector<Key> pressed;
    for (const Control* control : Control::All())
        for (const Key key : control->key.keys)
            if (Input::Pressed(key) && !Lists::Contains(pressed, key))
                pressed.push_back(key);
    for (const Key key : pressed)
        if (!InputField::Focused() || key == Key::Return)
            PressKey(key);
}

void Dispatch()
{
    DispatchFingers();
    DispatchMouse();
    DispatchKeys();
}

const FrameSystem dispatch{Phase::Input, &Dispatch};

} // namespace
