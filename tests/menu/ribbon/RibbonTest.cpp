/*
 * Checks the step arithmetic behind the ribbon's counting numbers, then a ribbon and a car card
 * built from inline markup. The ribbon's label has to follow names written to the player profile,
 * and the card has to swap its two faces on each press.
 */
#include "menu/ribbon/Ribbon.h"

#include "core/profile/PlayerProfile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"
#include "menu/ribbon/CarUI.h"

TEST(Ribbon, RibbonLerpOvershootsOnTheWayDown)
{
    struct Case {
        int value, target, step, next;
    };
    // Upwards, a step that would pass the target is cut: 3 to 5 by 3 gives 4, while 2 to 9 by 3
    // takes the full step to 5. Downwards the step is taken whole, so 5 to 4 by 3 lands on 2,
    // below the target.
    for (const Case c : {Case{5, 5, 3, 5}, {3, 5, 1, 4}, {3, 5, 3, 4}, {2, 9, 3, 5}, {5, 4, 3, 2}, {9, 2, 1, 8}})
        EXPECT_EQ(Ribbon::RibbonLerp(c.value, c.target, c.step), c.next)
            << c.value << " to " << c.target << " by " << c.step;
}

using RibbonAndCard = UiFixture;

TEST_F(RibbonAndCard, TheRibbonFollowsTheNicknameAndTheCardFlipsBack)
{
    PlayerProfile::SetCencoredRealName("Rosa");
    Show(R"(<Object name="Ribbon"><Ribbon playerNameText="#name" currentLevelText="#l" regimeTrophyName="#n"
              currentLevelPercentage="#p" curretnLevelMaxXpPercentageText="#m" sumLevelPercentage="#s"
              maximumLevelPercentage="#x" levelSlider="#bar"/>
              <Label id="name" name="Name" richText="false"/><Label id="l"/><Label id="n"/><Label id="p"/>
              <Label id="m"/><Label id="s"/><Label id="x"/><Slider id="bar"/></Object>
            <Object name="Card"><CarUI carInfo="#info" carSpecific="#specific"/><Image/>
              <Object id="info" name="Info"/><Object id="specific" name="Specific"/></Object>)");
    EXPECT_EQ(The<Label>("Name")->Text(), "Rosa");
    // The name looks like a rich text tag. The label has richText off, so the tag must be shown as
    // letters and not swallowed.
    PlayerProfile::SetCencoredRealName("<size=0>Al");
    PlayerProfile::SetNickNameWithId("<size=0>Al");
    EXPECT_EQ(The<Label>("Name")->PlainText(), "<size=0>Al");

    const auto card = The<CarUI>("Card");
    card->OnPressedInfoButton();
    EXPECT_TRUE(Named("Specific")->IsActiveSelf() && !Named("Info")->IsActiveSelf());
    card->OnPressedInfoButton();
    EXPECT_TRUE(Named("Info")->IsActiveSelf() && !Named("Specific")->IsActiveSelf());
    card->SetViewAsLock();
    // Locking tints the card's own image half grey but leaves it opaque.
    EXPECT_EQ(card->GetComponent<Image>()->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
}
