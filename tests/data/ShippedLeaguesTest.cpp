/*
 * Checks the shipped data for a player's progress: leagues, tracks, races, the trophy road,
 * chests, events, offers and pictures. Much of the work is following ids and names from one table
 * into another, so that a reward or a condition can't point at nothing. Gift points of the trophy
 * road and of the legend levels run through the same helpers and share one set of ids. The rule
 * for which car rarities can drop at a level is shared by the trophy road and the chests. Each
 * test reads what it needs through GameData or Assets and passes nothing on to the next.
 */
#include "data/ShippedChecks.h"

#include "data/GameData.h"
#include "data/Rows.h"
#include "data/cars/CarPreset.h"
#include "data/chests/ChestContent.h"
#include "data/content/BossScriptableObject.h"
#include "data/content/EmojiType.h"
#include "data/events/EventsScriptsableObject.h"
#include "data/leagues/GameProgress.h"
#include "data/leagues/Leagues.h"
#include "data/leagues/RegimeTrophyPreset.h"
#include "data/racing/OpponentProfiles.h"
#include "data/racing/TrackPreset.h"
#include "data/rewards/DailyRewardData.h"
#include "data/shop/LimitedTimeOffersSO.h"
#include "data/shop/ShopDiamondCarScriptableObject.h"
#include "engine/base/DateTime.h"
#include "engine/base/Lists.h"
#include "engine/render/Material.h"

namespace {

/// The road pays and shows a gift's parts in different orders, so each gift is one thing.
template <class Gift>
void CheckOneKnownReward(const Gift& gift, int instantBoosters)
{
    // Each comparison adds 0 or 1 and each list adds its length. 500 coins alone make 1; 500 coins
    // and a chest make 2 and fail, as do two chests or an empty gift. The booster count comes in
    // as a parameter because the two gift types name that field differently.
    EXPECT_EQ((gift.coin > 0) + (gift.diamond > 0) + (instantBoosters > 0) + gift.chestTypes.size() +
                  gift.carCardAmounts.size() + gift.boosterCardAmounts.size() + gift.randomCarCardPairs.size() +
                  gift.randomBoosterCardAmounts.size(),
              1u);
    // An entry with zero cards would still count as one thing in the sum above, so the amounts are
    // checked here.
    for (const auto& [id, cards] : gift.carCardAmounts)
        EXPECT_TRUE(GameData::FindCar(id) && cards > 0) << id;
    for (const auto& [id, cards] : gift.boosterCardAmounts)
        EXPECT_TRUE(GameData::FindBooster(id) && cards > 0) << id;
}

// The plain gift and its VIP twin put their ids into the same set, so they must differ from each
// other and from those of all points checked with that set before.
void CheckGiftPoint(const RTPair& point, UniqueNames& ids)
{
    SCOPED_TRACE(point.rtPairGiftId);
    ids.Add(point.rtPairGiftId);
    ids.Add(point.vipRtPair.RtPairVipGiftId);
    CheckOneKnownReward(point, point.instantBoosterAmount);
    CheckOneKnownReward(point.vipRtPair, point.vipRtPair.instantBooster);
}

// Tells whether a card of this rarity has a car to fall on at this level. Once true, it stays true
// at higher levels: if the only fitting car is collectable from level 4, the answer is no at 3 and
// yes from 4 on. Cars with a boss flag don't count, nor does s_72.
bool DropsAt(CarRarity rarity, int level)
{
    return std::ranges::any_of(GameData::AllAvailableCars(), [&](const auto& car) {
        return car->carRarity == rarity && car->collectableLevel <= level && !car->bossCar && !car->isPlayerBossCar &&
               car->m_CarId != "s_72";
    });
}

} // namespace

