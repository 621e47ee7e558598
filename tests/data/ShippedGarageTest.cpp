/*
 * Checks the garage data that ships with the game: cars, upgrade rows, boosters, perks and
 * settings. The tests read it through GameData, the asset loaders and B, and hold it against rules
 * that the rest of the game counts on, such as fixed ids, fixed orders and value ranges. Small
 * helpers look up a car, check its skins and colours, and collect the speeds of possible rivals.
 * EXPECT lines let a test go on, so one run can list several bad rows, while ASSERT lines stand
 * where later lines index or dereference the checked value. The tests hand no results to one
 * another.
 */
#include "data/ShippedChecks.h"

#include "abilities/boosters/Booster.h"
#include "data/B.h"
#include "data/GameData.h"
#include "data/Rows.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "data/content/PerkScriptableObject.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "engine/base/Lists.h"
#include "engine/base/Text.h"
#include "engine/physics/WheelCollider.h"
#include "garage/LockedCarVisualManager.h"
#include "vehicles/physics/CarController.h"

#include <fmt/format.h>

namespace {

// Never returns null, so callers may dereference the result at once. It throws because the ASSERT
// macros work only in functions that return void; the test framework reports the exception as a
// failure of the running test.
std::shared_ptr<CarPreset> Car(const std::string& id)
{
    const auto car = GameData::FindCar(id);
    if (!car)
        throw std::runtime_error("no car " + id);
    return car;
}

bool IsOrdinary(const CarPreset& car)
{
    return !car.bossCar && !car.isPlayerBossCar;
}

void CheckLooks(const CarPreset& car)
{
    // Guards the reads of carSkins[0] below. A failed ASSERT leaves only this helper, so the
    // calling test still checks the rest of the same car, but its colours and prefabs are skipped.
    ASSERT_GE(car.carSkins.size(), 3u);
    EXPECT_EQ(car.carSkins[0].skinId, "default");
    EXPECT_EQ(car.carSkins[0].skinName, "Current");
    EXPECT_TRUE(car.carSkins[0].isColorable);
    // Skin ids may not hold a hyphen either, which IdSeparators allows in car ids.
    UniqueNames skinIds("-+,()?&#");
    for (const CarSkin& skin : car.carSkins) {
        skinIds.Add(skin.skinId);
        EXPECT_TRUE(skin.skinSprite && skin.skin) << skin.skinId;
        // Compares two truths: the default skin must cost nothing and each other skin must have a
        // price. A default skin at 50 diamonds gives true against false and fails.
        EXPECT_EQ(skin.DiamondAmount > 0, skin.skinId != "default");
        ExpectText("StreetCarBalances", skin.skinName);
    }

    ASSERT_GE(car.carColors.size(), 4u);
    EXPECT_FALSE(car.carColors[0].defaultUnlockState);
    for (size_t i = 0; i < car.carColors.size(); ++i) {
        // A colour's id is its position in decimal, so the fourth entry must be "3". Removing a
        // colour from the middle breaks the ids of all that follow it.
        EXPECT_EQ(car.carColors[i].carColorId, std::to_string(i));
        ASSERT_TRUE(car.carColors[i].colorPreset);
        ExpectText("StreetCarBalances", car.carColors[i].colorPreset->colorName);
    }
    EXPECT_TRUE(car.carPrefab && car.m_CarPrefab && car.m_CarPrefabForSelectMenu);
    EXPECT_TRUE(car.spriteMaterial && car.carTypeSprite);
}

/// The shown speeds that opponents of these types can have.
std::set<int> RivalSpeeds(const std::vector<CarType>& types)
{
    // Levels run up to the overall maximum, not to the cap of the car's rarity. One type in common
    // is enough, and cars with bossCar set count too. The set drops equal speeds and keeps the
    // rest sorted, as AnyFromTo needs.
    std::set<int> speeds;
    for (const auto& car : GameData::AllAvailableCars())
        if (!car->isPlayerBossCar && std::ranges::find_first_of(car->carTypes, types) != car->carTypes.end())
            for (int level = 1; level <= GameData::MaximumCarLevel(); ++level)
                speeds.insert(GameData::GetSpeed(car->m_CarId, level));
    return speeds;
}

bool AnyFromTo(const std::set<int>& speeds, int lowest, int highest)
{
    // Both ends belong to the range. With speeds 100 and 150, the range 110 to 140 makes both
    // calls point at 150, so nothing lies between; 110 to 150 moves the second one past 150 and
    // gives true. lowest must not exceed highest.
    return speeds.lower_bound(lowest) != speeds.upper_bound(highest);
}

} // namespace

