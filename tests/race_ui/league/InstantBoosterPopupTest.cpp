/*
 * Drives the popups that give a booster for each watched advert and checks the way from them to
 * the shop. One shared helper takes over the ad presenter, so the test decides when an ad ends,
 * and compares the booster count before and after every watch. The shop test runs once per popup
 * path over the loaded menu scene, while the last test opens a popup with no menu behind it.
 */
#include "race_ui/league/InstantBoosterPopup.h"

#include "core/profile/PlayerProfile.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "menu/frame/BaseScreen.h"
#include "menu/frame/MenuController.h"
#include "online/SignIn.h"
#include "online/ads/AdvertisementController.h"
#include "online/ads/GetYourPerfectLaunch.h"
#include "online/ads/PerfectLaunchPopup.h"
#include "race/flow/GameController.h"
#include "services/ads/Ads.h"
#include "shop/ShopScreen.h"
#include "support/GameScreen.h"
#include "support/Harness.h"
#include "support/LeagueMenu.h"

namespace {

/// Presses `watch` before the first ad has loaded, then twice with one loaded, each watched to its end: `count` stays,
/// then grows by one an ad.
void ExpectOneAnAd(const std::function<void()>& watch, const std::function<int()>& count)
{
    GameController::haveInternet = true;
    std::function<void(bool)> closeAd;
    // The assignment inside bool() keeps the close callback and at the same time gives the return
    // value, which is true for a non-empty callback.
    Ads::SetPresenter([&](bool, std::function<void(bool)> closed) { return bool(closeAd = closed); });
    const auto ads = AdvertisementController::Instance();
    const int before = count();

    watch();
    RunFrames(1);
    // An empty callback proves that the presenter was not called at all, so this press showed no
    // ad.
    EXPECT_FALSE(closeAd);
    EXPECT_EQ(count(), before);

    for (int watched = 1; watched <= 2; ++watched) {
        ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedVideoAvailable(); }, 2));
        watch();
        RunFrames(1);
        ASSERT_TRUE(closeAd);
        // std::exchange empties closeAd before the callback runs. The next round's check for a
        // callback can therefore pass only on a newly presented ad.
        std::exchange(closeAd, nullptr)(true);
        RunFrames(2);
        // With 4 boosters before, the two rounds expect 5 and then 6, so a reward that is paid
        // twice or skipped fails here.
        EXPECT_EQ(count(), before + watched);
    }
    // The presenter refers to the local closeAd, which dies on return, so an empty presenter takes
    // its place.
    Ads::SetPresenter({});
}

} // namespace

TEST(InstantBoosterPopup, EachWatchedAdGivesOneAndNoAdGivesNothing)
{
    const auto popup = Instantiate<InstantBoosterPopup>(InstantBoosterPopup::TemplatePath);
    popup->SetActive(true);
    ExpectOneAnAd([&] { popup->OnPressedWatchAdButton(); }, &PlayerProfile::InstantBoosterCount);
    // The reference turns false once its object is gone: two rewards leave the popup open, and
    // only the close press removes it.
    EXPECT_TRUE(popup);
    popup->OnPressedClose();
    RunFrames(1);
    EXPECT_FALSE(popup);
}

TEST(PerfectLaunchPopup, EachWatchedAdGivesOneAndNoAdGivesNothing)
{
    const auto popup = Instantiate<PerfectLaunchPopup>(PerfectLaunchPopup::Path);
    popup->SetActive(true);
    ExpectOneAnAd([&] { popup->OnPressedWatch(); }, &PlayerProfile::PerfectLaunchBoosterCount);
}

TEST(GetYourPerfectLaunch, EachWatchedAdGivesOneAndNoAdGivesNothing)
{
    const auto offer = Instantiate<GetYourPerfectLaunch>(GetYourPerfectLaunch::Path);
    offer->SetActive(true);
    ExpectOneAnAd([&] { offer->OnPressedWatch(); }, &PlayerProfile::PerfectLaunchBoosterCount);
}

namespace {

struct ShopPopup {
    const char* path;
    const char* shopButton;
};

class PopupsToTheShop : public testing::TestWithParam<ShopPopup>, protected GameScreen {};

} // namespace

INSTANTIATE_TEST_SUITE_P(BoosterPopups, PopupsToTheShop,
                         testing::Values(ShopPopup{InstantBoosterPopup::TemplatePath, "InstantShop"},
                                         ShopPopup{PerfectLaunchPopup::Path, "PerfectLaunchShop"}));

// Opened over the booster cards in the menu, either popup sends the player to the shop's boosters and goes.
TEST_P(PopupsToTheShop, OpenTheShopAtItsBoostersInTheMenu)
{
    // The shop opens only to a signed-in player.
    SignIn();
    AsAReturningPlayer();
    Scenes::LoadNow("MenuScene");
    RunFrames(3);
    const Ref<MenuController> menu = MenuController::Existing();
    ASSERT_TRUE(menu);
    // The popup is created under the play screen, so it sits inside the menu that the shop button
    // has to lead away from.
    const auto popup = Instantiate(GetParam().path, menu->gamepPlayScreen);
    popup->SetActive(true);
    RunFrames(2);
    ASSERT_TRUE(Shows(GetParam().shopButton));
    Tap(GetParam().shopButton);
    RunFrames(3);
    // The target section is static, so it can be read without holding the shop screen itself.
    EXPECT_EQ(ShopScreen::ShopTargetSection, ShopScreen::Section::CountableBoosterSection);
    EXPECT_EQ(menu->currentBaseScreen, Ref<BaseScreen>(menu->FindScreen<ShopScreen>()));
    EXPECT_FALSE(popup);
}

TEST(PerfectLaunchPopup, OffersNoShopInARace)
{
    const auto popup = Instantiate<PerfectLaunchPopup>(PerfectLaunchPopup::Path);
    popup->SetActive(true);
    RunFrames(1);
    // The button object still exists on the popup; it is only inactive, which is why the check
    // asks for its state and not for a null reference.
    EXPECT_FALSE(popup->shopButton->IsActiveInHierarchy());
}
