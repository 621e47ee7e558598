/*
 * Checks how trophies, levels and gift points change the stored profile, by calling the regime
 * profile directly without loading the menu. A test prepares stored values, a small table or a
 * gift point, makes the call, and reads back stored values, balances or the shared message queue,
 * where announcements wait in order. GivePrize hands its gift to a callback instead, and Claim
 * turns that into a return value. Positions in the queue are part of what is checked, so a new
 * order of announcements breaks these tests.
 */
#include "leagues/RegimeProfile.h"

#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/leagues/Leagues.h"
#include "data/leagues/RegimeTrophyPreset.h"
#include "events/tournaments/PlayfabTournamentsController.h"
#include "leagues/LevelMessages.h"
#include "menu/notifications/CollectableGiftMessageEvent.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ProfileMessages.h"
#include "rewards/chests/LootOpenedMessage.h"
#include "rewards/chests/LootProfile.h"

using namespace testing;

namespace {

constexpr char Street[] = "streetRegime_1";
constexpr char TrophyKey[] = "streetRegime_1_regime_trophy";
using Cards = SeriazablePair<std::string, int>;

// The pointer is borrowed from the queue and ends with its message. A message of another kind
// gives null, and an index past the end throws from at().
template <class Kind>
const Kind* Queued(size_t index)
{
    return dynamic_cast<const Kind*>(NotifyController::messages.at(index).get());
}

/// Null when nothing is announced.
std::shared_ptr<CollectableGiftMessageEvent> Claim(const RTPair& point, bool vip = false, bool legend = false)
{
    std::shared_ptr<CollectableGiftMessageEvent> gift;
    // GivePrize takes legend before vip while Claim takes vip first; both are bools, so the
    // compiler would accept a swap. The callback writes to a local, so the gift must be announced
    // before GivePrize returns.
    RegimeProfile::GivePrize(
        &point, [&](auto announced) { gift = announced; }, legend, vip);
    return gift;
}

} // namespace

// The table has gift points at 50, 150 and 300 and gives level 1 the value 100. A gain runs to the
// first of these and the rest is carried: 0 to 200 stops at 50 with 150 left, 50 to 120 stops at
// 100 with 20 left. The loss from 160 to 20 is not split. Past the table, 350 to 550 stops at 400
// and 800 to 950 at 900.
TEST(RegimeProfile, AGainStopsAtTheFirstGiftPointOrLevel)
{
    WriteResource("Balance/UpgradeRates/RegimeTrophyValues.json", R"({"legendRTPairs":[{},{},{},{},{}],
        "regimeTrophyValues":[{"levelValue":1,"minValue":100,"rTPairs":[{"gapValue":50}]},
                              {"levelValue":2,"minValue":300,"rTPairs":[{"gapValue":150},{"gapValue":300}]}]})");
    const struct {
        int from, to;
        const char* step;
    } cases[] = {
        {0, 49, "0 49 0 0 0"},           {0, 200, "0 50 150 -1 0"},      {50, 120, "50 100 20 0 0"},
        {100, 400, "100 150 250 0 1"},   {150, 300, "150 300 0 1 2"},    {160, 20, "160 20 0 0 0"},
        {350, 550, "350 400 150 -2 -1"}, {800, 950, "800 900 50 -2 -1"},
    };
    for (const auto& [from, to, step] : cases) {
        Store({{TrophyKey, from}});
        RegimeProfile::SetRegimeTrophy(Street, to, true);
        EXPECT_EQ(Queued<RegimeTrophyUpdatedMessageEvent>(0)->regimeProgressData.ToString(),
                  fmt::format("{} {}", Street, step));
        // With this call the step is merely queued: the stored trophies keep the old value.
        EXPECT_EQ(RegimeProfile::GetRegimeTrophy(Street), from);
    }
}

