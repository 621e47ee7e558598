/*
 * Gives UI tests a canvas built from markup, lookups by name and simulated input. Show must come
 * first, or a test must set `screen` itself, since the lookups search below it. The input helpers
 * run the frames in which the interface reacts, so results can be checked as soon as they return.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiQuery.h"
#include "support/Harness.h"

/// One canvas on a screen on which a unit is a pixel.
class UiFixture : public testing::Test {
protected:
    UiFixture() { Display::SetSize(1920, 1080); }

    void Show(const std::string& markup)
    {
        WriteResource("Fixtures/Screen.xml", "<Object><Canvas/>" + markup + "</Object>");
        screen = Instantiate("Fixtures/Screen");
        RunFrames(1);
    }

    Ref<Object> Named(std::string_view name) const { return screen->FindDescendant(name); }
    // Names must exist, as the result of Named is used unchecked. A missing component gives an
    // empty Ref that the caller can test.
    template <class T>
    Ref<T> The(std::string_view name) const
    {
        return Named(name)->GetComponent<T>();
    }
    Vec2 CenterOf(std::string_view name) const { return UiQuery::ScreenCenter(*Named(name)).value(); }

    void ExpectAt(std::string_view name, Rect expected) const
    {
        const Rect rect = UiQuery::ScreenRect(*Named(name)).value();
        EXPECT_LT(glm::distance(rect.min, expected.min) + glm::distance(rect.max, expected.max), 0.1f)
            << name << " is at " << rect.min.x << " " << rect.min.y << " to " << rect.max.x << " " << rect.max.y;
    }

    // The finger moves in equal steps and lands exactly on `to` before it lifts. With 0 frames the
    // loop is skipped and `to` is ignored, which makes a tap at `from`.
    static void Drag(Vec2 from, Vec2 to, int frames)
    {
        InputFeed::FingerDown(from);
        RunFrames(1);
        for (int frame = 1; frame <= frames; ++frame) {
            InputFeed::FingerMove(Math::Lerp(from, to, float(frame) / float(frames)));
            RunFrames(1);
        }
        InputFeed::FingerUp();
        RunFrames(1);
    }
    void Tap(std::string_view name) const { Drag(CenterOf(name), {}, 0); }

    // The key goes down and up before any frame runs, so the interface must notice a press that is
    // already over.
    static void Press(Key key)
    {
        InputFeed::KeyDown(key);
        InputFeed::KeyUp(key);
        RunFrames(2);
    }

    Ref<Object> screen;
};
