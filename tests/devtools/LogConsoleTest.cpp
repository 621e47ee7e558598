/*
 * Checks when the log console appears, which lines it keeps and shows, and how a second switch
 * sets an object active from a small flag resource. The console tests share static state: the kept
 * lines, the version flag and the event that tells of a finished sync. Console makes a new copy of
 * the prefab, in which the console's object stays inactive until that event arrives or a test
 * activates it.
 */
#include "devtools/LogConsole.h"
#include "devtools/DebugConsoleTestVersionToggler.h"
#include "devtools/InGameConsoleSettings.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "online/startup/SyncController.h"
#include "shop/AppPurchaseController.h"
#include "support/Harness.h"

#include <fmt/format.h>

namespace {

Ref<Object> Console()
{
    const Ref<Object> root = Instantiate(Prefab<Object>::Load("Menu/Developer/LogConsole"));
    RunFrames(2);
    return root;
}

TEST(TestVersionConsole, ShowsOnceTheListedBuildIsKnownAndGoesAwayOnAnyOther)
{
    // The listed pass comes first and must destroy its root at the end, since the root survives
    // scene loads and would carry over into the second pass.
    for (const bool listed : {true, false}) {
        const Ref<Object> root = Console();
        const Ref<Object> console = root->Find("LogConsole");
        ASSERT_TRUE(console);
        EXPECT_FALSE(console->IsActiveSelf()) << "hidden until the remote configuration has been applied";

        // The flag is set ahead of the event, because the outcome is settled once the event is
        // raised.
        AppPurchaseController::TestVersion = listed;
        SyncController::SyncSuccess.SafeInvoke();
        RunFrames(1);
        if (listed) {
            EXPECT_TRUE(console->IsActiveSelf());
            // Kept when the scene changes.
            Scenes::LoadNow("MemoryScene");
            RunFrames(1);
            EXPECT_TRUE(root);
            Destroy(root);
            RunFrames(1);
        } else {
            EXPECT_FALSE(root) << "the switch takes itself and the console away";
        }
    }
}

TEST(TestVersionConsole, KeepsTheLastHundredLinesAndPassesThemOn)
{
    LogCapture log;
    const Ref<Object> root = Console();
    // No sync has been reported to this copy, so its object is still inactive and the search must
    // include hidden ones.
    const Ref<LogConsole> console = root->GetComponentInChildren<LogConsole>(Hidden::Include);
    console->OnPressedClear();
    for (int line = 0; line < 130; ++line)
        Log::Info("line {}", line);
    const auto& lines = LogConsole::Lines();
    ASSERT_EQ(lines.size(), LogConsole::KeptLines);
    EXPECT_EQ(lines.front(), "I line 30");
    EXPECT_EQ(lines.back(), "I line 129");
    EXPECT_TRUE(log.Contains("line 129")) << "the log's other listener still hears every line";

    console->GetObject()->SetActive(true);
    console->OnPressedToggle();
    RunFrames(1);
    EXPECT_TRUE(console->panel->IsActiveSelf());
    EXPECT_TRUE(console->linesText->Text().ends_with("I line 129"));
    Log::Warning("one more");
    RunFrames(1);
    EXPECT_TRUE(console->linesText->Text().ends_with("W one more"));
    console->OnPressedToggle();
    EXPECT_FALSE(console->panel->IsActiveSelf());
}

TEST(ConsoleSettingsSwitch, FollowsItsFlagAssetOrTheSceneWithoutOne)
{
    WriteResource("Fixtures/ConsoleOff.json", R"({"active": false})");
    WriteResource("Fixtures/ConsoleSwitched.xml",
                  R"(<Object name="Switched"><InGameConsoleSettings inGameConsole="Fixtures/ConsoleOff"/></Object>)");
    WriteResource("Fixtures/ConsoleAsAuthored.xml", R"(<Object name="AsAuthored"><InGameConsoleSettings/></Object>)");
    EXPECT_FALSE(Instantiate(Prefab<Object>::Load("Fixtures/ConsoleSwitched"))->IsActiveSelf());
    EXPECT_TRUE(Instantiate(Prefab<Object>::Load("Fixtures/ConsoleAsAuthored"))->IsActiveSelf());
}

} // namespace
