/*
 * Exercises the small parts menus are built from, each on a screen made from inline markup:
 * sliders, fills, loading bar, tooltips, button pulses, canvas scalers, text popup, input
 * listeners, warm-up cover and clock. Most tests start something, step frames or seconds to either
 * side of a limit, and read the visible result. Several start an action again before the first has
 * ended, since the latest request has to win.
 */
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"
#include "menu/splash/WarmUpController.h"
#include "menu/tooltips/ToolTipsController.h"
#include "menu/widgets/BasicSlider.h"
#include "menu/widgets/ButtonBehaviour.h"
#include "menu/widgets/InputListeners.h"
#include "menu/widgets/RequestLoadingUI.h"
#include "menu/widgets/SuprizeCoinCounter.h"
#include "menu/widgets/TextPopup.h"
#include "menu/widgets/ZorvathsCanvasScaler.h"

using Widgets = UiFixture;

TEST_F(Widgets, ASliderCountsByOneAFrameTowardsItsLatestTarget)
{
    Show(R"(<Object name="Bar"><BasicSliderSliced slider="self" valueText="#value" maxValueText="#max"/><Image/>
            <Label id="value"/><Label id="max"/></Object>)");
    const auto bar = The<BasicSliderSliced>("Bar");
    bar->InitValue(3, 10);
    bar->Updatevalue(0);
    // The target 0 is replaced before a frame has run. From 3 to 7 takes four steps, so two frames
    // are too few and six are enough, and the fill ends at 7 / 10.
    bar->Updatevalue(7);
    RunFrames(2);
    EXPECT_FALSE(bar->animationCompleted);
    RunFrames(4);
    EXPECT_TRUE(bar->animationCompleted);
    EXPECT_FLOAT_EQ(The<Image>("Bar")->FillAmount(), 0.7f);

    bar->SetActive(false);
    // An inactive bar gets no frames to count in, so the value has to jump to 1 at once.
    bar->Updatevalue(1);
    EXPECT_EQ(bar->viewValue(), 1);
}

TEST_F(Widgets, AFillPastItsEndsTakesTheWholeTimeToReachThem)
{
    Show(R"(<Image name="Bar"/>)");
    const auto bar = The<Image>("Bar");
    // The target is brought into 0 to 1 before the tween runs. Halfway to 1.5 would be 0.75, but
    // 0.5 is expected; from 1 to -0.2 it would be 0.4, and again 0.5 is expected.
    for (const auto& [from, to, halfway, end] : {std::tuple{0.0f, 1.5f, 0.5f, 1.0f}, {1, -0.2f, 0.5f, 0}}) {
        bar->SetFillAmount(from);
        Tween::Fill(bar, to, 1).SetEase(Ease::Linear);
        RunSeconds(0.5f);
        EXPECT_NEAR(bar->FillAmount(), halfway, 0.02f) << to;
        RunSeconds(0.6f);
        EXPECT_FLOAT_EQ(bar->FillAmount(), end) << to;
    }
}

TEST_F(Widgets, TheLoadingBarFollowsItsLatestTimeoutInRealTime)
{
    Show(R"(<RequestLoadingUI loadingBar="#bar"/><Object id="bar" name="Bar" active="false"/>)");
    const auto loading = screen->GetComponent<RequestLoadingUI>();
    // With game time stopped, only a bar that counts real time can ever go away.
    Time::SetScale(0);
    loading->EventStarted(1);
    // The second start replaces the 1 s timeout with 2 s: the bar is still up at 1.9 s and gone at
    // 2.1 s.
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
        // After 3.5 s a tooltip is still up, so the second tap meets the first one's text. Exactly
        // one text may remain, the new one.
        RunSeconds(3.5f);
        const auto texts = UiQuery::Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_TRUE(texts[0].screenRect.min.x > 0 && texts[0].screenRect.max.x < 1920) << button;
    }
    // This brings the last tooltip to 4.1 s, by which time it must have closed by itself.
    RunSeconds(0.6f);
    EXPECT_TRUE(UiQuery::Texts().empty());
}

TEST_F(Widgets, QuickPulsesLeaveAButtonItsSize)
{
    Show(R"(<ButtonBehaviourNew name="Pulse" scaleValue="1.5"/>)");
    // Each press comes four frames after the last, while the button is still enlarged. Taking the
    // current scale as the normal size would let it grow with every press instead of returning to
    // 1.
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
    // Each pair of heights straddles a limit. 1600 / 1000 is exactly 1.6 and still counts as a
    // tablet, 999 no longer does; 800 gives exactly 2, and 799, just above that ratio, lowers the
    // match to 0.8.
    for (const auto& [height, match] : {std::pair{1000, 0.0f}, {999, 1.0f}, {800, 1.0f}, {799, 0.8f}}) {
        Display::SetSize(1600, height);
        RunFrames(1);
        EXPECT_EQ(screen->GetComponent<CanvasScaler>()->Match(), match) << height;
        EXPECT_EQ(ZorvathsCanvasScaler::isTablet, match == 0);
        EXPECT_GT(RectOf(screen)->Size().x, 1919) << height;
    }
}

