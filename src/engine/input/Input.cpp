/*
 * Turns reported events into a state that holds still for a frame. The InputFeed functions only
 * append closures to a queue; BeginFrame, which runs in the input phase, clears what lasts one
 * frame and then applies the closures in order until one refuses. That one and all behind it wait
 * for the next frame, which keeps the order and lets a press be seen before its release. The
 * getters of Input read the shared state below. No lock guards it, so feeding and reading belong
 * on the thread that runs the frame.
 */
#include "engine/input/Input.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Lists.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <functional>

namespace {

using Keys = std::bitset<size_t(Key::Digit9) + 1>;

/// Applies one thing that happened; false when it has to wait for the next frame.
using Happening = std::function<bool()>;

// A closure that returns false is run again in the next frame, so it must decide that before it
// changes anything.
std::deque<Happening> queue;
std::vector<Finger> fingers;
/// The source of each finger, by the finger's id.
std::vector<long> sources;
Vec2 pointer;
Vec2 wheel;
// Only `held` outlives the frame; BeginFrame clears the other four.
Keys held, pressed, released, cancelled, typed;
std::string typedText;
bool lostFocus = false;

Finger* FingerFrom(long source)
{
    const auto found = std::ranges::find(fingers, source, [](const Finger& f) { return sources[size_t(f.id)]; });
    return found == fingers.end() ? nullptr : &*found;
}

const Finger* FirstFinger()
{
    // This is the finger with id 0, not the oldest: when 0 lifts while 1 stays down, there is none
    // until a new finger takes 0.
    const auto found = std::ranges::find(fingers, 0, &Finger::id);
    return found == fingers.end() ? nullptr : &*found;
}

int FreeId()
{
    int id = 0;
    while (Lists::Contains(fingers, id, &Finger::id))
        ++id;
    return id;
}

/// A release is what presses a button, and a screen that one press closes is there until the frame ends. So a second
/// release waits for the next frame, or it could answer the same question again.
bool HasRelease()
{
    return released.any() || std::ranges::count(fingers, Finger::State::Ended, &Finger::state) > 0;
}

void BeginFrame()
{
    // Lifted fingers have had their frame. They must go before the loop below, which would turn
    // them back into Still.
    std::erase_if(fingers, [](const Finger& finger) { return finger.IsLifted(); });
    for (Finger& finger : fingers) {
        finger.state = Finger::State::Still;
        finger.delta = {};
    }
    wheel = {};
    pressed = released = cancelled = typed = {};
    typedText.clear();
    lostFocus = false;

    while (!queue.empty() && queue.front()())
        queue.pop_front();
    // While the first finger exists it overrules any hovering; afterwards the pointer stays where
    // it was.
    if (const Finger* first = FirstFinger())
        pointer = first->position;
}

const FrameSystem readInput{Phase::Input, &BeginFrame, -100};

/// A cancel presses nothing, so it need not wait for another release to be over.
Happening LetGo(size_t index, bool cancels)
{
    return [=] {
        // Even a cancel waits when the press landed in this frame. If A and B are let go together,
        // A is released now and B in the next frame.
        if (pressed[index] || (held[index] && !cancels && HasRelease()))
            return false;
        // A key that is not held reports no release, so ReleaseAll can send a cancel for every
        // key.
        if (held[index]) {
            released[index] = true;
            cancelled[index] = cancels;
        }
        held[index] = false;
        return true;
    };
}

} // namespace

std::optional<Key> ParseKey(std::string_view name)
{
    // The enumeration calls these Digit0 to Digit9, so "7" is found by counting on from Digit0,
    // which needs them to stay in sequence.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return Key(int(Key::Digit0) + name[0] - '0');
    return ParseEnum<Key>(name);
}

