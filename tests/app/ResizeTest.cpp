#include "engine/render/Display.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/UiQuery.h"
#include "support/ScriptedGame.h"

namespace {

constexpr ScreenSize Sizes[]{{1280, 720}, {1024, 768}, {2400, 1080}, {3840, 1080}, {720, 1280}, {320, 320}};

/// No time passes, so that nothing but the size can change the screen.
std::set<std::string> ControlsAt(ScreenSize size)
{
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
        const ScreenSize present = Sizes[size_t(step / 7) % std::size(Sizes)];
        const std::set<std::string> controls = ControlsAt(present);
        if (screens.contains(controls) || !IsAtRest(controls, present))
            continue;
        screens.insert(controls);
        for (const ScreenSize size : Sizes) {
            const std::set<std::string> reached = ControlsAt(size);
            for (const std::string& control : controls)
                // An empty booster lies almost wholly under its own refill button.
                if (std::ranges::none_of(reached, [&](const std::string& path) { return path.starts_with(control); }))
                    faults.insert(fmt::format("{} at {}x{}", control, size.width, size.height));
        }
    }
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
    EXPECT_GT(screens.size(), 20u);
    EXPECT_TRUE(game.Play("play 1"));
}

} // namespace