TEST(RegimeProfile, TrophiesAreMirroredAndTheThirdLevelStartsTournamentsOnce)
{
    UseSmallBalance();
    LogIn();
    int starts = 0;
    std::vector<int> before;
    // The handler is told the standing from before the save, so saving 150, 200 and 250 reports 0,
    // 150 and 200.
    RegimeProfile::OnRegimeTrophyChanged.Add([&](const RegimeData& data) { before.push_back(data.regimeTrophy); });

    // A start of the tournament begins at once with its read of the title data.
    const auto tournament = PlayfabTournamentsController::Instance();
    for (const int trophies : {150, 200, 250}) {
        // Cleared before each save, so that the flag tells whether this very save began a start.
        // Added up, the three rounds give 1.
        tournament->TournamentInitiliazing = false;
        RegimeProfile::SaveRegimeTrophy(Street, trophies);
        starts += tournament->TournamentInitiliazing;
    }
    RegimeProfile::SetTutorialElements();
    EXPECT_EQ(starts, 1);
    EXPECT_THAT(before, ElementsAre(0, 150, 200));
    EXPECT_THAT(CloudRecords(),
                IsSupersetOf({Pair(TrophyKey, "System.Int32_250"), Pair("streetRegime_1_reace_level", "System.Int32_1"),
                              Pair("streetRegime_1ReachedRegimeLevel", "System.Int32_3"),
                              Pair("streetRegime_1RegimeOpened", "System.String_RegimeOpened")}));
}

TEST(RegimeProfile, OldAndDamagedSavesGiveAReachedLevel)
{
    EXPECT_EQ(RegimeProfile::GetReachedMaximumLevel(Street), 0);
    Store({{"streetRegime_1_reace_level_1", 1}, {"streetRegime_1_reace_level_6", 6}});
    EXPECT_EQ(RegimeProfile::GetReachedMaximumLevel(Street), 6);
    // The old per-level keys are folded into one value, the highest. The exact comparison also
    // shows that the old keys are gone.
    EXPECT_EQ(LocalValues(), (StoredValues{{"streetRegime_1_reace_level", 6}}));

    for (const Preferences::Value& damaged : std::vector<Preferences::Value>{"many", -40}) {
        // Values merged earlier must go first, or they could answer in place of the damaged
        // trophies. Text or a negative number there yields level 1, although an old key says 9.
        Preferences::DeleteAll();
        Store({{TrophyKey, damaged}, {"streetRegime_1_reace_level_9", 9}});
        EXPECT_EQ(RegimeProfile::GetReachedMaximumLevel(Street), 1);
    }

    Preferences::DeleteAll();
    RegimeProfile::ContiuneOldVersion(5);
    EXPECT_EQ(RegimeProfile::PlayerLevel(), 4);
    EXPECT_EQ(RegimeProfile::GetReachedMaximumLevel(Street), 5);
    for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
        EXPECT_EQ(booster.isCollected(), booster.collectableLevel <= 4) << booster.boosterID;
}

TEST(RegimeProfile, AGiftPointPaysOneKindOfReward)
{
    RTPair point;
    EXPECT_FALSE(Claim(point));

    point.rtPairGiftId = "free";
    point.coin = 100;
    point.diamond = 5;
    point.vipRtPair.RtPairVipGiftId = "vip";
    point.vipRtPair.carCardAmounts = {{"s_5", 4}, {"scrapped", 1}, {"s_12", 2}};
    const int coins = PlayerProfile::Coin(), diamonds = PlayerProfile::Diamond();
    // With the legend flag set, even a member gets the free side here. Coins come before diamonds:
    // 100 coins are paid and the 5 diamonds are not.
    EXPECT_EQ(Claim(point, true, true)->giftId, "free");
    EXPECT_EQ(PlayerProfile::Coin(), coins + 100);
    EXPECT_EQ(PlayerProfile::Diamond(), diamonds);

    LogCapture log;
    // Without the legend flag a member gets the VIP side. The list yields its first entry alone:
    // neither "scrapped" nor the s_12 after it is announced.
    EXPECT_THAT(Claim(point, true)->carCardsPairs, ElementsAre(Cards{"s_5", 4}));
    EXPECT_EQ(PlayerProfile::GetPlayerCarData("s_5")->carCollectedAmount, 4);
    EXPECT_THAT(NotifyController::messages, IsEmpty());
}

