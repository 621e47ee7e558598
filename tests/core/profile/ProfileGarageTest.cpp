/*
 * Checks how cars and boosters are kept in the profile, both as one key for each field and as one
 * packed table for all of them. The fixture installs the small balance before each test, so the
 * cars are "a" and "boss" and the added booster is "zap". A test typically reads an item, changes
 * its copy or the raw keys, and reads it again to see what was stored, repaired or refused. The
 * packed table is unpacked into the same keys that a normal read uses, which is how a download
 * becomes a profile.
 */
#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "online/cloud/CloudZip.h"

#include <climits>

using namespace testing;
using P = PlayerProfile;

namespace {

// The head of a packed car table: eleven column names, "&", their eleven types, "#", then the
// rows. "+" parts the cells, and "-" parts the ids inside one cell.
constexpr char CarColumns[] =
    "(carId+Level+carCollected+levelconfigMultiplier+RacedCount+CarWon+currentCarSkin+carSkin+carColors+carColorID+"
    "colorPicker)&(System.String+System.Int32+System.Int32+System.Single+System.Int32+System.Int32+System.String+"
    "System.String+System.String+System.String+System.String)#";

struct ProfileGarageTest : Test {
    ProfileGarageTest() { UseSmallBalance(); }

    // Reads the profile anew on each call and returns a copy, so changes to it count only once
    // saved. An id that is not in the tables throws here.
    static PlayerCarData Car(const char* id = "a") { return P::GetPlayerCarData(id).value(); }
    static PlayerBoosterData Zap() { return P::GetPlayerAbilityData("zap").value(); }
};

} // namespace

TEST_F(ProfileGarageTest, FirstReadCreatesEveryCar)
{
    LogIn();
    // Reading "a" also creates "boss", as the table below shows.
    EXPECT_EQ(Car(), P::GetDefaultPlayerCarData("a"));
    // The open colours are 0 and 2; colour 1, whose entry sets defaultUnlockState, is not among
    // them.
    const std::string table =
        CarColumns + std::string("(a+1+0+1+0+0+plain+plain+0-2+0+-1),(boss+1+0+1+0+0+plain+plain+0-2+0+-1)");
    EXPECT_THAT(LocalValues(), IsSupersetOf(StoredValues{{"*C", table},
                                                         {"NewCarList", "+a+boss"},
                                                         {"bosscarId", "boss"},
                                                         {"aLevel", 1},
                                                         {"alevelconfigMultiplier", 1.0f}}));
    // The cloud gets the packed table alone, not the separate keys.
    EXPECT_THAT(CloudRecords(), ElementsAre(Pair("*C", table)));
    EXPECT_EQ(Car("boss").CarRarity, CarRarity::Epic);
}

TEST_F(ProfileGarageTest, BulkTableCarriesPaintThroughADownload)
{
    PlayerCarData car = Car();
    car.carLevel = 2;
    // One growth step takes the multiplier from 1 to 1.1, the value seen in the row below.
    car.GrowMultiplier();
    car.carCollectedAmount = 5;
    car.raceCount = 7;
    car.carWon = 3;
    car.openedSkinIds = {"plain", "flame"};
    car.currentSkinId = "flame";
    car.openedColorIds = {"0", "1"};
    car.currentColorId = "1";
    car.colorPicker = "FF8800";
    P::SavePlayerCarData(car, false);

    const std::string table = P::GetSaveStringOfCars({Car()});
    EXPECT_EQ(table, CarColumns + std::string("(a+2+5+1.1+7+3+flame+plain-flame+0-1+1+FF8800)"));
    // The local keys must go first, or the car would read back correctly without the table.
    P::ResetPlayerProfile();
    Store(CloudZip::GetZippedBoostersOrCarsCard(table).value());
    EXPECT_EQ(Car(), car);
    EXPECT_TRUE(car.IsColorPicker());
    // The table has no row for this car, so it is created with the default picker value of -1.
    EXPECT_FALSE(Car("boss").IsColorPicker());
    // Level 1 used up 2 of the 5 cards, leaving 3 towards the 4 that level 2 asks for.
    EXPECT_EQ(car.CollectedAmountAtThisLevel(), 3);
    EXPECT_EQ(car.NeededCurrentLevelPassAmountOfCard(), 4);
}