TEST(ShippedGarage, EveryCarIsComplete)
{
    const auto perks = GameData::GetAllPerks();
    UniqueNames ids(IdSeparators);
    UniqueNames names;
    EXPECT_GE(GameData::AllAvailableCars().size(), 24u);
    // A car file that doesn't end up in the list makes the two counts differ.
    EXPECT_EQ(GameData::AllAvailableCars().size(), Resources::List("Balance/Cars", ".json").size());
    for (const auto& car : GameData::AllAvailableCars()) {
        // Adds the car's id to the failures below, also to those reported inside CheckLooks.
        SCOPED_TRACE(car->m_CarId);
        ids.Add(car->m_CarId);
        names.Add(car->m_carName);
        ExpectText("StreetCarBalances", car->AssetName());
        CheckLooks(*car);
        EXPECT_FALSE(car->carTypes.empty());
        EXPECT_GT(car->coinAmountForBuy, 0);
        EXPECT_TRUE(car->collectableLevel >= 1 && car->collectableLevel <= GameData::MaxRegimeLevel);
        EXPECT_GT(car->defaualtHandligValue, 0);
        EXPECT_LT(car->HandlingAtMinLevel, car->HandlingAtMaxLevel);
        EXPECT_LE(car->HandlingAtMaxLevel, CarPreset::UIMaxHandlingValueOverall);
        // The next test takes front() of the perk ids, which needs at least one entry.
        EXPECT_FALSE(car->defaultPerkIds.empty() || car->m_AvailibleColors.empty());
        for (const std::string& id : car->defaultPerkIds)
            EXPECT_TRUE(Rows::FindShared(perks, id, &PerkScriptableObject::perkId)) << id;
        // Must agree both ways: a player boss car without the component fails, and so does another
        // car that carries one.
        EXPECT_EQ(bool(car->m_CarPrefab->GetComponentInChildren<LockedCarVisualManager>()), car->isPlayerBossCar);
        EXPECT_EQ(!car->bossBelongToCity.empty(), car->isPlayerBossCar);
    }
}

TEST(ShippedGarage, HasTheCarsThatTheCodeNames)
{
    // Car throws on an id that doesn't exist, which ends the test before the remaining ids are
    // tried.
    for (const char* id : {"s_20", "s_4", "s_1", "s_5", "s_9", "s_12", "s_30", "s_72", "s_14", "s_70", "s_23"})
        EXPECT_TRUE(IsOrdinary(*Car(id))) << id;
    EXPECT_GE(Car("s_14")->carSkins.size(), 4u);
    EXPECT_EQ(Car("s_1")->collectableLevel, 1);

    const auto& cars = GameData::AllAvailableCars();
    EXPECT_EQ(cars.front()->m_CarId, "s_20") << "the first car is given away when a save has none";
    // The cars are found by their shown names, so renaming one fails here. Just the first perk is
    // fixed; others may follow it.
    for (const auto& [name, perk] : std::map<std::string, std::string>{
             {"Ace-R", "p41"}, {"MRX", "p12"}, {"Tank", "p29"}, {"Thoma Turbo", "p34"}}) {
        const auto hero = Rows::FindShared(cars, name, &CarPreset::m_carName);
        ASSERT_TRUE(hero) << name;
        EXPECT_EQ(hero->defaultPerkIds.front(), perk);
    }

    // Trophy levels 3 and 7 grant the first car of these types.
    for (const auto& [type, level] : {std::pair{CarType::Offroad, 3}, {CarType::Drift, 7}}) {
        // The search value is true and the projection tells whether a car has the type, so the
        // order of the car list decides which car is found.
        const auto first =
            Rows::FindShared(cars, true, [&](const auto& car) { return Lists::Contains(car->carTypes, type); });
        ASSERT_TRUE(first);
        EXPECT_TRUE(IsOrdinary(*first) && first->collectableLevel <= level) << first->m_CarId;
    }
    // Cars with a boss flag don't count, so a rarity made up of them alone would fail.
    for (CarRarity rarity : GameData::GetAllCarRarities())
        EXPECT_TRUE(std::ranges::any_of(cars, [&](auto& car) { return car->carRarity == rarity && IsOrdinary(*car); }));
}

