/*
 * Checks where layout puts rectangles, with expected numbers worked out by hand from anchors,
 * margins, padding and scale. ExpectAt compares screen pixels with y growing upwards, while sizes
 * in the markup are canvas units, so the two differ once the display is not 1920 by 1080. Changes
 * are followed by a frame or an explicit Rebuild where groups must place their children again.
 */
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiFixture.h"

using UiLayout = UiFixture;

TEST_F(UiLayout, AnchorsFollowTheScreenAtEveryShape)
{
    Show(R"(<Object><Object id="corner" anchor="top-right" size="200 100" margin="40"/></Object>
            <Object id="bar" anchor="bottom-stretch" size="0 90" margin="30 0 60 0" active="false"/>)");
    ExpectAt("corner", {{1680, 940}, {1880, 1040}});

    // The scale is the smaller of 1200 / 1920 and 540 / 1080, so 0.5: the margin of 40 becomes 20
    // pixels and the size 100 by 50.
    Display::SetSize(1200, 540);
    RunFrames(1);
    ExpectAt("corner", {{1080, 470}, {1180, 520}});
    // The bar is inactive, yet its rectangle follows the screen: 30 / 2 = 15 on the left, 1200 -
    // 60 / 2 = 1170 on the right.
    ExpectAt("bar", {{15, 0}, {1170, 45}});

    // Now the width is the tighter side: 960 / 1920 is again 0.5, while the height would allow
    // 0.67.
    Display::SetSize(960, 720);
    RunFrames(1);
    ExpectAt("corner", {{840, 650}, {940, 700}});

    // A match of 1 scales by height alone: 720 / 1080 is 2/3, and 960 / (2/3) is 1440 units.
    screen->AddComponent<CanvasScaler>()->SetMatch(1);
    EXPECT_NEAR(RectOf(screen)->Size().x, 1440, 0.01f);
}

TEST_F(UiLayout, PositionAndAnchoredPositionAreOneThing)
{
    Show(R"(<Object id="box" anchor="left" size="400 400"/>
            <Object id="coin" anchor="top-left" size="20 20" at="10 -10"/>)");
    const Ref<Object> coin = Named("coin");
    EXPECT_EQ(coin->Position(), Vec3(10, 1070, 0));
    coin->SetPosition({100, 1000, 0});
    // The anchor is the screen's top left corner at y 1080, so 1000 is 80 below it.
    EXPECT_EQ(RectOf(coin)->AnchoredPosition(), Vec2(100, -80));

    // A copy keeps its place relative to its anchor; a move keeps its place on the screen.
    EXPECT_EQ(Instantiate(coin, Named("box"))->Position(), Vec3(100, 660, 0));
    coin->SetParent(Named("box"));
    EXPECT_EQ(coin->Position(), Vec3(100, 1000, 0));
    // The box grows about its middle, so its top rises from 740 to 840 and the coin, anchored to
    // that corner, rises by the same 100.
    RectOf(Named("box"))->SetSizeDelta({400, 600});
    EXPECT_EQ(coin->Position(), Vec3(100, 1100, 0));
}

TEST_F(UiLayout, GroupsFitNestAndLeaveMovedChildrenAlone)
{
    Show(R"(<Object id="column" anchor="top-left">
              <VerticalLayout fit="Both" spacing="10" padding="5" align="top-left"/>
              <Object id="first" size="50 40"/>
              <Object id="grid" size="0 0">
                <GridLayout fit="Both" columns="2" cellSize="30 20" spacing="4"/>
                <Object/><Object/><Object id="third"/>
              </Object>
              <Object size="900 900"><IgnoreLayout/></Object>
            </Object>
            <Object id="elsewhere"/>)");
    // The grid is 30 + 4 + 30 wide and 20 + 4 + 20 high. With the padding the column is 74 wide,
    // and 5 + 40 + 10 + 44 + 5 = 104 high. The ignored child of 900 adds nothing.
    ExpectAt("column", {{0, 976}, {74, 1080}});
    ExpectAt("third", {{5, 981}, {35, 1001}});

    Named("first")->SetPosition({500, 500, 0});
    // A change outside the column must not make it lay out its children again, which would pull
    // `first` back.
    Named("elsewhere")->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(Named("first")->Position(), Vec3(500, 500, 0));

    Named("first")->SetActive(false);
    LayoutGroup::Rebuild(screen);
    // Without `first` and its spacing the grid rises by 50. Rebuild works at once, without a
    // frame.
    ExpectAt("third", {{5, 1031}, {35, 1051}});
}

TEST_F(UiLayout, AFittedLabelMovesItsNeighboursInTheSameFrame)
{
    Show(R"(<Object id="price" use="Kit/PriceButton" text="5"/>)");
    const float before = CenterOf("icon").x;
    The<Label>("label")->SetText("50,000");
    RunFrames(1);
    EXPECT_LT(CenterOf("icon").x, before - 30);
    EXPECT_NEAR(The<Label>("label")->TextRect().Size().y, 44, 0.01f);
}

TEST_F(UiLayout, ACoveringImageKeepsItsShapeAndGrowsOnlyAsFarAsItsParentNeeds)
{
    Show(R"(<Object size="100 100"><Image id="small" size="400 200" cover="true"/></Object>
            <Object size="200 1000"><Image id="tall" size="400 200" cover="true"/></Object>
            <Object size="4000 100"><Image id="wide" size="400 200" cover="true"/></Object>
            <Object size="1000 200"><Image id="aside" size="400 200" at="300 0" cover="true"/></Object>)");
    // The shape stays 2 to 1 and the image grows about its own middle. `tall` needs 5 times its
    // height. `aside` stands 300 to the right, so the parent's left edge is 800 away and the width
    // must be 1600.
    const std::pair<const char*, Vec2> cases[]{
        {"small", {400, 200}}, {"tall", {2000, 1000}}, {"wide", {4000, 2000}}, {"aside", {1600, 800}}};
    for (const auto& [name, size] : cases) {
        const Rect drawn = The<Image>(name)->DrawnRect();
        EXPECT_EQ(drawn.Center(), Vec2{}) << name;
        EXPECT_EQ(drawn.Size(), size) << name;
    }
}