TEST(ShippedLeagues, EveryLeagueAndTrackIsComplete)
{
    const Leagues::List normal = GameData::GetLeagues()->NormalLeagues();
    UniqueNames ids("-_");
    UniqueNames names("+?");
    for (const auto& league : GameData::GetLeagues()->LeagueDatas) {
        SCOPED_TRACE(league->leagueId);
        ids.Add(league->leagueId);
        names.Add(league->LeagueName);
        ExpectText("Leagues", league->LeagueName);
        ExpectText("Leagues", league->leagueLevel);
        // The next line reads the material's shader, so a missing material has to end the test.
        ASSERT_TRUE(league->LeagueSprite && league->bodyMaterial);
        // The league's cards and track slots are interface pictures, which another shader would not draw.
        EXPECT_EQ(league->bodyMaterial->shader, "Interface");
        EXPECT_FALSE(league->leagueCarTypes.empty() || league->leagueTracks.empty());
        // Up to five opponents and the player make six finishing places, each of which needs an
        // amount.
        EXPECT_GE(league->gainAmounts.size(), 6u);
        // Amounts go from first place down; equal neighbours pass.
        EXPECT_TRUE(std::ranges::is_sorted(league->gainAmounts, std::greater{}));
        // Boss and event leagues must also use a level that some normal league has.
        EXPECT_TRUE(Rows::FindShared(normal, league->LeagueLevel, &LeagueData::LeagueLevel));
        EXPECT_EQ(GameData::GetRandomOpponentProfiles(league->LeagueLevel, 5, {}).size(), 5u);
        EXPECT_GE(GameData::GetRandomBasicOpponentProfiles(league->LeagueLevel, 5, {}).size(), 5u);
        const OpponentBoosterProfile& skills = league->opponentBoosterProfile;
        // A race has up to five opponents, so the four counts together must provide a skill for
        // each.
        EXPECT_GE(skills.sillyCount + skills.easyCount + skills.mediumCount + skills.masterCount, 5);
    }

    UniqueNames trackNames;
    for (const auto& track : GameData::AllTracks()) {
        trackNames.Add(track->m_TrackName);
        EXPECT_TRUE(!track->TrackSceneName.empty() && track->minumumLapCount >= 1) << track->m_TrackName;
        EXPECT_TRUE(Rows::FindShared(normal, track->leagueIdToBelong, &LeagueData::leagueId)) << track->m_TrackName;
    }
    EXPECT_TRUE(Assets::Load<TrackPreset>("Balance/Tracks/DragTrack"));
}

TEST(ShippedLeagues, NormalLeaguesOpenOneAfterAnother)
{
    const Leagues::List leagues = GameData::GetLeagues()->NormalLeagues();
    // Guards the fixed indexes below, up to leagues[2] at the end of the test.
    ASSERT_EQ(leagues.size(), 9u);
    EXPECT_EQ(leagues[0]->LeagueLevel, 1);
    EXPECT_TRUE(leagues[0]->openingConditions.empty());
    const TrackPreset& stageTrack = *leagues[0]->leagueTracks.at(0);
    EXPECT_TRUE(stageTrack.Type == TrackPresetType::Race && !stageTrack.driftMode);

    for (size_t i = 1; i < leagues.size(); ++i) {
        const LeagueData& league = *leagues[i];
        SCOPED_TRACE(league.leagueId);
        EXPECT_GT(league.LeagueLevel, leagues[i - 1]->LeagueLevel);
        // First place must bring back more than the fee, or winning would lose coins.
        EXPECT_GT(league.gainAmounts.at(0), league.leagueFee);
        // i counts from zero, so the second to sixth leagues need one track and the seventh to
        // ninth need three.
        EXPECT_GE(league.leagueTracks.size(), i < 6 ? 1u : 3u);
        ExpectText("Leagues", league.LeagueName + "_subText");
        // The panel of a locked league has room for three conditions and five cars.
        EXPECT_TRUE(!league.openingConditions.empty() && league.openingConditions.size() <= 3);
        EXPECT_LE(std::ranges::count(GameData::AllAvailableCars(), league.LeagueLevel, &CarPreset::collectableLevel),
                  5);
        // Holds only the leagues before this one. A condition that named the league itself or a
        // later one could leave it locked for good.
        const Leagues::List earlier(leagues.begin(), leagues.begin() + i);
        for (const auto& [id, wins] : league.openingConditions)
            EXPECT_TRUE(wins >= 1 && Rows::FindShared(earlier, id, &LeagueData::leagueId));
    }

    // A first car's first type picks the league of the second race.
    for (const std::string& id : GameData::selectableThreeCars) {
        const CarType type = GameData::FindCar(id)->carTypes.at(0);
        EXPECT_TRUE(Lists::Contains(leagues[0]->leagueCarTypes, type)) << id;
        // The type's number serves as an index, capped at 2: number 0 picks the first league,
        // number 5 the third. Reordering CarType would therefore send first cars to other leagues.
        EXPECT_TRUE(Lists::Contains(leagues[std::min(int(type), 2)]->leagueCarTypes, type)) << id;
    }
}