const std::vector<Finger>& Input::Fingers()
{
    return fingers;
}
Vec2 Input::PointerPosition()
{
    return pointer;
}
bool Input::PointerPressed()
{
    return FirstFinger() && FirstFinger()->state == Finger::State::Began;
}
bool Input::PointerHeld()
{
    return FirstFinger() && !FirstFinger()->IsLifted();
}
bool Input::PointerReleased()
{
    return FirstFinger() && FirstFinger()->IsLifted();
}
Vec2 Input::Wheel()
{
    return wheel;
}
bool Input::Pressed(Key key)
{
    return pressed[size_t(key)];
}
bool Input::Held(Key key)
{
    return held[size_t(key)];
}
bool Input::Released(Key key)
{
    return released[size_t(key)];
}
bool Input::Cancelled(Key key)
{
    return cancelled[size_t(key)];
}
bool Input::Typed(Key key)
{
    return typed[size_t(key)];
}
bool Input::LostFocus()
{
    return lostFocus;
}
const std::string& Input::TypedText()
{
    return typedText;
}

void InputFeed::FingerDown(Vec2 position, long source)
{
    queue.push_back([=] {
        // A second press from a source that is still down is dropped. One whose finger lifted in
        // this frame waits until that finger is gone, and then gets a new one.
        if (const Finger* known = FingerFrom(source))
            return !known->IsLifted();
        const int id = FreeId();
        sources.resize(std::max(sources.size(), size_t(id) + 1));
        sources[size_t(id)] = source;
        fingers.push_back({.id = id, .position = position});
        return true;
    });
}

void InputFeed::FingerMove(Vec2 position, long source)
{
    queue.push_back([=] {
        Finger* finger = FingerFrom(source);
        if (!finger) {
            pointer = position;
            return true;
        }
        // A press and a release are seen where they happened.
        if (finger->state == Finger::State::Began || finger->IsLifted())
            return false;
        finger->state = Finger::State::Moved;
        // Several moves can fall in one frame and add up: from 10 to 14 and back to 11 gives 1.
        finger->delta += position - finger->position;
        finger->position = position;
        return true;
    });
}

void InputFeed::FingerUp(long source)
{
    queue.push_back([=] {
        Finger* finger = FingerFrom(source);
        if (finger && (finger->state == Finger::State::Began || HasRelease()))
            return false;
        if (finger && !finger->IsLifted())
            finger->state = Finger::State::Ended;
        return true;
    });
}

void InputFeed::Scroll(Vec2 notches)
{
    queue.push_back([=] {
        wheel += notches;
        return true;
    });
}

void InputFeed::KeyDown(Key key)
{
    if (key == Key::None)
        return;
    queue.push_back([index = size_t(key)] {
        // `typed` lets a key through once a frame, so two repeats that arrive together count in
        // two frames.
        if (released[index] || typed[index])
            return false;
        pressed[index] = !held[index];
        held[index] = typed[index] = true;
        return true;
    });
}

void InputFeed::KeyUp(Key key, bool cancels)
{
    queue.push_back(LetGo(size_t(key), cancels));
}

void InputFeed::KeyHeld(Key key)
{
    queue.push_back([index = size_t(key)] {
        // Let go in this frame as the focus went, so that what it held sees it end.
        if (released[index])
            return false;
        held[index] = true;
        return true;
    });
}

void InputFeed::Type(std::string_view text)
{
    // The closure owns a copy, as the caller's text may be gone by the time the frame begins.
    queue.push_back([text = std::string(text)] {
        typedText += text;
        return true;
    });
}

void InputFeed::ReleaseAll()
{
    queue.push_back([] {
        if (Lists::Contains(fingers, Finger::State::Began, &Finger::state))
            return false;
        // A finger that ended in this frame stays Ended, so its release still counts.
        for (Finger& finger : fingers)
            if (!finger.IsLifted())
                finger.state = Finger::State::Cancelled;
        lostFocus = true;
        return true;
    });
    // These go through the queue, behind any presses still waiting there. A key pressed in the
    // frame that applies them holds up its own cancel, and those after it, until the next.
    for (size_t key = 0; key < Keys{}.size(); ++key)
        KeyUp(Key(key), true);
}
