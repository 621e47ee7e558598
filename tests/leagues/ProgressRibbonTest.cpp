/*
 * Checks the trophy bar: the step that moves a number towards its target, the standing it shows at
 * rest, and the events it raises when a count ends. StandAt stores a trophy total and redraws the
 * bar at once, while HandleChangedRibbonValues counts towards a new total over time. The fixture
 * writes each event into one list, so a test can compare what was raised, in which order and at
 * which trophy count.
 */
#include "leagues/ProgressRibbon.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFixture.h"
#include "leagues/RegimeData.h"
#include "leagues/RegimeProfile.h"

// The shipped trophy table: level 1 ends at 100 with points at 50 and 100, level 2 at 250 (180, 250), level 3 at 450
// (320, 380, 450), level 4 at 700.

TEST(ProgressRibbon, RibbonLerpStepsWithoutPassingTheTarget)
{
    struct Case {
        int value, target, step, next;
    };
    // A step never overshoots: 8 towards 9 by 3 stops at 9, and 3 towards 2 by 3 stops at 2. A
    // value already at its target stays.
    for (const Case c : {Case{5, 9, 3, 8}, {8, 9, 3, 9}, {9, 2, 3, 6}, {3, 2, 3, 2}, {4, 4, 3, 4}, {7, 3, 1, 6}})
        EXPECT_EQ(ProgressRibbon::RibbonLerp(c.value, c.target, c.step), c.next)
            << c.value << " to " << c.target << " by " << c.step;
}

namespace {

class TrophyBar : public UiFixture {
protected:
    void SetUp() override
    {
        PlayerProfile::SetNickNameWithId("Rosa");
        PlayerProfile::SetFlagName("tr");
        Show(R"(<Object use="Menu/ProgressRibbon"/>)");
        ribbon = screen->GetComponentInChildren<ProgressRibbon>();
        // The events belong to the class and not to one bar, so they are reached through its name.
        // The listeners are added after the bar exists because it is passed along with them.
        ProgressRibbon::JustFilled.Add(ribbon, [this] { heard.push_back("filled"); });
        ProgressRibbon::HandleLevelMidPointGift.Add(ribbon,
                                                    [this](int at) { heard.push_back(fmt::format("mid {}", at)); });
        ProgressRibbon::HandleLevelEndPointGift.Add(ribbon,
                                                    [this](int at) { heard.push_back(fmt::format("end {}", at)); });
        ProgressRibbon::HandleNoEndPointOfLevel.Add(ribbon, [this] { heard.push_back("no point"); });
    }

    void StandAt(int trophies)
    {
        // Saved first, because the view is then filled from the regime data read back from the
        // profile.
        RegimeProfile::SaveRegimeTrophy(GameData::StreetRegimeId, trophies);
        ribbon->InitView(RegimeProfile::GetRegimeData(GameData::StreetRegimeId));
    }

    std::string Text(std::string_view name) const { return The<Label>(name)->Text(); }

