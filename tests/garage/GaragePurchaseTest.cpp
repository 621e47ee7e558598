#include "core/profile/ZorvathsProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/scene/FrameLoop.h"
#include "engine/storage/Preferences.h"
#include "support/ScriptedGame.h"

namespace {

/// Each frame's writes reach the disk in one transaction, or merged with later frames', so what a kill can leave
/// behind is what some frame ended with. Watching every frame's end finds what a timed kill would seldom hit.
std::function<void()> atEachCommit;

void WatchCommit()
{
    if (atEachCommit)
        atEachCommit();
}

const FrameSystem watch{Phase::Commit, &WatchCommit, -1};

/// The stage game's coins with the price of every level and car bought since `owned` was taken: only an ad's reward
/// may change it.
int Worth(const std::set<std::string>& owned)
{
    int worth = Preferences::GetInt("CoinAmount");
    for (const auto& car : GameData::AllAvailableCars()) {
        const std::string& id = car->m_CarId;
        for (int level = 1; level < Preferences::GetInt(id + "Level"); ++level)
            worth += GameData::GetCoinAmountThisLevel(level);
        if (Preferences::GetInt(id + "carCollected") > 0 && !owned.contains(id))
            worth += car->coinAmountForBuy;
    }
    return worth;
}

std::set<std::string> OwnedCars()
{
    std::set<std::string> owned;
    for (const auto& car : GameData::AllAvailableCars())
        if (Preferences::GetInt(car->m_CarId + "carCollected") > 0)
            owned.insert(car->m_CarId);
    return owned;
}

TEST(GaragePurchase, NoFrameEndsWithAPricePaidAndNothingForIt)
{
    ScriptedGame game;
    ASSERT_TRUE(game.Play("set isOnboardingCompleted 1\nset CoinAmount 9000\nuntil GarageButton"));
    const std::set<std::string> owned = OwnedCars();
    int worth = Worth(owned);
    int frames = 0, rewards = 0;
    std::vector<std::string> faults;
    atEachCommit = [&] {
        ++frames;
        const int now = Worth(owned);
        if (now == worth + ZorvathsProfile::CoinAdAmount)
            ++rewards;
        else if (now != worth)
            faults.push_back(fmt::format("frame {}: the coins and what they bought moved by {}", frames, now - worth));
        worth = now;
    };
    const bool played = game.Play("tap GarageButton\ntap UpgradeButton\ntap CoinAdButton\nwait 7\ntap UpgradeButton\n"
                                  "key Right\ntap BuyButton\ntap UpgradeButton\ntap CoinAdButton\nwait 7\n"
                                  "tap UpgradeButton\nwait 1");
    atEachCommit = nullptr;
    ASSERT_TRUE(played);
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));

    // The watch saw each kind of purchase.
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(OwnedCars(), (std::set<std::string>{"s_20", "s_4"}));
    EXPECT_EQ(Preferences::GetInt("s_20Level"), 3);
    EXPECT_EQ(Preferences::GetInt("s_4Level"), 3);
}

} // namespace
