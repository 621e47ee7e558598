/*
 * Pins the figures derived from the balance data: car values, card levels, trophy levels, bets,
 * opponents and pictures. Some tests fill a preset by hand to keep the arithmetic small, others
 * use the loaded GameData. Several cases step past a table's last row, because the tables differ
 * there: some hold their last value, some go on by a rule and some throw. Tests that replace a
 * table or overwrite a resource do so before the first lookup that depends on it.
 */
#include "support/Harness.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterUpgradePreset.h"
#include "data/cars/CarPreset.h"
#include "data/cars/CarsUpgradeRatePreset.h"
#include "data/leagues/RegimeTrophyPreset.h"
#include "data/racing/CoinRatePreset.h"
#include "data/racing/OpponentProfiles.h"
#include "engine/assets/Resources.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include <climits>

using Numbers = std::vector<int>;

TEST(BalanceTables, ShownCarFigures)
{
    for (const auto& [torque, speed] : {std::pair{300, 227}, {305, 228}, {400, 253}, {525, 280}})
        EXPECT_EQ(GameData::GetCarSpeed(float(torque)), speed);
    EXPECT_EQ(GameData::GetLevelTorque(300.9f, 3), 310);
    EXPECT_NEAR(GameData::GetCarAcceleration(300, 0.35f), 128.50, 0.01);
    EXPECT_NEAR(GameData::GetCarAcceleration(500, 0.4f), 178.57, 0.01);

    // The rows fit powers of 1.2, 1.4, 1.55 and 1.8, cut to whole numbers at the end: 100 * 1.2^4
    // = 207.36 gives 207, while cutting at each level would give 206. 139 stands where exact
    // arithmetic has 140, because 1.4 as a float lies slightly below 1.4.
    const std::vector<Numbers> percentages{
        {100, 120, 144, 172, 207}, {100, 139, 195, 274, 384}, {100, 154, 240, 372, 577}, {100, 179, 323, 583, 1049}};
    for (int rarity = 0; rarity < 4; ++rarity)
        for (int level = 1; level <= 5; ++level)
            EXPECT_EQ(GameData::GetLevelPercentage(CarRarity(rarity), level), percentages[rarity][level - 1]);

    CarPreset car;
    car.HandlingAtMinLevel = 25;
    car.HandlingAtMaxLevel = 75;
    const int top = GameData::GetMaximumUpgradableLevelOfCar(car.carRarity);
    // Levels outside the range are held at its ends, so level 0 shows the minimum and a level past
    // the top shows the maximum. At the top the next level adds nothing.
    EXPECT_EQ(car.GetUIHandlingLabelValue(0), "25");
    EXPECT_EQ(car.GetUIHandlingLabelValue(top + 3), "75");
    EXPECT_EQ(car.GetHandlingValueNextLevelWillAdd(top), "0");
}

TEST(BalanceTables, CardLevels)
{
    using enum CarRarity;
    CarsUpgradeRatePreset cars;
    cars.carUpgradeRates = {{Common, {{1, 2}, {2, 4}, {3, 10}}}, {Legend, {{1, 7}}}};
    // The sum of Common's three rows: 2 + 4 + 10.
    EXPECT_EQ(cars.GetMaximumCollectableCount(Common), 16);
    EXPECT_EQ(cars.GetExtraLevelOfCar(Common), 9);
    // Reaching a level costs the rows up to it, 2 + 4 = 6 for level 2. A level past the table
    // costs the whole 16.
    EXPECT_EQ(cars.NeededCollectCarAtThisLevelReach(2, Common), 6);
    EXPECT_EQ(cars.NeededCollectCarAtThisLevelReach(20, Common), 16);
    // Level 4 is past Common's three rows; the 7 is the amount in Legend's row.
    EXPECT_EQ(cars.GetLevelCollectableAmount(4, Common), 7);
    // A level begins exactly at its total, so 5 cards are still level 2 and 6 make level 3.
    // Surplus cards stay at the last level.
    for (const auto& [cards, level] : {std::pair{1, 1}, {2, 2}, {5, 2}, {6, 3}, {99, 3}})
        EXPECT_EQ(cars.GetCurrentLevelOfCar(cards, Common), level);
    // A rarity without rows is an error, not a zero.
    EXPECT_THROW(cars.GetMaximumCollectableCount(Epic), std::runtime_error);

    BoosterUpgradePreset boosters;
    boosters.boosterUpgradeRates = {{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}};
    // Levels below the first row or past the last use the nearest row.
    for (const auto& [level, cards] : {std::pair{0, 2}, {1, 2}, {5, 32}, {6, 32}, {9, 32}})
        EXPECT_EQ(boosters.GetNeededAmountForSkipThisLevel(level), cards);
    // Of 8 cards, 2 + 4 pay for the first two levels, so the card is at level 3 with 2 of the 8 it
    // needs next: 0.25.
    EXPECT_EQ(boosters.GetLevelOfBoosterCard(8), 3);
    EXPECT_EQ(boosters.LevelSliderAmounts(8), 0.25f);
    // The rows add up to 62, which fills the slider. One card more throws, whereas the car table
    // above just holds its last level.
    EXPECT_EQ(boosters.LevelSliderAmounts(62), 1);
    EXPECT_THROW(boosters.GetLevelOfBoosterCard(63), std::out_of_range);
}

