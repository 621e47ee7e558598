/*
 * Checks that tooltip bubbles stay inside a narrow portrait screen and above their buttons, and
 * that an animated info text keeps moving. Both measure positions on the running screen after taps
 * or frames.
 */
#include "engine/ui/UiFixture.h"
#include "menu/tooltips/AnimatedInfoText.h"
#include "menu/tooltips/ToolTipButton.h"
#include "tutorial/SpechLabel.h"

using ToolTips = UiFixture;

TEST_F(ToolTips, ABubbleBesideTheEdgeOfAPortraitScreenStaysOnIt)
{
    // The size equals the canvas reference, so one unit is one pixel. The right button is centred
    // at 320 and is 88 wide, so it reaches 364, past the half width of 360; a bubble centred on it
    // has to be pushed inwards.
    Display::SetSize(720, 1280);
    WriteResource("Texts/English/ToolTips.json", R"({"tip": "Swap a thousand coins for one diamond."})");
    Show(R"(<CanvasScaler referenceResolution="720 1280"/><Object id="tips" use="Popups/ToolTips/Controller"/>
            <ToolTipButton name="Right" size="88 88" at="320 0" text="tip" parent="#tips"/>
            <ToolTipButton name="Left" size="88 88" at="-320 -300" text="tip" parent="#tips"/>)");
    for (const char* button : {"Right", "Left"}) {
        Tap(button);
        RunSeconds(0.5f);
        const auto label = Scenes::Find<SpechLabel>();
        ASSERT_TRUE(label) << button;
        const Rect bubble = UiQuery::ScreenRect(*label->GetObject()->Children().front()).value();
        EXPECT_GE(bubble.min.x, 0) << button;
        EXPECT_LE(bubble.max.x, 720) << button;
        EXPECT_GT(bubble.min.y, CenterOf(button).y) << "the bubble stands above " << button;
    }
}

TEST_F(ToolTips, AnInfoTextBobsWithoutEnd)
{
    Show(R"(<AnimatedInfoText name="Info" size="100 40" distance="20"/>)");
    // Samples the height once a frame, 60 frames to the second, and returns highest minus lowest.
    // Measuring again 5 s later shows that the swing neither stops nor shrinks.
    const auto range = [&](float seconds) {
        float lowest = Named("Info")->Position().y;
        float highest = lowest;
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            RunFrames(1);
            lowest = std::min(lowest, Named("Info")->Position().y);
            highest = std::max(highest, Named("Info")->Position().y);
        }
        return highest - lowest;
    };
    EXPECT_NEAR(range(1), 20, 1);
    RunSeconds(5);
    EXPECT_NEAR(range(1), 20, 1);
}
