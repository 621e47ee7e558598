/*
 * Resizes the window while the game runs and checks that controls stay in reach and backdrops
 * still cover the window. A control is known by its object's path, so a screen is the set of paths
 * that can be reached, and two screens are the same when their sets are equal. Scripted commands
 * bring the game to a screen; the size is then changed and frames are run with no time passing, so
 * that a difference can only come from the new shape. One test lets time pass instead, to catch a
 * screen in the middle of its animation.
 */
#include "engine/render/Display.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQuery.h"
#include "playtest/Target.h"
#include "support/ScriptedGame.h"

namespace {

constexpr ScreenSize Sizes[]{{1280, 720}, {1024, 768}, {2400, 1080}, {3840, 1080}, {720, 1280}, {320, 320}};

/// No time passes, so that nothing but the size can change the screen.
std::set<std::string> ControlsAt(ScreenSize size)
{
    // The window keeps this size after the call, so a caller that plays on does so at the size
    // asked for last.
    Display::SetSize(size.width, size.height);
    for (int frame = 0; frame < 3; ++frame)
        FrameLoop::RunFrame(0);
    std::set<std::string> paths;
    for (const auto& control : UiQuery::Controls())
        paths.insert(control.object->Path());
    return paths;
}

bool IsAtRest(const std::set<std::string>& controls, ScreenSize size)
{
    // Half a second of play must leave the same controls. A screen that is still changing would
    // otherwise be blamed for what its own animation adds or removes.
    RunSeconds(0.5f);
    return ControlsAt(size) == controls;
}

TEST(Resizing, KeepsEveryControlOfEveryScreenInReach)
{
    ScriptedGame game;
    std::set<std::set<std::string>> screens;
    std::set<std::string> faults;
    for (int step = 0; step < 400; ++step) {
        ASSERT_TRUE(game.Play(step == 260 ? "set PlayerCurrentLevel 12\nset CupCount 4" : "monkey 1.5"));
        // The size in play moves on every seven steps: steps 0 to 6 run at 1280x720, 7 to 13 at
        // 1024x768, and after 42 steps the six sizes start again.
        const ScreenSize present = Sizes[size_t(step / 7) % std::size(Sizes)];
        const std::set<std::string> controls = ControlsAt(present);
        // The lookup comes first, so a screen already checked costs no extra half second of play.
        if (screens.contains(controls) || !IsAtRest(controls, present))
            continue;
        screens.insert(controls);
        for (const ScreenSize size : Sizes) {
            const std::set<std::string> reached = ControlsAt(size);
            // Matching by the start of the path also accepts an object below the control.
            for (const std::string& control : controls)
                // An empty booster lies almost wholly under its own refill button.
                if (std::ranges::none_of(reached, [&](const std::string& path) { return path.starts_with(control); }))
                    faults.insert(fmt::format("{} at {}x{}", control, size.width, size.height));
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
    // Without this, a game stuck on a few screens would pass with hardly anything checked.
    EXPECT_GT(screens.size(), 20u);
    EXPECT_TRUE(game.Play("play 1"));
}

TEST(Resizing, GivesAWindowWiderThanAnyScreenTheControlsOfTheWidestScreen)
{
    ScriptedGame game;
    // The second script starts on the boss introduction that the first one waits for, so the order
    // matters.
    const char* screens[]{
        "set isOnboardingCompleted 1\nset IsRageUsed 1\nset PlayerCurrentLevel 9\nset CupCount 4\ntap RaceButton\n"
        "until CloseBossIntroduction\nwait 2",
        "tap CloseBossIntroduction\ntap SwipePanel\nuntil RestartStage 300\nwait 1",
    };
    for (const char* screen : screens) {
        ASSERT_TRUE(game.Play(screen));
        const std::set<std::string> widest = ControlsAt({3840, 1080});
        // 7680x320 is 24 times as wide as high, against about 3.6 for 3840x1080, yet must offer
        // exactly the same controls.
        EXPECT_EQ(ControlsAt({7680, 320}), widest);
        ControlsAt({1280, 720});
    }
}

// A screen that is fading or sliding in as the window changes its shape ends in reach all the same. Each change narrows
// the window, which leaves what slides to a place in pixels beyond its right edge.
TEST(Resizing, MidwayThroughAChangeOfScreenLeavesTheNextScreenInReach)
{
    struct Change {
        const char* commands;
        const char* next;
        ScreenSize size;
    };
    // Each row starts on the screen where the row before it ended, so rows cannot be reordered or
    // dropped on their own.
    const Change changes[]{
        {"tap GarageButton", "GarageBack", {3840, 1080}},
        {"tap GarageBack", "RaceButton", {1280, 720}},
        {"tap RaceButton", "SwipePanel", {1024, 768}},
        {"tap HomeButton\ntap HomeYes", "RaceButton", {720, 1280}},
    };
    ScriptedGame game;
    ASSERT_TRUE(
        game.Play("set isOnboardingCompleted 1\nset IsRageUsed 1\nresize 2400x1080\nuntil RaceButton\nwait 1.5"));
    for (const auto& [commands, next, size] : changes) {
        ASSERT_TRUE(game.Play(commands));
        // The fades take a quarter of a second, and the hub's slide as long again after them.
        RunSeconds(0.3f);
        Display::SetSize(size.width, size.height);
        // Long enough for the rest of the animation to finish at the new size.
        RunSeconds(2);
        EXPECT_TRUE(game.CanReach(next)) << next << " at " << size.width << "x" << size.height << "\n"
                                         << DescribeScreen();
    }
}

/// The picture that the rest is drawn over.
Ref<Image> ArtIn(const Object& backdrop)
{
    // Images without a sprite are passed over. With no sprite at all the result is an empty
    // reference.
    for (const Ref<Image>& image : backdrop.GetComponentsInChildren<Image>())
        if (image->GetSprite())
            return image;
    return {};
}

TEST(Resizing, LeavesNoGapAroundTheBackdropsOfTheResultAndTheSplash)
{
    ScriptedGame game;
    ASSERT_TRUE(game.Play("set isOnboardingCompleted 1\nset IsRageUsed 1\ntap RaceButton\ntap SwipePanel\n"
                          "until ContinueStatistics 300"));
    // The splash is put up over the result screen, so that both are measured in one pass over the
    // sizes.
    const Ref<Object> splash = Instantiate("Game/SplashArt");
    const std::pair<const char*, Ref<Image>> backdrops[]{
        {"result", ArtIn(*Scenes::FindObject("StageEndBackdrop"))},
        {"splash", ArtIn(*splash)},
    };
    // The window's smallest side is 320.
    for (const ScreenSize size : {ScreenSize{480, 900}, {2560, 720}, {700, 700}, {320, 1600}, {3200, 320}}) {
        Display::SetSize(size.width, size.height);
        FrameLoop::RunFrame(0);
        for (const auto& [name, backdrop] : backdrops) {
            // Read after the frame, since the layout follows the new size there. Each window
            // corner is turned into the backdrop's own coordinates; a rectangle that holds all
            // four corners holds everything between them.
            const Rect drawn = backdrop->DrawnRect();
            for (const Vec2& corner : {Vec2{}, Display::Size(), {0, size.height}, {size.width, 0}})
                EXPECT_TRUE(drawn.Contains(UiQuery::ScreenToLocal(*backdrop->GetObject(), corner).value()))
                    << name << " at " << size.width << "x" << size.height;
        }
    }
}

} // namespace