TEST_F(ProfileGarageTest, ALargeMultiplierStillPacksIntoARowThatReadsBack)
{
    // A damaged save's multiplier: written with its exponent's "+", it split the row and lost the whole table.
    PlayerCarData car = Car();
    // Just under the largest float, about 3.4e38, so it is still a finite number.
    car.levelConfigMultiplier = 3e38f;
    P::SavePlayerCarData(car, false);
    const auto entries = CloudZip::GetZippedBoostersOrCarsCard(P::GetSaveStringOfCars({Car()}));
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->at("alevelconfigMultiplier"), Preferences::Value(3e38f));
}

TEST_F(ProfileGarageTest, CarIsNewUntilASaveFindsItWithCards)
{
    PlayerCarData car = Car();
    car.carCollectedAmount = 1;
    // The first save finds 0 cards stored and marks the car as new again. The second finds the 1
    // card left by the first, so the removed mark stays off.
    for (const bool newAfterSave : {true, false}) {
        P::RemoveNewCar("a");
        P::SavePlayerCarData(car, false);
        EXPECT_EQ(car.IsNewCar(), newAfterSave);
    }
}

TEST_F(ProfileGarageTest, DamagedCarFieldsReadAsDefaults)
{
    const PlayerCarData fresh = Car();
    const StoredValues intact = LocalValues();
    // Besides wrong types, these cover ids that no table knows, a current skin that is not open,
    // and numbers out of range. One unknown id spoils its whole list: "0-1-9" must read as the
    // default colours, not as 0 and 1.
    const StoredValues damages[] = {{{"acarSkin", "gone-lost"}, {"acurrentCarSkin", "gone"}},
                                    {{"acarSkin", "plain-gone"}, {"acurrentCarSkin", "flame"}},
                                    {{"acarSkin", 4}, {"acurrentCarSkin", 1.5f}, {"acolorPicker", 9}},
                                    {{"acarColors", "0-1-9"}, {"acarColorID", "9"}},
                                    {{"acarColors", ""}, {"acarColorID", 2}},
                                    {{"aLevel", INT_MIN}, {"acarCollected", -4}, {"aRacedCount", "many"}},
                                    {{"aLevel", "high"}, {"acarId", 12}},
                                    {{"alevelconfigMultiplier", 0.0f}},
                                    {{"alevelconfigMultiplier", -1.1f}},
                                    {{"alevelconfigMultiplier", "fast"}}};
    for (const StoredValues& damage : damages) {
        // Undoes the damage of the round before, so that each case is judged alone.
        Store(intact);
        Store(damage);
        EXPECT_EQ(Car(), fresh) << damage.begin()->first;
    }
    // Too high a level is held at the maximum, while one that is too low falls back to the default
    // above.
    Store({{"aLevel", INT_MAX}});
    EXPECT_EQ(Car().carLevel, GameData::MaximumCarLevel());
}

TEST_F(ProfileGarageTest, CarFromATableWithoutAMultiplierGrowsFromTheRostersValue)
{
    // Seven columns, with neither the multiplier nor any paint.
    const std::string olderTable = "(carId+Level+carCollected+RacedCount+CarWon+currentCarSkin+carSkin)&(System.String+"
                                   "System.Int32+System.Int32+System.Int32+System.Int32+System.String+System.String)#"
                                   "(a+3+5+0+0+plain+plain)";
    Store(CloudZip::GetZippedBoostersOrCarsCard(olderTable).value());
    PlayerCarData car = Car();
    ASSERT_EQ(car.carLevel, 3);
    EXPECT_FLOAT_EQ(car.levelConfigMultiplier, 1);
    car.GrowMultiplier();
    // One step from 1, although the car is at level 3: the growth of earlier levels is not made
    // up.
    EXPECT_FLOAT_EQ(car.levelConfigMultiplier, 1.1f);
}