    Ref<ProgressRibbon> ribbon;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(TrophyBar, ShowsTheStandingWithTheLevelsGiftPointsAndTheNextGift)
{
    // Level 3 runs from 250 to 450, so 290 is 40 into a span of 200, and the bar stands at 40 /
    // 200 = 0.2.
    StandAt(290);
    EXPECT_EQ(Text("LevelNumber"), "3");
    EXPECT_EQ(Text("InLevel"), "40");
    EXPECT_EQ(Text("LevelSpan"), "200");
    EXPECT_EQ(Text("TrophyTotal"), "290");
    EXPECT_FLOAT_EQ(The<Slider>("LevelBar")->Value(), 0.2f);
    // The points are 320, 380 and 450. The last one ends the level and uses the big gift.
    ASSERT_EQ(ribbon->points.size(), 3u);
    EXPECT_EQ(ribbon->points.back()->GetObject()->Name(), "BigGiftPoint");
    // The racer pass runs from the level's start, 250, to its first point, 320.
    EXPECT_EQ(ribbon->minValueOfRacerPassSlider, 250);
    EXPECT_EQ(ribbon->maxValueOfRacerPassSlider, 320);
    EXPECT_NEAR(The<Image>("RacerPassFill")->FillAmount(), 40.0f / 70, 1e-5f);
    RunFrames(1);
    EXPECT_EQ(Named("NextGift")->ChildCount(), 1) << "the next gift's picture, once";

    // Standing again in level 2 must replace the three earlier points with 180 and 250, not add to
    // them.
    StandAt(120);
    EXPECT_EQ(ribbon->points.size(), 2u) << "the points of the new level only";
    RunFrames(1);
    EXPECT_LT(UiQuery::ScreenCenter(*ribbon->points[0]->GetObject())->x,
              UiQuery::ScreenCenter(*ribbon->points[1]->GetObject())->x);
}

TEST_F(TrophyBar, ShowsTheNameAsTypedAndFollowsTheFlag)
{
    PlayerProfile::SetCencoredRealName("<b>x</b>");
    PlayerProfile::SetNickNameWithId("<b>x</b>");
    // The tags must come out as plain characters. If the label read them as markup, the plain text
    // would be just x.
    EXPECT_EQ(The<Label>("PlayerNameText")->PlainText(), "<b>x</b>");
    PlayerProfile::SetFlagName("jp");
    EXPECT_EQ(The<Image>("StripFlag")->GetSprite()->AssetName(), "jp");
}

TEST_F(TrophyBar, ACountTellsWhereItStopped)
{
    struct Case {
        const char* what;
        int from, to;
        std::vector<std::string> heard;
    };
    // A count stops at the first gift point it reaches: from 240 to 300 it ends at 250 and reports
    // the level's end, without "filled". Going down past 250 gives no gift, and a count of zero
    // length still reports that it is done.
    const std::vector<Case> cases{
        {"inside the level", 260, 265, {"filled"}},
        {"on a point inside the level", 300, 320, {"mid 320"}},
        {"on the first point of a level up", 240, 300, {"end 250"}},
        {"down across a level", 260, 240, {"filled"}},
        {"to where it stands", 260, 260, {"filled"}},
    };
    for (const Case& c : cases) {
        StandAt(c.from);
        heard.clear();
        ribbon->HandleChangedRibbonValues(c.to);
        // Half a second before the count starts, a sixtieth of a second for each trophy, and 1.5
        // seconds to spare. From 240 to 300 that makes 3 seconds.
        RunSeconds(0.5f + std::abs(c.to - c.from) / 60.0f + 1.5f);
        EXPECT_EQ(heard, c.heard) << c.what;
    }
    EXPECT_EQ(Text("LevelNumber"), "3");
    EXPECT_EQ(Text("TrophyTotal"), "260");
}

TEST_F(TrophyBar, ADropAcrossALevelEndsOnTheNewLevelsCount)
{
    StandAt(260);
    ribbon->HandleChangedRibbonValues(240);
    RunSeconds(0.5f + 0.6f);
    EXPECT_EQ(Text("LevelNumber"), "2");
    // Level 2 starts at 100 and ends at 250, so 240 shows as 140 of 150.
    EXPECT_EQ(Text("InLevel"), "140");
    EXPECT_EQ(Text("LevelSpan"), "150");
    EXPECT_EQ(Text("TrophyTotal"), "240");
    EXPECT_EQ(heard, std::vector<std::string>{"filled"});
}

TEST_F(TrophyBar, ACountInsideTheLevelTakesAFrameAUnit)
{
    StandAt(120);
    ribbon->HandleChangedRibbonValues(125);
    EXPECT_EQ(Text("TrophyGain"), "+0");
    RunSeconds(0.5f);
    // Five trophies take five frames after the half-second wait. Three frames are too few, and the
    // five that follow are more than enough.
    RunFrames(3);
    EXPECT_TRUE(heard.empty());
    RunFrames(5);
    EXPECT_EQ(heard, std::vector<std::string>{"filled"});
    EXPECT_EQ(Text("InLevel"), "25");

    Named("ProgressRibbon")->SetActive(false);
    ribbon->HandleChangedRibbonValues(130);
    RunSeconds(1);
    // The single entry is the one from the count before the bar was hidden.
    EXPECT_EQ(heard.size(), 1u) << "a hidden bar does not count";
}