TEST(BalanceTables, TrophyLevelsGoOnPastAReplacedTable)
{
    // The three rows end at 100, 250 and 450 trophies, so their widths are 100, 150 and 200. Past
    // 450 each level is 500 wide.
    GameData::SetRegimeTrophyPreset({{{"1", 100, 1, {}}, {"2", 250, 2, {}}, {"3", 450, 3, {}}}, {}});
    // For a trophy count: its level, the trophies gained inside that level, and the level's width.
    const struct {
        int trophies, level, gained, width;
    } cases[] = {{-5, 1, -5, 100},
                 {99, 1, 99, 100},
                 {100, 2, 0, 150},
                 {300, 3, 50, 200},
                 {450, 16, 0, 500},
                 {949, 16, 499, 500},
                 {1000, 17, 50, 500},
                 // A damaged save's count: the figures stop at an int's end and do not wrap.
                 {INT_MAX, 16 + (INT_MAX - 450) / 500, (INT_MAX - 450) % 500, 500}};
    // Past the table the levels count from 16, however few rows it has: 1000 is 550 beyond 450,
    // one full level and 50 more, so level 17 with 50. A negative count stays in level 1 and keeps
    // its sign as the gain.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.trophies);
        EXPECT_EQ(GameData::GetLevelOfRegime(each.trophies), each.level);
        EXPECT_EQ(GameData::GetRegimeTrophyPercentage(each.trophies), each.gained);
        EXPECT_EQ(GameData::GetLevelMaxPercentageOfRegime(each.trophies), each.width);
    }
    // These lookups take a level and count on from the table's own rows: level 4 starts at 450 and
    // level 6 at 450 + 2 * 500 = 1450. The lookup by trophies above calls the first of those
    // levels 16. Sums that would pass INT_MAX stop there.
    for (const auto& [level, start, end, width] : {std::tuple{1, 0, 100, 100},
                                                   {3, 250, 450, 200},
                                                   {4, 450, 950, 500},
                                                   {6, 1450, 1950, 500},
                                                   {INT_MAX, INT_MAX, INT_MAX, 500}}) {
        EXPECT_EQ(GameData::GetSumOfTrophyNeeedOfThisLevel(level), start);
        EXPECT_EQ(GameData::GetSumOfLevelPercentage(level), end);
        EXPECT_EQ(GameData::GetLevelMaxPercentageOfRegimeLevel(level), width);
    }

    EXPECT_TRUE(GameData::GetLegendLevelRegimeTrophyDatas(15).empty());
    // This one uses the numbering that starts at 16: level 17 begins at 450 + 500 = 950, and its
    // five points lie 100 apart up to 1450.
    const RT legend = GameData::GetLegendLevelRegimeTrophyDatas(17).at(0);
    Numbers points{legend.minValue};
    for (const RTPair& point : legend.rTPairs)
        points.push_back(point.gapValue);
    EXPECT_EQ(points, (Numbers{950, 1050, 1150, 1250, 1350, 1450}));

    // Claiming "a" twice stores it once.
    for (const char* id : {"a", "b", "a"})
        RegimeTrophyPreset::SaveNewClaimProgress(id);
    EXPECT_EQ(Preferences::GetString("ProgressClaimed"), "a_b");
}