TEST_F(ProfileGarageTest, UnknownIdsGiveAndStoreNothing)
{
    LogCapture log;
    EXPECT_FALSE(P::GetPlayerCarData("ghost"));
    EXPECT_FALSE(P::GetPlayerAbilityData("phantom"));
    P::SavePlayerCarData(PlayerCarData{"ghost"}, true);
    P::SavePlayerAbilityData(PlayerBoosterData{"phantom"}, true);
    // Reading a known car writes records, so an empty store shows that an unknown id is turned
    // away before that.
    EXPECT_THAT(LocalValues(), IsEmpty());
    EXPECT_TRUE(log.Contains("ghost") && log.Contains("phantom"));
}

TEST_F(ProfileGarageTest, TrophiesUnlockCarsAndRaiseAnUnwonBossCar)
{
    PlayerCarData boss = Car("boss");
    EXPECT_EQ(boss.CarLevelView(), 2);
    EXPECT_FALSE(Car().isUnlockable());

    // Both records are set together, so this does not tell which of them unlocks the car.
    Store({{"streetRegime_1_regime_trophy", 250}, {"streetRegime_1_reace_level", 2}});
    // The same copy shows a new level without being read again, so the view follows the stored
    // trophies.
    EXPECT_EQ(boss.CarLevelView(), 3);
    EXPECT_TRUE(Car().isUnlockable());
    Store({{"streetRegime_1_regime_trophy", 9000}});
    EXPECT_TRUE(boss.isMaximumLevelReached());
    // With a card collected the trophies no longer raise the car, and its view drops back to 2
    // even at 9000.
    boss.carCollectedAmount = 1;
    EXPECT_EQ(boss.CarLevelView(), 2);
}

TEST_F(ProfileGarageTest, BoosterEffectsGrowWithTheLevel)
{
    const PlayerBoosterData base = Zap();
    // A base of 0 would make the scaled comparison below hold whatever the factor was.
    ASSERT_GT(base.abilityEffectDistance, 0);
    PlayerBoosterData zap = base;
    zap.boosterLevel = 3;
    zap.abilityCollected = 8;
    zap.usedCount = 20;
    P::SavePlayerAbilityData(zap, true);

    // Unlike a car's row, this one has the collected cards before the level. Effects have no
    // column.
    EXPECT_THAT(Preferences::GetString("*B"),
                AllOf(StartsWith("(boosterId+abilityCollected+abilityLevel+usedCountOfBooster+remainingAmount)&("
                                 "System.String+System.Int32+System.Int32+System.Int32+System.Int32)#("),
                      HasSubstr("(zap+8+3+20+3)")));
    // The copy was saved with its base effects, so the larger ones come from the level at reading:
    // level 3 is two steps of a tenth, a factor of 1.2. The renew time does not grow.
    zap = Zap();
    EXPECT_THAT((std::vector{zap.abilityEffectDistance, zap.abilityEffectPower, zap.abilityEffectTime,
                             zap.abilityEffectTimeAtOpponent, zap.abilityRenewTime}),
                Pointwise(FloatEq(), std::vector{base.abilityEffectDistance * 1.2f, base.abilityEffectPower * 1.2f,
                                                 base.abilityEffectTime * 1.2f, base.abilityEffectTimeAtOpponent * 1.2f,
                                                 base.abilityRenewTime}));

    Store({{"zapabilityLevel", INT_MAX}, {"zapabilityCollected", -1}, {"zapremainingAmount", "none"}});
    EXPECT_TRUE(Zap().IsMaximumLevelReached());
    EXPECT_EQ(Zap().abilityCollected, 0);
    EXPECT_EQ(Zap().remainingAmount, 3);
    // A level below 1 and one that is not a number both read as the first level.
    for (const Preferences::Value& level : {Preferences::Value(0), Preferences::Value("high")}) {
        Store({{"zapabilityLevel", level}});
        EXPECT_EQ(Zap().boosterLevel, 1);
    }
}
