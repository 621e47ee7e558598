/*
 * Checks that claiming the welcome gift raises the booster count at once, while the cards that fly
 * in afterwards are for show.
 */
#include "shop/messages/InstantWelcomePopup.h"

#include "core/profile/PlayerProfile.h"
#include "engine/ui/UiFixture.h"
#include "rewards/visual/VisualRewardsManager.h"

namespace {

class InstantWelcome : public UiFixture {};

TEST_F(InstantWelcome, ClaimGrantsThreeAndFliesThemInOnce)
{
    // The manager is part of this object, so it must be in the scene before Instance is asked for
    // it.
    Show(R"(<Object use="Rewards/VisualRewards"/>)");
    const Ref<VisualRewardsManager> manager = VisualRewardsManager::Instance();
    ASSERT_TRUE(manager);
    int landed = 0;
    manager->onInstantCardIncrementDone.Add(manager, [&] { ++landed; });
    // Starting from 2 keeps the gift apart from a fixed total: 2 + 3 = 5.
    PlayerProfile::SetInstantBoosterCount(2);
    PlayerProfile::SetInstantWelcome(false);

    const auto popup = Instantiate<InstantWelcomePopup>(InstantWelcomePopup::Path);
    ASSERT_TRUE(popup);
    popup->SetActive(true);
    RunFrames(1);
    popup->OnPressedClaim();
    EXPECT_EQ(PlayerProfile::InstantBoosterCount(), 5);
    EXPECT_TRUE(PlayerProfile::InstantWelcome());
    EXPECT_TRUE(manager->inAnimation) << "the gift flies to the garage";
    RunFrames(600);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(PlayerProfile::InstantBoosterCount(), 5) << "the fly-in grants nothing more";
    // The reference turns empty once the popup is destroyed, so this shows that it closed itself.
    EXPECT_FALSE(popup);
}

} // namespace
