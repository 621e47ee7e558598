/*
 * Feeds raw finger and key events in, runs frames and reads the state that the game would see.
 * Events wait in a queue, and a frame takes them only as far as the game can tell them apart, so a
 * press and its release fall on separate frames. The tests lean on this by counting frames
 * exactly.
 */
#include "engine/input/Input.h"
#include "engine/input/WindowEvents.h"
#include "support/Harness.h"

#include <SDL2/SDL.h>

namespace {

TEST(Input, AClickWithinOneFrameIsSeenAsAPressAndThenARelease)
{
    // The first frame stops at the press and so still shows x = 10; the move to 30 arrives with
    // the release on the next.
    InputFeed::FingerDown({10, 20});
    InputFeed::FingerMove({30, 20});
    InputFeed::FingerUp();
    RunFrames(1);
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_EQ(Input::PointerPosition().x, 10);
    RunFrames(1);
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition().x, 30);
    RunFrames(1);
    EXPECT_TRUE(Input::Fingers().empty());
}

TEST(Input, LosingFocusReleasesEveryFingerAndKey)
{
    InputFeed::FingerDown({1, 1}, 7);
    InputFeed::FingerDown({2, 2}, 9);
    InputFeed::KeyDown(Key::Left);
    InputFeed::KeyDown(Key::Right);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    // As the window does it: the keys that are held go up first.
    SDL_Event keyUp{.key = {.type = SDL_KEYUP, .keysym = {.scancode = SDL_SCANCODE_RIGHT, .sym = SDLK_RIGHT}}};
    SDL_PushEvent(&keyUp);
    SDL_Event focusLost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    SDL_PushEvent(&focusLost);
    WindowEvents::Pump();
    SDL_Quit();
    // One frame for the presses, one for the releases.
    RunFrames(2);
    ASSERT_EQ(Input::Fingers().size(), 2u);
    for (const Finger& finger : Input::Fingers())
        EXPECT_EQ(finger.state, Finger::State::Cancelled) << finger.id;
    // Right had its own key-up before the focus went, yet it must count as cancelled just as Left
    // does.
    for (const Key key : {Key::Left, Key::Right}) {
        EXPECT_TRUE(Input::Released(key));
        EXPECT_TRUE(Input::Cancelled(key));
        EXPECT_FALSE(Input::Held(key));
    }

    // An ordinary release must not be marked as cancelled, nor may the mark from before linger.
    InputFeed::KeyDown(Key::Left);
    InputFeed::KeyUp(Key::Left);
    RunFrames(2);
    EXPECT_TRUE(Input::Released(Key::Left));
    EXPECT_FALSE(Input::Cancelled(Key::Left));
}

TEST(Input, AKeyStillHeldAsTheFocusComesBackActsOnlyWhenPressedAgain)
{
    InputFeed::KeyDown(Key::Right);
    RunFrames(1);
    ASSERT_TRUE(Input::Pressed(Key::Right));
    // Lost and back within one frame: what the key pressed sees it cancelled before it is held again.
    InputFeed::ReleaseAll();
    InputFeed::KeyHeld(Key::Right);
    RunFrames(1);
    EXPECT_TRUE(Input::Cancelled(Key::Right));
    EXPECT_FALSE(Input::Held(Key::Right));
    // The window reports its next repeat as a press.
    InputFeed::KeyDown(Key::Right);
    RunFrames(1);
    EXPECT_TRUE(Input::Held(Key::Right));
    // The key is down again and types, but gives no new press, so an action bound to pressing does
    // not fire twice.
    EXPECT_FALSE(Input::Pressed(Key::Right));
    EXPECT_TRUE(Input::Typed(Key::Right));

    // Release and press share a frame's input; the release shows first and the press waits for the
    // next frame.
    InputFeed::KeyUp(Key::Right);
    InputFeed::KeyDown(Key::Right);
    RunFrames(1);
    EXPECT_TRUE(Input::Released(Key::Right));
    RunFrames(1);
    EXPECT_TRUE(Input::Pressed(Key::Right));
}

} // namespace
