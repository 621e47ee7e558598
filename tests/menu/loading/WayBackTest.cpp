/*
 * Follows the way from a race back to the menu through the interstitial and memory scenes. The
 * fixture replaces the ad presenter with one that keeps the closing callback, so an ad stays open
 * until a test closes it. Completions and loaded scenes are counted through callbacks, which shows
 * whether a scene passes on once, twice or not at all.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/loading/IntersitialScene.h"
#include "menu/loading/MemoryScene.h"
#include "online/ads/AdvertisementController.h"
#include "race/flow/GameController.h"
#include "services/ads/Ads.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class WayBack : public testing::Test {
protected:
    WayBack()
    {
        WriteResource("Scenes/MenuScene.xml", "<Scene/>");
        GameController::haveInternet = true;
        // Keeps the callback and returns true if there is one, which reports the ad as shown.
        Ads::SetPresenter([this](bool, std::function<void(bool)> closed) { return bool(closeAd = closed); });
        Scenes::OnLoaded.Add([this](const std::string& scene) { loaded.push_back(scene); });
    }

    /// Passes through the interstitial scene, counting its completions.
    void Pass(bool showAd)
    {
        // Both statics are set before the load, as the scene acts on them once it runs.
        IntersitialScene::ShowAd = showAd;
        IntersitialScene::OnCompleted = [this] { ++completions; };
        Scenes::Load(IntersitialScene::SceneName);
        RunFrames(3);
    }

    std::function<void(bool)> closeAd;
    std::vector<std::string> loaded;
    int completions = 0;
};

TEST_F(WayBack, WithoutAReadyAdTheInterstitialPassesOnAtOnceAndLoadsOneForNextTime)
{
    Pass(true);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(closeAd);
    // Nothing here asks for an ad, so one becoming available comes from the pass itself.
    EXPECT_TRUE(RunUntil([] { return AdvertisementController::Instance()->IsInterstitialVideoAvailable(); }, 2));
}

TEST_F(WayBack, AShownAdPassesOnOnceWhenItClosesAndLeavesNoHandlerForTheNext)
{
    const auto ads = AdvertisementController::Instance();
    ASSERT_TRUE(RunUntil([&] { return ads->IsInterstitialVideoAvailable(); }, 2));
    Pass(true);
    // A stored callback proves that the presenter was called.
    ASSERT_TRUE(closeAd);
    EXPECT_EQ(completions, 0);
    closeAd(true);
    RunFrames(2);
    EXPECT_EQ(completions, 1);
    // Both events are raised by hand: a handler left behind would raise the count to 2.
    ads->OnSuccesfullyFinishedIntersitatialAd.SafeInvoke();
    ads->OnFailedShowIntersititialAd.SafeInvoke();
    EXPECT_EQ(completions, 1);

    // An exit that asks for no advert shows none, ready as one may be.
    closeAd = nullptr;
    // With an ad ready, only the ShowAd flag can explain that none is shown.
    ASSERT_TRUE(RunUntil([&] { return ads->IsInterstitialVideoAvailable(); }, 2));
    Pass(false);
    EXPECT_FALSE(closeAd);
    EXPECT_EQ(completions, 2);
}

TEST_F(WayBack, TheMemorySceneCountsTheMenusLoadAndGivesWayToIt)
{
    Scenes::Load(IntersitialScene::MemorySceneName);
    RunFrames(1);
    const auto memory = Scenes::Find<MemoryScene>();
    ASSERT_TRUE(memory);
    ASSERT_TRUE(RunUntil([&] { return !loaded.empty() && loaded.back() == "MenuScene"; }, 5));
    // The exact list also rules out a second load of the menu.
    EXPECT_THAT(loaded, ElementsAre("MemoryScene", "MenuScene"));
    EXPECT_FALSE(Scenes::Find<MemoryScene>());
}

} // namespace
