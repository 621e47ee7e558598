/*
 * Presses the fast-forward button at several starting time scales and checks the resulting scale
 * and the caption left on the button.
 */
#include "menu/windows/InGameMenu.h"

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/Harness.h"

TEST(InGameMenu, FastForwardDoublesTheRaceAndBringsItBack)
{
    const auto menu = Instantiate<InGameMenu>("RaceUI/League/TopBar");
    const auto label = menu->fastForwardButton->GetComponentInChildren<Label>(Hidden::Include);
    struct Case {
        float before, after;
        const char* caption;
    };
    // A stopped game goes to 2 just as from 1, while 1.5 drops to 1.
    for (const Case& press : {Case{1, 2, "2X"}, Case{2, 1, "1X"}, Case{0, 2, "2X"}, Case{1.5f, 1, "2X"}}) {
        Time::SetScale(press.before);
        menu->OnPressedFastForward();
        EXPECT_EQ(Time::Scale(), press.after) << press.before;
        EXPECT_EQ(label->Text(), press.caption) << press.before;
    }
}