TEST(ShippedLeagues, EveryBossCarHasItsLeague)
{
    const Leagues::List leagues = GameData::GetLeagues()->BossLeagues();
    EXPECT_EQ(leagues.size(), 4u);
    // The search below dereferences each league's boss, so a league without one must stop the test
    // first.
    for (const auto& league : leagues)
        ASSERT_TRUE(league->boss && league->leagueCarTypes.size() <= 3) << league->leagueId;
    for (const auto& car : GameData::AllAvailableCars()) {
        const bool driven = Lists::Find(leagues, car, [](const auto& league) { return league->boss->bossCar; });
        // Works both ways: a car with a boss flag that no boss league uses fails, and so does a
        // league's boss car without a flag.
        EXPECT_EQ(driven, car->bossCar || car->isPlayerBossCar) << car->m_CarId;
    }
}

TEST(ShippedLeagues, RacesFitTheRoadAndHaveRatesForEveryStart)
{
    for (int level = 1; level <= 20; ++level) {
        // The count is drawn anew on each call, so repeated draws give a value out of range a
        // chance to show.
        for (int draw = 0; draw < 20; ++draw) {
            const int opponents = GameData::GetOpponentRacerCount(level);
            // The first leagues are raced against few rivals; from level 5 on a fifth place, which pays nothing and
            // brings the half-fee offer, is always possible.
            EXPECT_TRUE(opponents >= (level < 5 ? 2 : 4) && opponents <= 5) << level;
        }
    }
    // Five opponents and the player give start positions 1 to 6.
    for (int pole = 1; pole <= 6; ++pole)
        EXPECT_FALSE(GameData::GetGainAmounts(pole, 0).empty());
    std::vector<int> brackets;
    for (const auto& [coins, bets] : GameData::GetStackAmounts()) {
        brackets.push_back(coins);
        EXPECT_FALSE(bets.empty()) << coins;
    }
    // The whole list is compared, so a missing, added or moved bracket fails. The outer
    // parentheses keep the macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(brackets, (std::vector{0, 2000, 3000, 4000, 5000, 10000, 20000, 30000, 40000, 50000}));
    EXPECT_GT(GameData::GetPlayerLevelPercentage(1), 0);
}