TEST(ShippedGarage, EveryCarFitsTheBarsAtEveryLevel)
{
    for (const auto& car : GameData::AllAvailableCars()) {
        SCOPED_TRACE(car->m_CarId);
        const auto wheel = car->m_CarPrefab->GetComponentInChildren<WheelCollider>();
        ASSERT_TRUE(wheel);
        // Takes the highest level of all, whatever the car's rarity allows, and 20 more torque, so
        // the limits below hold with some room to spare.
        const float topTorque = float(GameData::GetLevelTorque(car->GetPower(), GameData::MaximumCarLevel()) + 20);
        const float acceleration = GameData::GetCarAcceleration(topTorque, wheel->radius);
        EXPECT_GE(car->GetPower(), 300);
        EXPECT_LE(GameData::GetCarSpeed(topTorque), 500);
        EXPECT_TRUE(acceleration > 0 && acceleration <= 700) << acceleration;
        EXPECT_GT(car->GetMass(), 500);
        // The way back from prefab to id must end at the same car, so two cars can't share one
        // prefab.
        EXPECT_EQ(GameData::GetCarID(*car->m_CarPrefab.Original()), car->m_CarId);
    }
}

TEST(ShippedGarage, EveryCarAtEveryLevelFindsRivalsInEveryLeague)
{
    const Leagues::List& leagues = GameData::GetLeagues()->LeagueDatas;
    for (const auto& league : leagues) {
        // Depends on the league alone, so it is built once here and not again for each car and
        // level.
        const std::set<int> rivals = RivalSpeeds(league->leagueCarTypes);
        // Only the first normal league must also pass the second, narrower check on slower rivals.
        const bool servesStages = league == GameData::GetLeagues()->NormalLeagues().front();
        for (const auto& car : GameData::AllAvailableCars()) {
            // The player's car stops at the cap of its rarity, while the rivals' speeds cover
            // levels up to the overall maximum.
            for (int level = 1; level <= GameData::GetMaximumUpgradableLevelOfCar(car->carRarity); ++level) {
                const int speed = GameData::GetSpeed(car->m_CarId, level);
                // At speed 200 some rival must have a speed from 161 to 209; in the league that
                // serves the stages also one from 195 to 229.
                EXPECT_TRUE(AnyFromTo(rivals, speed - 39, speed + 9)) << car->m_CarId << " in " << league->LeagueName;
                EXPECT_TRUE(!servesStages || AnyFromTo(rivals, speed - 5, speed + 29)) << car->m_CarId;
            }
        }
    }
}

