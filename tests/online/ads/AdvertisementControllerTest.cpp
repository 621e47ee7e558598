/*
 * Takes the advertisement controller through loading, showing and closing ads, and checks rewards,
 * sound, time scale and waiting times. The controller's events add words to one string, whose
 * order and repeats are then compared as a whole. In most tests the presenter shows nothing and
 * hands its close callback to the test, which decides when the ad ends and whether it was watched;
 * one test lets the HouseAd run instead. Failures come from switching services off through
 * ServiceHost.
 */
#include "online/ads/AdvertisementController.h"

#include "core/profile/PlayerProfile.h"
#include "core/settings/SettingsProfile.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "online/ServiceHost.h"
#include "online/ads/HouseAd.h"
#include "race/flow/GameController.h"
#include "services/ads/Ads.h"
#include "support/Harness.h"

namespace {

class AdController : public testing::Test {
protected:
    AdController()
    {
        GameController::haveInternet = true;
        // Keeps the callback that ends the ad and answers true when it can be called, which counts
        // as the ad being on display.
        Ads::SetPresenter([this](bool, std::function<void(bool)> closed) { return bool(closeAd = closed); });
        Hear(ads->OnCoinRewardCancelledEvent, "closed ");
        Hear(ads->OnFailedShowRewardedAd, "failed ");
        Hear(ads->OnSuccesfullCompletedRewardedCardAd, "card ");
        Hear(ads->CoinRewardSuccesfullEvent, "coin ");
        SettingsProfile::OnGameSoundStateChanged.Add(ads, [this](bool on) { soundOn = on; });
    }

    void Hear(Event<>& event, const char* word)
    {
        event.Add(ads, [this, word] { heard += word; });
    }
    void AwaitAd()
    {
        ASSERT_TRUE(RunUntil([this] { return ads->IsRewardedVideoAvailable(); }, 1));
    }
    // An ad must have been shown first, as closeAd is empty until the presenter is called. The
    // frames before and after let the controller finish opening and then report the end.
    void Close(bool watchedToEnd)
    {
        RunFrames(1);
        closeAd(watchedToEnd);
        RunFrames(1);
    }

    Ref<AdvertisementController> ads = AdvertisementController::Instance();
    std::function<void(bool)> closeAd;
    std::string heard;
    bool soundOn = true;
};

TEST_F(AdController, PaysOnceBeforeTheCloseAndNeverForAnAdClosedEarly)
{
    // With the game's time stopped, ads still have to load, close and pay.
    Time::SetScale(0);
    const int coins = PlayerProfile::Coin();
    ads->rewardCoinAmount = 40;
    AwaitAd();
    ads->ShowRewardedCoinAd("", "", "");
    EXPECT_FALSE(soundOn);
    // While one ad is on display, no other is offered.
    EXPECT_FALSE(RunUntil([this] { return ads->IsRewardedVideoAvailable(); }, 1));
    Close(false);
    EXPECT_TRUE(soundOn);

    // Two watched card ads follow the cancelled coin ad. The string then reads "closed" for the
    // coin ad, "card closed" for the first card ad and "closed" for the second, so the card
    // listener is told once. The 40 coins of the cancelled ad must not be paid by either.
    for (int i = 0; i < 2; ++i) {
        AwaitAd();
        ads->ShowRewardedCardAd("", "", "");
        Close(true);
    }
    EXPECT_EQ(heard, "closed card closed closed ");
    EXPECT_EQ(PlayerProfile::Coin(), coins);

    AwaitAd();
    ads->ShowRewardedCoinAd("", "", "");
    Close(true);
    EXPECT_TRUE(heard.ends_with("coin closed "));
    EXPECT_EQ(PlayerProfile::Coin(), coins + 40);
}

TEST_F(AdController, TheHouseAdHoldsTheGameAndPaysOnlyWhenWatchedToItsEnd)
{
    // From here the HouseAd shows the ads, not the presenter that the fixture set.
    ServiceHost::Start({TestFolder(), {}, true});
    Time::SetScale(0.5f);
    AwaitAd();
    ads->ShowRewardedCardAd("", "", "");
    RunSeconds(2);
    // The ad stops the game and afterwards puts back the scale it found, 0.5 here and 0 in the
    // second half, rather than a fixed 1.
    EXPECT_EQ(Time::Scale(), 0);
    Scenes::Find<HouseAd>()->GetComponentInChildren<Button>()->Click();
    RunFrames(2);
    EXPECT_EQ(heard, "closed ");
    EXPECT_EQ(Time::Scale(), 0.5f);

    Time::SetScale(0);
    AwaitAd();
    ads->ShowRewardedCardAd("", "", "");
    // Nobody touches this ad: within seven seconds it has to end by itself and pay. The one closed
    // by its button after two seconds paid nothing.
    RunSeconds(7);
    EXPECT_EQ(heard, "closed card closed ");
    EXPECT_FALSE(Scenes::Find<HouseAd>());
    EXPECT_EQ(Time::Scale(), 0);
}

// The wait after each failed load doubles from 2 seconds up to 64 and then stays there: 0, 2, 6,
// 14, 30, 62, 126, 190. The next try would fall at 254, after the 200 seconds run here.
TEST_F(AdController, AFailedDisplayIsToldAndLoadsBackOff)
{
    AwaitAd();
    std::vector<long> failedAt;
    Ads::Rewarded().OnLoadFailed.Add(ads, [&] { failedAt.push_back(long(Time::Now())); });
    ads->ShowRewardedCardAd("", "", "");
    ServiceHost::SetUp("ads", false);
    RunSeconds(200);
    EXPECT_EQ(heard, "failed ");
    EXPECT_TRUE(soundOn);
    EXPECT_EQ(failedAt, (std::vector<long>{0, 2, 6, 14, 30, 62, 126, 190}));

    ServiceHost::SetUp("ads", true);
    AwaitAd();
    // An ad is loaded at this point, so the flag alone makes it unavailable.
    GameController::haveInternet = false;
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
}

TEST_F(AdController, AfterFailedStartsAnInterstitialEndsOnceAndKeepsItsDistance)
{
    ServiceHost::SetUp("network", false);
    // By the waits of the test above, tries fall at 0, 2, 6, 14 and 30 seconds. The network is
    // back at 25, so the ads arrive with the try at 30, inside the six seconds run next.
    RunSeconds(25);
    ServiceHost::SetUp("network", true);
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
    RunSeconds(6);

    Hear(ads->OnSuccesfullyFinishedIntersitatialAd, "finished ");
    ASSERT_TRUE(ads->IsInterstitialVideoAvailable() && ads->CanShowIntersitial());
    ads->ShowIntersitialAd("", "");
    Close(true);
    EXPECT_EQ(heard, "finished ");

    Time::SetScale(0);
    // The next interstitial is held back for about 60 seconds, counted even though the game's time
    // stands still.
    RunSeconds(59);
    EXPECT_FALSE(ads->CanShowIntersitial());
    RunSeconds(2);
    EXPECT_TRUE(ads->CanShowIntersitial());
}

} // namespace