TEST(BalanceTables, BetsAreRoundedToFiveCoins)
{
    CoinRatePreset rates;
    // The brackets are deliberately out of order, so a lookup that relied on their position in the
    // list would pick the wrong one.
    rates.BetAmounts = {{100, {150}}, {5000, {91}}, {1000, {95, 400}}};
    rates.coinRates = {{1, {2.0f, 1.5f, 1.2f}}, {2, {1.3f, 1.0f}}};
    EXPECT_EQ(rates.GetPoleGainAmount(1, 0)[150], (Numbers{300, 225, 180}));
    // 95 * 1.3 = 123.5 becomes 125, the nearest multiple of five. There is no third rate for key
    // 2, so third place gets 0.
    EXPECT_EQ(rates.GetPoleGainAmount(2, 1000)[95], (Numbers{125, 95, 0}));
    // 9000 falls in the 5000 bracket: 91 * 1.3 = 118.3 becomes 120, and 91 becomes 90.
    EXPECT_EQ(rates.GetPoleGainAmount(2, 9000)[91], (Numbers{120, 90, 0}));
    EXPECT_EQ(rates.GetCoinCross(2, 1), 1.3f);
    // Places count from 1. Place 0, a place without a rate and an unknown key each give 0.
    EXPECT_EQ(rates.GetCoinCross(2, 0) + rates.GetCoinCross(2, 3) + rates.GetCoinCross(7, 1), 0);
    // 150 * 2.0 = 300: the bet used is the highest first bet, although 9000 lies in the bracket
    // whose bet is 91.
    EXPECT_EQ(rates.GetGainAmounts(1, 0, 9000), 300);
    EXPECT_EQ(rates.GetGainAmounts(1, 1, 9000), 0);
    EXPECT_EQ(rates.GetLootCoinAmount(9000), 150) << "the highest first bet, not the highest bracket";
}

TEST(BalanceTables, OpponentRowsComeFromDifferentTables)
{
    // Three rows for level 4. They share the same ending, so three different names mean three
    // different tables.
    const auto drawn = GameData::GetRandomOpponentProfiles(4, 3, {});
    std::set<std::string> names;
    for (const OP& row : drawn) {
        EXPECT_EQ(row.playerLevel, 4);
        EXPECT_TRUE(row.opponentProfileName.ends_with(".profil tablosu4.satır"));
        names.insert(row.opponentProfileName);
    }
    EXPECT_EQ(names.size(), 3u);
    EXPECT_GT(GameData::GetRandomBasicOpponentProfiles(4, 1, {}).size(), 1u);
}

TEST(BalanceTables, MissingBoostersAreReportedOnce)
{
    // Replaces each ability file with text that is not JSON, before the abilities are first asked
    // for.
    for (const std::string& path : Resources::List("Balance/Abilities", ".json"))
        WriteResource(path + ".json", "broken");
    LogCapture log;
    EXPECT_THROW(GameData::AllAbilities(), std::runtime_error);
    // The failure is thrown on the first request; later ones get an empty list.
    EXPECT_TRUE(GameData::AllAbilities().empty());
}

TEST(BalanceTables, PicturesFollowSkinAndPaint)
{
    const auto preset = GameData::FindCar("s_14");
    const auto paintOf = [&](int index) { return preset->carColors[index].colorPreset->carSpriteColor; };
    PlayerCarData car = PlayerProfile::GetPlayerCarData("s_14").value();
    // An index past the end, a negative one and text that is no number all fall back to the first
    // paint.
    for (const auto& [colorId, index] : {std::pair{"2", 2}, {"99", 0}, {"-1", 0}, {"damaged", 0}}) {
        car.currentColorId = colorId;
        const auto picture = GameData::GetSpriteColor(preset, car);
        EXPECT_EQ(picture->GetColor("_CarColor"), paintOf(index));
        EXPECT_EQ(picture->GetColor("_MainColor"), paintOf(index));
        // A shader that does not exist draws nothing at all.
        EXPECT_EQ(picture->shader, preset->spriteMaterial->shader);
        EXPECT_TRUE(Resources::Locate("Shaders/" + picture->shader + ".frag"));
    }
    EXPECT_FALSE(preset->spriteMaterial->Has("_CarColor")) << "the shared material is left alone";
    car.currentSkinId = "flames";
    // A skin without a paintable picture gives null for an ordinary car. For a boss car the same
    // skin does give a material, but one without paint.
    EXPECT_FALSE(GameData::GetSpriteColor(preset, car));
    car.isPlayerBossCar = true;
    EXPECT_FALSE(GameData::GetSpriteColor(preset, car)->Has("_CarColor"));
    // An unknown skin id shows the car's first skin.
    EXPECT_EQ(GameData::GetCarSprite("s_14", "withdrawn"), preset->carSkins[0].skinSprite);

    // Upper case in the country code does not matter, and a name that matches no flag gives the
    // "us" one.
    EXPECT_EQ(GameData::GetFlagSprite("JP")->AssetName(), "jp");
    EXPECT_EQ(GameData::GetNewFlag("../x")->AssetName(), "us");
    EXPECT_EQ(GameData::GetDisplayName("0123456789"), "0123456789");
    // A name of ten characters is shown whole; a longer one loses its first ten, here leaving the
    // last two.
    EXPECT_EQ(GameData::GetDisplayName("0123456789İz"), "İz");
    // Six letters take twelve bytes in UTF-8, so this fails if the length is counted in bytes.
    EXPECT_EQ(GameData::GetDisplayName("ğğğğğğ"), "ğğğğğğ");
}