TEST(ShippedGarage, EveryUpgradeHasCardsAndAPrice)
{
    for (CarRarity rarity : GameData::GetAllCarRarities()) {
        const int top = GameData::GetMaximumUpgradableLevelOfCar(rarity);
        EXPECT_TRUE(top >= GameData::ZorvathCarMaximumLevel() && top <= GameData::MaximumCarLevel());
        for (int level = 1; level <= top; ++level) {
            const int cards = GameData::CarCardCollectableLevelAtThisLevel(level, rarity);
            EXPECT_GT(cards, 0);
            // The needed cards are running totals: with 10 up to level 1 and 30 up to level 2,
            // level 2 itself takes 20. Level 1 subtracts the total for level 0, so that lookup
            // must work too. Since cards is above zero, the totals rise strictly.
            EXPECT_EQ(cards, GameData::NeedToCollectThisLevelForCar(level, rarity) -
                                 GameData::NeedToCollectThisLevelForCar(level - 1, rarity))
                << "rows must ascend from level 1";
        }
    }
    // Coin prices depend on the level alone, so they are checked once, outside the loop over
    // rarities.
    for (int level = 1; level <= GameData::MaximumCarLevel(); ++level)
        EXPECT_GT(GameData::GetCarUpgradCoin(level), 0);
    for (int level = 1; level <= GameData::MaximumLevelOfBoosterCard; ++level) {
        EXPECT_GT(GameData::GetBoosterUpgradeCoin(level), 0);
        EXPECT_GT(GameData::GetNeededCollectionAmountForThisLevelOfBooster(level), 0);
    }
    for (int level = 1; level <= GameData::MaxRegimeLevel; ++level)
        EXPECT_FALSE(GameData::GetCarDropRates(level).empty());
}

TEST(ShippedGarage, BoostersComeInTheirOrderWithSoundNumbers)
{
    const std::vector<std::string> expected{"turbo_1",   "slick_1",     "sleep_1",     "shockwave_1", "missile_01",
                                            "shield_01", "shockmine_1", "sabotage_01", "beam_01"};
    // The boosters at indexes 0 to 2 are not counted, have no default amount and are collectable
    // below level 2. From index 3 on all three conditions turn round.
    constexpr size_t StarterCount = 3;
    constexpr float GrowthAtTopLevel = 1.5f;
    // The cast cuts off the fraction, so 9.9 has one digit.
    const auto digits = [](float value) { return std::to_string(int(value)).size(); };

    // The loop indexes AllAbilities() up to the expected size, so a shorter list must stop the
    // test here.
    ASSERT_EQ(GameData::AllAbilities().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const BoosterPreset& booster = *GameData::AllAbilities()[i];
        SCOPED_TRACE(booster.AbilityId);
        EXPECT_EQ(booster.AbilityId, expected[i]);
        EXPECT_EQ(booster.countedBooster, i >= StarterCount);
        EXPECT_EQ(booster.defaultAmount > 0, booster.countedBooster);
        EXPECT_EQ(booster.collectableLevel < 2, i < StarterCount);
        EXPECT_TRUE(booster.abilitySprite && !booster.aboutAbility.empty() && !booster.values.empty());
        ExpectText("Abilities", booster.AbilityName);
        ExpectText("Abilities", booster.AbilityName + (booster.AbilityName == "Shockwave" ? "_Titles" : "_Title"));

        const float longest = std::max(booster.DefaultDurationAtPlayer(), booster.DefaultDurationAtOpponent());
        // The cooldown must outlast the longer effect even after growth: durations of 4 and 6
        // seconds ask for more than 9. Boosters without a duration still need more than 1.
        EXPECT_GT(booster.DefaultCoolDownTime(), std::max(1.0f, longest * GrowthAtTopLevel));
        // The garage shows only a power's leading digits.
        const float power = booster.DefaultAbilityEffectPower();
        // A power may not gain a digit by growing: 6 becomes 9 and passes, 8 becomes 12 and fails.
        EXPECT_EQ(digits(power), digits(power * GrowthAtTopLevel));
    }
    EXPECT_GT(GameData::FindBooster("turbo_1")->DefaultAbilityEffectPower(), 1);
}

