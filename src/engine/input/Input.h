#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// clang-format off
enum class Key {
    None, Left, Right, Up, Down, Return, Escape, Space, Tab, Backspace, Delete, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9
};
// clang-format on

/// By its name in the enumeration, or a bare digit.
std::optional<Key> ParseKey(std::string_view name);

/// A touch, or the mouse while its left button is held. Positions are pixels from the bottom left of the screen.
struct Finger {
    enum class State { Began, Moved, Still, Ended, Cancelled };

    /// The lowest number that was free when it came down; the first finger is 0.
    int id = 0;
    State state = State::Began;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;

    bool IsLifted() const { return state == State::Ended || state == State::Cancelled; }
};

/// What fingers and keys do in this frame. A press and its release never fall in one frame.
class Input {
public:
    /// In the order they came down, including those lifted in this frame.
    static const std::vector<Finger>& Fingers();
    /// The mouse, also while it only hovers, or where the first finger last was.
    static Vec2 PointerPosition();
    /// Of the first finger.
    static bool PointerPressed();
    static bool PointerHeld();
    static bool PointerReleased();
    /// Notches; up and right are positive.
    static Vec2 Wheel();

    static bool Pressed(Key key);
    static bool Held(Key key);
    static bool Released(Key key);
    /// Released because the window lost the focus, which must not count as the end of a press.
    static bool Cancelled(Key key);
    /// In this frame the window lost the focus and everything held was let go; what waited for a press to land ends.
    static bool LostFocus();
    /// Pressed, or repeating while it is held.
    static bool Typed(Key key);
    /// UTF-8.
    static const std::string& TypedText();

    /// Keys that a phone does not have and that exist for debugging read as unpressed unless they are allowed.
    static bool DebugKeyPressed(Key key) { return debugKeysAllowed && Pressed(key); }
    inline static bool debugKeysAllowed = false;
};

/// Where the window, a script or a test puts what happened. It shows in Input from the next frame on.
namespace InputFeed {

/// `source` is any number that tells one touch from another.
void FingerDown(Vec2 position, long source = 0);
/// A source that is not down moves the hovering pointer.
void FingerMove(Vec2 position, long source = 0);
void FingerUp(long source = 0);
void Scroll(Vec2 notches);
/// For a key that is already held this is a repeat.
void KeyDown(Key key);
/// `cancels` when it is let go only because the window loses the focus.
void KeyUp(Key key, bool cancels = false);
/// Still held as the window gets the focus back: held, but not pressed, as its press ended when the focus went.
void KeyHeld(Key key);
void Type(std::string_view text);
/// Cancels every finger and every held key.
void ReleaseAll();

} // namespace InputFeed