TEST(RegimeProfile, OnlyVipCardsPassACap)
{
    UseSmallBalance();
    const int carCap = GameData::GetMaximumCollectableAmountOfCarCard(CarRarity::Common);
    RTPair cars;
    cars.randomCarCardPairs = {
        {CarRarity::Common, carCap - 3}, {CarRarity::Epic, 1}, {CarRarity::Common, 9}, {CarRarity::Common, 1}};
    cars.vipRtPair.randomCarCardPairs = {{CarRarity::Common, 30}};
    // Free cards fill the room that is left: after cap - 3, the 9 is cut to 3 and the last 1 gives
    // nothing. The epic entry gives nothing either. The VIP 30 is then added in full on top of the
    // cap.
    EXPECT_THAT(Claim(cars)->carCardsPairs, ElementsAre(Cards{"a", carCap - 3}, Cards{"a", 3}));
    Claim(cars, true);
    EXPECT_EQ(PlayerProfile::GetPlayerCarData("a")->carCollectedAmount, carCap + 30);

    const int boosterCap = GameData::GetBoosterMaximumCollectableCount();
    RTPair named, boosters;
    named.boosterCardAmounts = {{"zap", boosterCap - 1}, {"turbo_1", 1}};
    boosters.randomBoosterCardAmounts = boosters.vipRtPair.randomBoosterCardAmounts = {2, 2, 2};
    Claim(named);
    // The named claim left zap one short of its cap, so a free 2 becomes 1. The VIP claim pays 2
    // to each booster although zap is full by now. The order is random, hence the unordered match.
    EXPECT_THAT(Claim(boosters)->boostersPairs, UnorderedElementsAre(Cards{"zap", 1}, Cards{"turbo_1", 2}));
    EXPECT_THAT(Claim(boosters, true)->boostersPairs, UnorderedElementsAre(Cards{"zap", 2}, Cards{"turbo_1", 2}));
}

TEST(RegimeProfile, ANewLevelAnnouncesWhatItOpensAndSuppliesWhatItNeeds)
{
    RegimeProfile::AddReachedLevel(Street, 1);
    RegimeProfile::AddReachedLevel(Street, 20);
    EXPECT_THAT(NotifyController::messages, IsEmpty());

    // Levels 1 and 20 queued nothing, so the positions below start at 0: the level, its booster,
    // its cars, and the chest last.
    RegimeProfile::AddReachedLevel(Street, 3);
    const size_t last = NotifyController::messages.size() - 1;
    EXPECT_TRUE(Queued<LevelUpMessage>(0));
    EXPECT_EQ(Queued<BoosterOpenedMessage>(1)->boosterId, "missile_01");
    for (size_t i = 2; i < last; ++i)
        EXPECT_EQ(GameData::FindCar(Queued<CarOpenedMessage>(i)->carId)->collectableLevel, 3);
    EXPECT_TRUE(Queued<LootOpenedMessage>(last));

    const LootData chest = LootProfile::GetAllLoots().at(0);
    EXPECT_EQ(chest.giftDiamond, 1);
    EXPECT_THAT(chest.lootCollectableBooster.lootObjects,
                IsSupersetOf({LootObject{"missile_01", 1}, LootObject{"shockwave_1", 1}}));
    EXPECT_THAT(chest.countableBooster.lootObjects,
                UnorderedElementsAre(LootObject{"missile_01", 3}, LootObject{"shockwave_1", 3}));
    EXPECT_TRUE(std::ranges::any_of(chest.lootCollectableCar.lootObjects, [](const LootObject& cards) {
        return std::ranges::count(GameData::FindCar(cards.collectableId)->carTypes, CarType::Offroad) > 0;
    }));
}

TEST(RegimeProfile, EachBossInvitesOnce)
{
    UseSmallBalance();
    PlayerProfile::SaveSentInviteMessageOfBossesLeagueIds("b1");
    for (const int level : {1, 2, 3, 4})
        RegimeProfile::SaveLeagueWinned(level);
    // "b1" is stored as invited beforehand, so the four wins leave a single invitation, for "b2".
    // The size is asserted first because the next line reads message 0.
    ASSERT_THAT(NotifyController::messages, SizeIs(1));
    EXPECT_EQ(Queued<BossRaceInviteMessageEvent>(0)->targetLeague->leagueId, "b2");
    EXPECT_EQ(PlayerProfile::ShowBossInviteMessage(), "b2");
    EXPECT_EQ(Leagues::GetLastOpenedBossLeagueId(), "b2");
}
