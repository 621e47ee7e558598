/*
 * Checks the combo result card in two parts: the static rule that turns a run's length and score
 * into a multiplier, and the timed display of that multiplier as a bar and a bonus. The display
 * tests build a small screen from markup, start the tally with SetComboResultView and then run
 * frames, since bar, callback and bonus follow one another over time.
 */
#include "race_ui/league/cards/ComboResultView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"

TEST(ComboResultView, TheComboScoreBuysAMultiplierByTheRunsLength)
{
    struct Case {
        int races, score, multiplier;
    };
    // The pairs sit on both sides of a threshold, such as 14 and 15 or 149 and 150. Longer runs
    // need more: a score of 50 gives 5 for one race but 3 for three. A length of 0 is treated here
    // like 1, and 5 is still the result at 999.
    for (const Case c : {Case{1, 0, 1},
                         {1, 14, 1},
                         {1, 15, 2},
                         {1, 24, 2},
                         {1, 25, 3},
                         {1, 35, 4},
                         {1, 49, 4},
                         {1, 50, 5},
                         {0, 50, 5},
                         {2, 24, 1},
                         {2, 25, 2},
                         {3, 49, 2},
                         {3, 50, 3},
                         {2, 100, 4},
                         {2, 149, 4},
                         {2, 150, 5},
                         {3, 999, 5}})
        EXPECT_EQ(ComboResultView::GetCoinCross(c.races, c.score), c.multiplier) << c.races << " " << c.score;
}

namespace {

class ComboTally : public UiFixture {
protected:
    void SetUp() override
    {
        // The attributes with # refer to the ids further down, so an id must be renamed in both
        // places. The five small images match the five steps of a full bar.
        Show(R"(<Object name="Tally" size="400 200">
                  <ComboResultView comboSliderImage="#fill" coinCross="#bonus" comboSound="#combo" coinSound="#coin"
                                   scoreGameObjectList="#m0 #m1 #m2 #m3 #m4"/>
                  <AudioSource id="combo"/><AudioSource id="coin"/>
                  <Image id="fill" fill="Horizontal"/>
                  <Label id="bonus" name="Bonus" text=""/>
                  <Image id="m0" size="10 10"/><Image id="m1" size="10 10"/><Image id="m2" size="10 10"/>
                  <Image id="m3" size="10 10"/><Image id="m4" size="10 10"/>
                </Object>)");
        tally = screen->GetComponentInChildren<ComboResultView>();
    }

    /// The fills that the bar stood still at, each long enough to see.
    std::vector<float> Fills(float seconds)
    {
        std::vector<float> fills;
        const Ref<Image> fill = Named("fill")->GetComponent<Image>();
        // Starting from -1, which no fill equals, makes the first frame count as a change and not
        // as a rest.
        float held = 0, last = -1;
        for (float time = 0; time < seconds; time += FrameSeconds) {
            RunFrames(1);
            const float now = fill->FillAmount();
            held = now == last ? held + FrameSeconds : 0;
            // A level is noted once, when it has held for 0.15 seconds. Levels passed while the
            // bar moves are left out, because any change sets the held time back to 0.
            if (held >= 0.15f && (fills.empty() || fills.back() != now))
                fills.push_back(now);
            last = now;
        }
        return fills;
    }

    Ref<ComboResultView> tally;
};

} // namespace

TEST_F(ComboTally, FillsAStepAtATimeToTheMultiplierAndCountsTheBonusAfterItCalledBack)
{
    bool calledBack = false;
    // One race with a score of 30 gives a multiplier of 3, so the bar ends at 3 / 5 = 0.6 and the
    // bonus at 20 * 3 = 60.
    tally->SetComboResultView(1, 30, 20, [&calledBack] { calledBack = true; });
    const std::vector<float> fills = Fills(4);
    ASSERT_GE(fills.size(), 3u);
    EXPECT_FLOAT_EQ(fills[0], 0);
    EXPECT_FLOAT_EQ(fills[1], 0.25f);
    EXPECT_FLOAT_EQ(fills.back(), 0.6f) << "3 of 5";
    EXPECT_TRUE(calledBack);
    RunSeconds(3);
    EXPECT_EQ(The<Label>("Bonus")->Text(), "60");
}

TEST_F(ComboTally, AMultiplierOfOneShowsOneStepAndNoBonus)
{
    bool calledBack = false;
    // A score of 10 over three races gives 1: the bar stops at 1 / 5 = 0.2, the bonus reads 0 and
    // not 20, and the callback still comes.
    tally->SetComboResultView(3, 10, 20, [&calledBack] { calledBack = true; });
    RunSeconds(3);
    EXPECT_TRUE(calledBack);
    EXPECT_FLOAT_EQ(Named("fill")->GetComponent<Image>()->FillAmount(), 0.2f);
    EXPECT_EQ(The<Label>("Bonus")->Text(), "0");
}
