/*
 * Scrolls a list of ten items and measures on screen where an item ends up, first during the move
 * and then after it.
 */
#include "leagues/road/ProgressPopup.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFixture.h"

using CentringScroll = UiFixture;

TEST_F(CentringScroll, AnItemComesToTheMiddleOfTheViewSmoothly)
{
    // Without spacing, ten items of 200 make 2000 in a view of 600, so the list can move by 1400.
    // The middle of Item6 lies at 1300 and needs 1000, which fits. Item9 lies at 1900 and would
    // need 1600, so it stops at the end.
    std::string items;
    for (int i = 0; i < 10; ++i)
        items += "<Object name=\"Item" + std::to_string(i) + "\" size=\"0 200\"/>";
    Show(R"(<Object name="View" anchor="center" size="400 600"><Object use="Kit/ScrollView">)" + items +
         "</Object></Object>");
    const Ref<ScrollView> scroll = Named("View")->GetComponentInChildren<ScrollView>();
    ASSERT_TRUE(scroll);
    const Ref<Object> target = Named("Item6");
    const auto centreOf = [](const Ref<Object>& object) { return UiQuery::ScreenCenter(*object).value().y; };

    ScrollToCenterHelper::ScrollToCenter(scroll, target, scroll);
    RunFrames(2);
    const float halfway = std::abs(centreOf(target) - centreOf(Named("View")));
    EXPECT_GT(halfway, 1) << "it eases there over several frames";
    RunSeconds(2.1f);
    EXPECT_NEAR(centreOf(target), centreOf(Named("View")), 1);

    // Past the content's end it stops where the content ends; a second call takes over from the first.
    ScrollToCenterHelper::ScrollToCenter(scroll, Named("Item0"), scroll);
    ScrollToCenterHelper::ScrollToCenter(scroll, Named("Item9"), scroll);
    RunSeconds(2.1f);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0);
}
