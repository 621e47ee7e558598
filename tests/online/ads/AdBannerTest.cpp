/*
 * Runs two kinds of banner on one host and checks that each keeps its own time and callback, and
 * that a new banner replaces one of its own kind without touching the other.
 */
#include "online/ads/AdBanner.h"

#include "engine/scene/Scenes.h"
#include "support/GameScreen.h"

namespace {

long Banners(const char* name)
{
    long count = 0;
    for (const Ref<Object>& root : Scenes::Roots())
        count += root->Name() == name;
    return count;
}

} // namespace

TEST(AdBanner, ASecondBannerOfAKindReplacesTheFirstAndLeavesTheOtherKindAlone)
{
    const Ref<AdBanner> host = Object::Create("Banners")->AddComponent<AdBanner>();
    int advertsDone = 0;
    int rewardedDone = 0;
    host->SpawnAdBanner(2, [&] { ++advertsDone; });
    host->SpawnRewardedAdBanner(2, [&] { ++rewardedDone; });
    RunSeconds(1);
    // Adding 10 instead of 1 shows which callback ran: a final 10 means the second alone, 11 would
    // mean both.
    host->SpawnRewardedAdBanner(2, [&] { rewardedDone += 10; });
    RunFrames(1);
    EXPECT_EQ(Banners("RewardedAdBanner"), 1);
    EXPECT_EQ(Banners("AdBanner"), 1);

    // About 2.1 seconds have now passed. The plain banner's two are over, while the second
    // rewarded one, begun after one second, has about 0.9 left.
    RunSeconds(1.1f);
    EXPECT_EQ(advertsDone, 1);
    EXPECT_EQ(Banners("AdBanner"), 0);
    EXPECT_EQ(Banners("RewardedAdBanner"), 1) << "the second runs its whole time";
    RunSeconds(1);
    EXPECT_EQ(Banners("RewardedAdBanner"), 0);
    EXPECT_EQ(rewardedDone, 10) << "the replaced banner's callback never runs";
}