TEST_F(Widgets, ThePortraitScalerFavoursTheWidthAsTheScreenGrowsTaller)
{
    // At a width of 500 the limits lie at height ratios of 1.6 (800) and 2.4 (1200). Both belong
    // to the lower band, so one pixel more changes the match. The size is set before the scaler is
    // created.
    for (const auto& [height, match] : {std::pair{800, 1.0f}, {801, 0.9f}, {900, 0.9f}, {1200, 0.8f}, {1201, 0.5f}}) {
        Display::SetSize(500, height);
        Show("<KestrunCanvasScaler/>");
        EXPECT_EQ(screen->GetComponent<CanvasScaler>()->Match(), match) << height;
    }
}

TEST_F(Widgets, AButtonGivesUnderTheFingerUnlessToldNotTo)
{
    // pressedScale is 1 so that Button itself does not shrink, and the change seen comes from
    // ButtonBehaviour alone. The objects start at scale 2, which shows the shrink is relative: 2 *
    // 0.9 is 1.8.
    Show(
        R"(<Object name="Soft" size="200 100" at="-400 0" scale="2"><Button pressedScale="1"/><ButtonBehaviour/></Object>
            <Object name="Firm" size="200 100" at="400 0" scale="2"><Button pressedScale="1"/>
            <ButtonBehaviour IgnoreTweenAnimation="true"/></Object>)");
    for (const auto& [name, pressedScale] : {std::pair{"Soft", 1.8f}, {"Firm", 2.0f}}) {
        InputFeed::FingerDown(CenterOf(name));
        RunSeconds(0.2f);
        EXPECT_FLOAT_EQ(Named(name)->LocalScale().x, pressedScale);
        InputFeed::FingerUp();
        RunSeconds(0.2f);
        EXPECT_FLOAT_EQ(Named(name)->LocalScale().x, 2);
    }
}

TEST_F(Widgets, TheTextPopupAnswersOnlyWhoeverAskedLast)
{
    Show(R"(<Object name="Ask" active="false"><TextPopup textInputField="#field"/>
            <Object id="field" use="Kit/InputField"><InputField text="hello"/></Object></Object>)");
    const auto popup = The<TextPopup>("Ask");
    std::string heard;
    for (const std::string asker : {"first", "second"}) {
        // The new callback must replace the old one. If it were added instead, the second send
        // would be heard by the first asker too.
        popup->SetAndOpenTextPopup(nullptr, [&heard, asker](const std::string& text) { heard += asker + ":" + text; });
        popup->OnPressedSend();
        popup->SetActive(false);
    }
    EXPECT_EQ(heard, "first:hellosecond:hello");
}

TEST_F(Widgets, ListenersTellOfPressesElsewhereAndOfDrags)
{
    Show(R"(<UiEventListener listenedGameObjectName="Mine"/><Image name="Mine" size="100 100" at="-300 0"/>
            <Image name="Other" size="100 100"><ScreenSnap/></Image>)");
    int elsewhere = 0;
    int snaps = 0;
    screen->GetComponent<UiEventListener>()->NotPressedTarget.Add([&] { ++elsewhere; });
    Ref<ScreenSnap> snap = screen->GetComponentInChildren<ScreenSnap>();
    // Only Left is counted, and the drag below moves 300 to the right: that movement is reported
    // as Left.
    snap->OnSnapped.Add([&](SnapDirection direction) { snaps += direction == SnapDirection::Left; });
    Tap("Mine");
    EXPECT_EQ(elsewhere, 0);
    // The drag begins on Other, so it also counts as one press away from Mine.
    Drag(CenterOf("Other"), CenterOf("Other") + Vec2{300, 0}, 5);
    EXPECT_EQ(elsewhere, 1);
    EXPECT_EQ(snaps, 1);
}

TEST_F(Widgets, TheWarmUpCoversUntilOneOutsideALessonHasRun)
{
    Show(
        R"(<Object name="Lesson" active="false"><WarmUpController WarmUpObject="#a" IsTutorial="true"/><Object id="a"/></Object>
            <Object name="First" active="false"><WarmUpController WarmUpObject="#b"/><Object id="b"/></Object>
            <Object name="Later" active="false"><WarmUpController WarmUpObject="#c"/><Object id="c"/></Object>)");
    // The order matters, as a finished warm-up is remembered between controllers. The lesson's
    // does not count, so First still covers; First's does, so Later has no cover by 1.3 s. By 1.7
    // s each cover has been destroyed and its Ref tests false.
    for (const auto& [name, covers] : {std::pair{"Lesson", true}, {"First", true}, {"Later", false}}) {
        const Ref<Object> cover = Named(name)->Children().front();
        Named(name)->SetActive(true);
        RunSeconds(1.3f);
        EXPECT_EQ(bool(cover), covers) << name;
        RunSeconds(0.4f);
        EXPECT_FALSE(cover);
    }
}

TEST_F(Widgets, TheClockCountsHoursWithinADay)
{
    Show(R"(<SuprizeCoinCounter hour="#h" minute="#m" second="#s"/><Label id="h"/><Label id="m"/><Label id="s"/>)");
    // The whole day is dropped and 3725 s is 1 h, 2 min and 5 s. Each part is padded to two
    // digits, so the joined labels read 010205.
    screen->GetComponent<SuprizeCoinCounter>()->FormatToSecond(24 * 3600 + 3725);
    std::string shown;
    for (const auto& label : UiQuery::Texts())
        shown += label.text;
    EXPECT_EQ(shown, "010205");
}
