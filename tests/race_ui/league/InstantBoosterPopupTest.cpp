#include "race_ui/league/InstantBoosterPopup.h"

#include "core/profile/PlayerProfile.h"
#include "engine/scene/Template.h"
#include "online/ads/AdvertisementController.h"
#include "race/flow/GameController.h"
#include "services/ads/Ads.h"
#include "support/Harness.h"

TEST(InstantBoosterPopup, EachWatchedAdGivesOneAndNoAdGivesNothing)
{
    GameController::haveInternet = true;
    std::function<void(bool)> closeAd;
    Ads::SetPresenter([&](bool, std::function<void(bool)> closed) { return bool(closeAd = closed); });
    const auto popup = Instantiate<InstantBoosterPopup>(InstantBoosterPopup::TemplatePath);
    popup->SetActive(true);
    const auto ads = AdvertisementController::Instance();

    // Before the first ad has loaded.
    popup->OnPressedWatchAdButton();
    RunFrames(1);
    EXPECT_FALSE(closeAd);
    EXPECT_EQ(PlayerProfile::InstantBoosterCount(), 0);

    for (int watched = 1; watched <= 2; ++watched) {
        ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedVideoAvailable(); }, 2));
        popup->OnPressedWatchAdButton();
        RunFrames(1);
        ASSERT_TRUE(closeAd);
        std::exchange(closeAd, nullptr)(true);
        RunFrames(2);
        EXPECT_EQ(PlayerProfile::InstantBoosterCount(), watched);
    }
    EXPECT_TRUE(popup);
    popup->OnPressedClose();
    RunFrames(1);
    EXPECT_FALSE(popup);
}
