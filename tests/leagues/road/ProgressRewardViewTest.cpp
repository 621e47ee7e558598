/*
 * Builds the view for a gift point's free or VIP side and checks which template is chosen and what
 * it shows. The point is changed step by step, so later checks rely on what earlier ones left in
 * it.
 */
#include "leagues/road/ProgressRewardView.h"

#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/leagues/RegimeTrophyPreset.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"

using RewardViews = UiFixture;

TEST_F(RewardViews, TheFirstKindOfARewardChoosesItsTemplate)
{
    Show(R"(<Object name="Free"/><Object name="Vip"/>)");
    const auto amountOf = [](const Ref<Object>& view) {
        return view->FindDescendant("AmountText")->GetComponent<Label>()->Text();
    };

    RTPair point;
    point.diamond = 5;
    point.chestTypes = {{ChestType::Gold, 2}};
    Ref<Object> view = ProgressRewardView::CreateFree(point, Named("Free"));
    EXPECT_EQ(view->Name(), "DiamondReward");
    EXPECT_EQ(amountOf(view), "5");

    // The chest was set all along but diamonds come before it. With the diamonds at 0 the same
    // point falls through to the chest, and the amount changes from 5 to 2.
    point.diamond = 0;
    view = ProgressRewardView::CreateFree(point, Named("Free"));
    EXPECT_EQ(view->Name(), "LootReward");
    EXPECT_EQ(view->FindDescendant("ChestRewardImage")->GetComponent<Image>()->GetSprite()->AssetName(), "Gold");
    EXPECT_EQ(amountOf(view), "2");

    point.vipRtPair.boosterCardAmounts = {{GameData::AllAbilities().front()->AbilityId, 3}};
    view = ProgressRewardView::CreateVip(point.vipRtPair, Named("Vip"));
    EXPECT_EQ(view->Name(), "vipBoosterCardReward");
    EXPECT_EQ(view->FindDescendant("BoosterImage")->GetComponent<Image>()->GetSprite(),
              GameData::AllAbilities().front()->abilitySprite);

    // A point without rewards gives an empty reference, so a caller must test it before use.
    EXPECT_FALSE(ProgressRewardView::CreateFree(RTPair{}, Named("Free"))) << "nothing to show";
}