TEST(ShippedGarage, BoosterTextsTellWhatTheTemplatesDo)
{
    // Numbers are written without rounding or padding, so 2.5 becomes "2.5 s", and the texts in
    // the presets must be spelled just like that.
    const auto shown = [](float value, const char* unit) { return fmt::format("{}{}", value, unit); };
    for (const auto& preset : GameData::AllAbilities()) {
        SCOPED_TRACE(preset->AbilityId);
        const Booster& booster = *preset->Ability.Original();
        EXPECT_EQ(TextTables::Find("Abilities", preset->AbilityName), preset->aboutAbility);
        // An aimed booster's range is its lock-on distance, which no template holds.
        const bool aimed = preset->boosterType == BoosterType::DirectOpponent;
        const float lasts =
            preset->boosterType == BoosterType::DirectSelf ? booster.durationAtPlayer : booster.durationAtOpponent;
        // Several labels read the same field, because a duration or distance means something else
        // for each kind of booster. The map is filled for each booster, but only the labels that
        // its preset shows are compared.
        const std::map<std::string, std::string> truth{{"Cooldown", shown(booster.coolDownTime, " s")},
                                                       {"Lasts", shown(lasts, " s")},
                                                       {"Oil stays", shown(booster.durationAtPlayer, " s")},
                                                       {"Skid", shown(booster.durationAtOpponent, " s")},
                                                       {"Range", shown(booster.abilityEffectDistance, " m")},
                                                       {"Blast", shown(booster.abilityEffectDistance, " m")},
                                                       {"Damage", shown(booster.healtDamage, "")},
                                                       {"Power", "x" + shown(booster.abilityEffectPower, "")}};
        for (const auto& [label, value] : preset->values) {
            if (!aimed || label != "Range") {
                // at() throws on a label that the map lacks, so a new label needs its entry above.
                EXPECT_EQ(value, truth.at(label)) << label;
            }
        }
    }
}

TEST(ShippedGarage, EveryPerkIsComplete)
{
    UniqueNames ids;
    const auto perks = GameData::GetAllPerks();
    EXPECT_EQ(perks.size(), 12u);
    for (const auto& perk : perks) {
        ids.Add(perk->perkId);
        EXPECT_EQ(TextTables::Find("Perks", perk->perkId), perk->perkDescription);
        EXPECT_TRUE(perk->perkSprite && perk->perkGameObject) << perk->perkId;
        // A misspelt booster id would load, and the perk would silently do nothing. Only such ids hold an underscore.
        const std::string markup = Resources::Read("Perks/" + perk->AssetName() + ".xml").value();
        // Quotes and commas turn into spaces so that each id stands alone: ="turbo_1,beam_01"
        // yields the words turbo_1 and beam_01.
        for (const std::string& word : Text::Words(Text::Replace(Text::Replace(markup, "\"", " "), ",", " ")))
            EXPECT_TRUE(word.find('_') == word.npos || GameData::FindBooster(word)) << word;
    }
}

TEST(ShippedGarage, SettingsAreComplete)
{
    const int carLayer = Layers::Find("Car").value();
    EXPECT_TRUE(B::SoundSettings().GetAudioClipCollision(carLayer));
    EXPECT_FALSE(B::SoundSettings().GetAudioClipCollision(Layers::UI));
    EXPECT_EQ(B::SoundSettings().m_Layers.size(), B::SoundSettings().m_AudioClips.size());
    EXPECT_TRUE(B::SoundSettings().AsphaltSlip() && B::SoundSettings().GroundSlip());
    // Otherwise driving on the road itself would count as being on braking ground.
    EXPECT_FALSE(B::LayerSettings().BrakingGroundMask().Has(Layers::Find("Road").value()));

    // The id stored in the default settings must lead back to those same settings.
    const auto street = B::GameSettings().DefaultRegimeSettings();
    EXPECT_EQ(street, GameData::GetCarRegime(street->defaultCarRegimeSelectID));
    EXPECT_EQ(street->regimeName, "StreetRegime");
    EXPECT_GT(street->GetAiConfig().MinSpeed, 20) << "slower cars count as stuck";
    EXPECT_EQ(B::GameSettings().Tracks().size(), GameData::AllTracks().size());
    EXPECT_GT(GameData::GetDriftAiConfig().MaxSpeed, 0);

    const auto names = Text::Words(Resources::Read("Balance/BotNames.txt").value());
    // Names are split into words, so a name with a space in it would count twice and change the
    // total.
    EXPECT_EQ(names.size(), 707u);
    for (const std::string& name : names)
        EXPECT_TRUE(name.size() >= 3 && name.size() <= 14) << name;
}
