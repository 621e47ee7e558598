#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "menu/tooltips/ToolTipsController.h"
#include "menu/widgets/BasicSlider.h"
#include "menu/widgets/ButtonBehaviour.h"
#include "menu/widgets/RequestLoadingUI.h"
#include "menu/widgets/ZorvathsCanvasScaler.h"

using Widgets = UiFixture;

TEST_F(Widgets, ASliderCountsByOneAFrameTowardsItsLatestTarget)
{
    Show(R"(<Object name="Bar"><BasicSliderSliced slider="self" valueText="#value" maxValueText="#max"/><Image/>
            <Label id="value"/><Label id="max"/></Object>)");
    const auto bar = The<BasicSliderSliced>("Bar");
    bar->InitValue(3, 10);
    bar->Updatevalue(0);
    bar->Updatevalue(7);
    RunFrames(2);
    EXPECT_FALSE(bar->animationCompleted);
    RunFrames(4);
    EXPECT_TRUE(bar->animationCompleted);
    EXPECT_FLOAT_EQ(The<Image>("Bar")->FillAmount(), 0.7f);

    bar->SetActive(false);
    bar->Updatevalue(1);
    EXPECT_EQ(bar->viewValue(), 1);
}

TEST_F(Widgets, TheLoadingBarFollowsItsLatestTimeoutInRealTime)
{
    Show(R"(<RequestLoadingUI loadingBar="#bar"/><Object id="bar" name="Bar" active="false"/>)");
    const auto loading = screen->GetComponent<RequestLoadingUI>();
    Time::SetScale(0);
    loading->EventStarted(1);
    loading->EventStarted(2);
    RunSeconds(1.9f);
    EXPECT_TRUE(Named("Bar")->IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(Named("Bar")->IsActiveSelf());
}

TEST_F(Widgets, ATooltipReplacesTheLastAndStaysOnTheScreen)
{
    WriteResource("Texts/English/ToolTips.json", R"({"left": "On the left", "right": "On the right"})");
    Show(R"(<Object id="tips" use="Popups/ToolTips/Controller"/>
            <ToolTipButton name="Left" size="100 100" at="-820 0" text="left" parent="#tips"/>
            <ToolTipButton name="Right" size="100 100" at="820 0" text="right" parent="#tips"/>)");
    for (const char* button : {"Left", "Right"}) {
        Tap(button);
        RunSeconds(3.5f);
        const auto texts = UiQuery::Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_TRUE(texts[0].screenRect.min.x > 0 && texts[0].screenRect.max.x < 1920) << button;
    }
    RunSeconds(0.6f);
    EXPECT_TRUE(UiQuery::Texts().empty());
}

TEST_F(Widgets, QuickPulsesLeaveAButtonItsSize)
{
    Show(R"(<ButtonBehaviourNew name="Pulse" scaleValue="1.5"/>)");
    for (int press = 0; press < 3; ++press) {
        The<ButtonBehaviourNew>("Pulse")->OnPressedButton();
        RunFrames(4);
        EXPECT_GT(Named("Pulse")->LocalScale().x, 1);
    }
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(Named("Pulse")->LocalScale().x, 1);
}

TEST_F(Widgets, TheScalerFollowsTheWindowsShape)
{
    Show("<ZorvathsCanvasScaler/>");
    for (const auto& [height, match] : {std::pair{1000, 0.0f}, {999, 1.0f}, {800, 1.0f}, {799, 0.8f}}) {
        Display::SetSize(1600, height);
        RunFrames(1);
        EXPECT_EQ(screen->GetComponent<CanvasScaler>()->Match(), match) << height;
        EXPECT_EQ(ZorvathsCanvasScaler::isTablet, match == 0);
    }
}
