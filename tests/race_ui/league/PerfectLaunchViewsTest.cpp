/*
 * Checks the timing of three small launch views: an info button, a celebration and a message that
 * blocks a button. Each test builds its view from a few lines of markup, starts it and samples its
 * state shortly before and after the moment it should change.
 */
#include "race_ui/league/PerfectLaunchViews.h"

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/Harness.h"

namespace {

// Every call overwrites the same resource, so the markup is instantiated at once. Attributes such
// as "#info" point to the object with that id in the same markup.
Ref<Object> Make(const char* markup)
{
    WriteResource("Fixtures/Launch.xml", markup);
    return Instantiate<Object>("Fixtures/Launch");
}

TEST(PerfectLaunchViews, TheInfoButtonOffersItselfForFiveSecondsAndItsPressShowsTheInfoForTwo)
{
    const auto root = Make(R"(<Object><PerfectInfoButton infoParent="#info" infoButton="#button"/>
        <Object id="info" active="false"/><Object id="button"/></Object>)");
    const auto view = root->GetComponent<PerfectInfoButton>();
    view->OnPressedInfoButton();
    // The samples fall at 0.2, 2.2 and 5.2 seconds: the info shows at the first, has gone by the
    // second while the button stays, and the button has gone by the third.
    RunSeconds(0.2f);
    EXPECT_TRUE(view->infoParent->IsActiveSelf());
    RunSeconds(2);
    EXPECT_FALSE(view->infoParent->IsActiveSelf());
    EXPECT_TRUE(view->infoButton->IsActiveSelf());
    RunSeconds(3);
    EXPECT_FALSE(view->infoButton->IsActiveSelf());
}

TEST(PerfectLaunchViews, TheCelebrationGoesAwayWhereItCameFromAfterFourSeconds)
{
    const auto root = Make(R"(<Object><Object id="anim" position="5 6 0" active="false">
        <PerfectLaunchAnim perfectLaunchIcon="#icon" launchText="#text" shineImage="#shine" movePos="0 300 0"/>
        <Object id="icon"/><Label id="text"/><Image id="shine" fill="Radial" fillAmount="0" active="false"/>
        </Object></Object>)");
    // The celebration starts inactive in the markup, so the search has to include hidden objects.
    const auto anim = root->GetComponentInChildren<PerfectLaunchAnim>(Hidden::Include);
    anim->SetActive(true);
    RunSeconds(1);
    EXPECT_TRUE(anim->shineImage->GetObject()->IsActiveSelf());
    // It starts at a height of 6 and movePos points upwards, so after one second it must be above
    // that.
    EXPECT_GT(anim->GetObject()->LocalPosition().y, 6);
    RunSeconds(3.1f);
    EXPECT_FALSE(anim->GetObject()->IsActiveSelf());
    // Position and fill are both back at their starting values, so a second showing would begin
    // like the first.
    EXPECT_EQ(anim->GetObject()->LocalPosition(), Vec3(5, 6, 0));
    EXPECT_EQ(anim->shineImage->FillAmount(), 0);
}

TEST(PerfectLaunchViews, ALaunchMessageHoldsItsButtonForItsTime)
{
    const auto root = Make(R"(<Object><Object id="button"><Button/></Object>
        <Object id="message" active="false"><LaunchHoosterMessageAnim parentButton="#button" time="2"/></Object>
        </Object>)");
    const auto message = root->GetComponentInChildren<LaunchHoosterMessageAnim>(Hidden::Include);
    message->SetActive(true);
    // One second is half of the message's time of 2, and the later sample at 2.1 lies just past
    // its end.
    RunSeconds(1);
    EXPECT_FALSE(message->parentButton->IsInteractable());
    RunSeconds(1.1f);
    EXPECT_TRUE(message->parentButton->IsInteractable());
    EXPECT_FALSE(message->GetObject()->IsActiveSelf());
}

} // namespace