TEST(ShippedLeagues, TheTrophyRoadAscendsToFiveThousand)
{
    const std::vector<RT>& rows = GameData::GetAllRegimeTrophyDatas();
    ASSERT_EQ(rows.size(), 15u);
    UniqueNames ids("_");
    int level = 0;
    int trophies = 0;
    for (const RT& row : rows) {
        // Rows must be numbered 1 to 15 without a gap. The same counter is the level at which the
        // random cards below must be able to drop.
        EXPECT_EQ(row.levelValue, ++level);
        for (const RTPair& point : row.rTPairs) {
            // std::exchange hands back the previous threshold and stores the new one. After a
            // point at 100, a point at 250 is compared with 100 and leaves 250 behind. trophies is
            // not reset between rows, so the thresholds climb along the whole road.
            EXPECT_GT(point.gapValue, std::exchange(trophies, point.gapValue));
            CheckGiftPoint(point, ids);
            for (const auto& [rarity, cards] : point.randomCarCardPairs)
                EXPECT_TRUE(DropsAt(rarity, level)) << point.rtPairGiftId;
        }
        // trophies now holds the row's last threshold, so a row whose last gift lies at 300 must
        // have a minValue of 300.
        EXPECT_EQ(trophies, row.minValue) << "a level ends with a gift";
    }
    EXPECT_EQ(trophies, 5000);
    // 16 is the first level past the fifteen rows above. These gifts go into the same id set, so
    // they can't repeat an id from the road.
    for (const RT& legend : GameData::GetLegendLevelRegimeTrophyDatas(16))
        for (const RTPair& point : legend.rTPairs)
            CheckGiftPoint(point, ids);

    const auto progress = Assets::Load<GameProgress>("Balance/Progress/GameProgress");
    for (const ProgressData& opened : progress->GetProgressDatas(GameData::StreetRegimeId))
        EXPECT_FALSE(opened.OpenedCars.empty()) << opened.LevelName;
}

TEST(ShippedLeagues, EveryChestHoldsCoinsAndCardsThatCanDrop)
{
    using enum ChestType;
    for (ChestType kind : {Bronze, Silver, Gold, Platinum, RaceChest}) {
        for (int level = 1; level <= GameData::MaxRegimeLevel; ++level) {
            SCOPED_TRACE(EnumName(kind) + std::to_string(level));
            const ChestContentData& row = GameData::GetChestContentData(level, kind);
            // Makes sure that each level has a row of its own and doesn't get a neighbour's.
            EXPECT_EQ(row.level, level);
            ASSERT_EQ(row.coinMinAndMaxValues.size(), 2u);
            EXPECT_TRUE(row.coinMinAndMaxValues[0] >= 2 && row.coinMinAndMaxValues[1] > row.coinMinAndMaxValues[0]);
            EXPECT_TRUE(Lists::Find(row.carCardPairs, CarRarity::Common, &CarCardPair::CarRarity));
            // A chest may promise a rarity only from the level at which one of its cars can drop.
            for (const CarCardPair& pair : row.carCardPairs)
                EXPECT_TRUE(DropsAt(pair.CarRarity, level));
        }
        // A level past the end of the table must get the last row.
        EXPECT_EQ(GameData::GetChestContentData(40, kind).level, GameData::MaxRegimeLevel);
    }
    // Relies on the order of ChestType: the cycle may not give a kind that is listed after
    // Platinum.
    for (int given = 0; given < 100; ++given)
        EXPECT_LE(GameData::GetChestTypeCycleValue(given), Platinum);

    const std::vector<DailyRewardData> days = GameData::GetDefaultDailyRewardDatas().dailyRewardDatas;
    EXPECT_EQ(days.size(), 28u);
    // Each day gives exactly one thing: coins, diamonds or a single chest.
    for (const DailyRewardData& day : days)
        EXPECT_EQ((day.coin > 0) + (day.diamond > 0) + day.chests.size(), 1u);
}

TEST(ShippedLeagues, EventsAndOffersNameOnlyWhatExists)
{
    const auto pictures = Assets::Load<EventsVisualizeScriptableObject>("Balance/Events/EventsVisualize");
    ASSERT_TRUE(pictures);
    UniqueNames ids;
    for (const EventData& event : GameData::GetEventsScriptsableObject()->EventDatas) {
        SCOPED_TRACE(event._eventId);
        ids.Add(event._eventId);
        EXPECT_GE(event._raceEventType, RaceEventType::RaceTypeEvent);
        // value() throws on a time that can't be parsed, so a malformed one fails the test as
        // well.
        EXPECT_LT(DateTime::TryParse(event._eventStartTime).value(),
                  DateTime::TryParse(event._eventFinishTime).value());
        EXPECT_EQ(event._eventRewardData.size(), 3u);
        for (const EventDataReward& prize : event._eventRewardData)
            for (const auto& [kind, count] : prize.chestReward)
                EXPECT_TRUE(count == 1 && pictures->GetEventRewardIconSprite(EnumName(kind))) << EnumName(kind);
        EXPECT_EQ(event._tutorialSteps.size(), 3u);
        EXPECT_EQ(event._eventXPMultiplier, "") << "it would be shown but not paid";
        const EventVisualizeData& look = event._visualizeData;
        EXPECT_TRUE(pictures->GetEventBackgroundSprite(look._eventBackgroundSpriteID));
        EXPECT_TRUE(pictures->GetEventRaceTypeBackgroundSprite(look._raceTypeBackgroundSpriteID));
        EXPECT_TRUE(pictures->GetEventIconSprite(look._eventIconSpriteID));
        EXPECT_TRUE(pictures->GetEventBossSprite(look._eventBossSpriteID));
        // The data holds the colours without the leading "#", which is added here; one stored with
        // it would end up with two.
        EXPECT_TRUE(Color::FromHtml("#" + look._popUpGradientTopHex) &&
                    Color::FromHtml("#" + look._popUpGradientBottomHex));
        for (const EventTutorialStepData& step : event._tutorialSteps)
            EXPECT_TRUE(pictures->GetEventTutorialIconSprite(step._stepIconSpriteID));
    }
    for (const char* key : {"coin", "diamond", "consumableBooster", "carCard", "boosterCard", "perfect", "instant"})
        EXPECT_TRUE(pictures->GetEventRewardIconSprite(key)) << key;
    // Compares the whole list of types, so a league open to Street and Drift counts for neither.
    // Each type needs exactly one event league of its own.
    for (CarType type : {CarType::Street, CarType::Offroad, CarType::Drift, CarType::Race})
        EXPECT_EQ(
            std::ranges::count(GameData::GetLeagues()->EventLeagues(), std::vector{type}, &LeagueData::leagueCarTypes),
            1);

    const auto offers = GameData::GetLimitedTimeOfferScriptsableObject();
    const auto keyOf = [](const auto& pair) { return pair.key; };
    for (const LimitedTimeOfferData& offer : offers->_offerDatas)
        for (const OfferContent& content : offer._offerContent)
            for (const OfferRewardData& reward : content._rewardData)
                EXPECT_TRUE(Lists::Find(offers->_offerRewardIconSprites, reward._rewardSpriteID, keyOf))
                    << offer._offerID;
    // A car id without a car, or a price of zero, would put an offer in the shop that can't be
    // sold properly.
    for (const auto& [carId, diamonds] : GameData::GetShopDiamondCarScriptableObject()->shopPackDiamondPair)
        EXPECT_TRUE(GameData::FindCar(carId) && diamonds > 0) << carId;
}

TEST(ShippedLeagues, PicturesFoundByNameExist)
{
    // Walks the enum by number, so a kind added after WelcomeChest is covered only once the end of
    // the loop is moved.
    for (int kind = 0; kind <= int(ChestType::WelcomeChest); ++kind)
        EXPECT_TRUE(GameData::GetChestSprite(EnumName(ChestType(kind)))) << kind;
    for (CarRarity rarity : GameData::GetAllCarRarities())
        EXPECT_TRUE(GameData::GetRaritySpritesWithName(EnumName(rarity)) && GameData::GetRaretySprite(int(rarity)));
    for (int emoji = int(EmojiType::Laugh); emoji <= int(EmojiType::Blinking); ++emoji)
        EXPECT_TRUE(GameData::GetEmojiSprite(EmojiType(emoji))) << emoji;
}
