/*
 * Checks the stages, cities, bosses and guide speeches that ship with the game, reading them
 * through GameData and the asset folders. CheckPlayable holds the rules that onboarding, normal
 * and boss stages share, and CheckSpeech does the same for each list of spoken lines. The position
 * in CityIds ties things together: the city enum, the list of cities and the expected bosses all
 * have to follow that one order. The tests set up no state of their own, so a failure here points
 * at the data or at the code that loads it.
 */
#include "data/ShippedChecks.h"

#include "data/GameData.h"
#include "data/Rows.h"
#include "data/cars/CarPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/content/Speeches.h"
#include "data/content/Tips.h"
#include "data/content/VersionScriptaleObject.h"
#include "data/stages/CityScriptableObject.h"
#include "data/stages/MissionInfo.h"
#include "engine/base/Lists.h"
#include "engine/device/Device.h"
#include "engine/render/Sprite.h"

namespace {

/// In the order of CityEnumValue.
const std::vector<std::string> CityIds{"osoka1", "tokyo1", "losAngelas1"};

// Uses EXPECT throughout, so one call reports each broken rule of a stage instead of stopping at
// the first.
void CheckPlayable(const MissionInfo& stage)
{
    // Each flag or comparison adds 0 or 1, so the sum counts the goals. A stage with 5 near misses
    // and pole position 1 gives 2 and fails, and a stage without a goal gives 0 and fails too.
    // haveTime is left out because it changes a place goal into holding that place and is not a
    // goal of its own.
    const int goals = stage.isOnboardingFirst + stage.isOnboardingSecond + (stage.targetNearMissCount > 0) +
                      (stage.targetOverTakeCount > 0) + (stage.targetPolePosition > 0);
    EXPECT_EQ(goals, 1);
    EXPECT_GT(stage.stageTime, 8);
    EXPECT_TRUE(stage.opponentBoosterHardness >= 0 && stage.opponentBoosterHardness <= 3);
    EXPECT_TRUE(stage.slolomDistance >= 20 && stage.slolomDistance <= 100);
    EXPECT_TRUE(stage.modifierAtMaxDistanceAhead > 0 && stage.modifierAtMaxDistanceAhead < 1);
    EXPECT_GE(stage.modifierAtMaxDistanceBehind, 1);
    // The cast turns a negative enum value into a huge number, so this one comparison rejects
    // values below and above the range.
    EXPECT_LT(size_t(stage.cityEnumValue), CityIds.size());
    // Near misses and overtakes are made against traffic, so an empty road would leave the goal
    // out of reach.
    if (stage.targetNearMissCount + stage.targetOverTakeCount > 0) {
        EXPECT_NE(stage.traficState, TraficState::NoTrafic);
    }
    if (stage.targetPolePosition > 0) {
        EXPECT_FALSE(stage.dontUseOpponent);
        // Together with the condition above, this accepts places 1 to 5.
        EXPECT_LT(stage.targetPolePosition, 6);
    }
    if (stage.haveTime) {
        // With a stageTime of 60, the place has to be held for less than 30, which leaves the
        // player over half the stage to reach it.
        EXPECT_TRUE(stage.missionTime > 0 && stage.missionTime < stage.stageTime / 2);
        EXPECT_FALSE(stage.showTimer) << "the hold countdown takes the timer's label";
    }
}

void CheckSpeech(const std::vector<SpechData>& lines, std::string_view table)
{
    // Without this check an empty list would pass, as the loop below would have nothing to test.
    EXPECT_FALSE(lines.empty());
    for (const SpechData& line : lines) {
        ExpectText(table, line.speech);
        EXPECT_TRUE(line.spechSprite && line.timeToWait > 0) << line.speech;
    }
}

} // namespace

TEST(ShippedStages, OnboardingIsTwoStagesAndTheSecondHasBoosters)
{
    const auto& stages = GameData::GetlAllOnboardingMissionInfo();
    // Has to be an ASSERT, because the next lines index both stages.
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_TRUE(stages[0].isOnboardingFirst);
    EXPECT_TRUE(stages[1].isOnboardingSecond && stages[1].useBooster);
    std::ranges::for_each(stages, CheckPlayable);
}

TEST(ShippedStages, EveryTenLevelsMixTheGoalsAndGrowHarder)
{
    const auto& stages = GameData::GetAllNormalMissionInfo();
    // Thirty levels give the loop below three full blocks of ten to compare.
    ASSERT_GE(stages.size(), 30u);
    for (size_t i = 0; i < stages.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        CheckPlayable(stages[i]);
        EXPECT_FALSE(stages[i].isBossRace || stages[i].isOnboardingFirst || stages[i].isOnboardingSecond);
    }

    std::set<CityEnumValue> cities;
    std::set<StageConditionLight> lights;
    int lastDifficulty = 0;
    // Steps through full blocks only: 34 levels would give blocks starting at 0, 10 and 20, and
    // the last four would count only in the per-level checks above.
    for (size_t first = 0; first + 10 <= stages.size(); first += 10) {
        std::set<std::string> goals;
        int difficulty = 0;
        for (size_t i = first; i < first + 10; ++i) {
            const MissionInfo& stage = stages[i];
            // The order matters: haveTime is asked before the fallback because a hold stage also
            // has a targetPolePosition and would otherwise count as "place".
            goals.insert(stage.targetNearMissCount   ? "near miss"
                         : stage.targetOverTakeCount ? "overtake"
                         : stage.haveTime            ? "hold"
                                                     : "place");
            cities.insert(stage.cityEnumValue);
            lights.insert(stage.lightCondition);
            difficulty += int(stage.stageDifficulty);
        }
        EXPECT_EQ(goals.size(), 4u);
        // std::exchange hands back the previous block's sum while storing this one. Sums of 12, 15
        // and 15 would fail at the third block, as each has to be strictly higher than the one
        // before.
        EXPECT_GT(difficulty, std::exchange(lastDifficulty, difficulty));
    }
    EXPECT_EQ(cities.size(), CityIds.size());
    // Random is a request to pick a light, not a light itself, so it must not stand in for one of
    // the four.
    lights.erase(StageConditionLight::Random);
    EXPECT_EQ(lights.size(), 4u);
}

TEST(ShippedStages, EachCityHasItsBossWithCarAndStage)
{
    // Car id and name of each boss, in the order of CityIds, since the loop uses one index for
    // both.
    const std::vector<std::pair<std::string, std::string>> bosses{
        {"b_5", "Yua"}, {"b_8", "Mr Woo"}, {"b_3", "Baby Bill"}};
    const auto& cities = GameData::GetAllCityScriptableObjects();
    ASSERT_EQ(cities.size(), CityIds.size());
    ASSERT_EQ(GameData::GetAllBossMissionInfo().size(), bosses.size());
    for (size_t i = 0; i < cities.size(); ++i) {
        const CityScriptableObject& city = *cities[i];
        const auto& [carId, bossName] = bosses[i];
        SCOPED_TRACE(city.cityName);
        EXPECT_EQ(city.cityId, CityIds[i]);
        EXPECT_TRUE(city.cityIcon && city.cityHeaderSprite && city.cityBossSprite && !city.unlockInfo.empty());
        const auto info = GameData::GetCityInfo(city.cityId);
        ASSERT_TRUE(info);
        EXPECT_TRUE(info->cityHeaderIcon && !info->seriazablePairs.empty() && info->seriazablePairs.size() <= 4);

        // The boss is reached by car id, through the city and through the car's bossBelongToCity,
        // and all three routes have to agree.
        const auto boss = GameData::GetBossScriptableObject(carId);
        ASSERT_TRUE(boss);
        EXPECT_EQ(boss, city.CityBoss);
        EXPECT_EQ(boss->bossName, bossName);
        EXPECT_TRUE(boss->bossCar->isPlayerBossCar);
        EXPECT_EQ(boss->bossCar,
                  Rows::FindShared(GameData::AllAvailableCars(), city.cityId, &CarPreset::bossBelongToCity));

        const MissionInfo* stage = Lists::Find(GameData::GetAllBossMissionInfo(), carId, &MissionInfo::bossId);
        ASSERT_TRUE(stage);
        CheckPlayable(*stage);
        EXPECT_TRUE(stage->isBossRace && stage->targetPolePosition == 1);
        EXPECT_EQ(size_t(stage->cityEnumValue), i);
    }
    EXPECT_FALSE(GameData::GetBossScriptableObject("s_1"));
    EXPECT_FALSE(GameData::GetBossScriptableObject("")) << "the guide has no car";
}

TEST(ShippedStages, EveryBossIsComplete)
{
    for (const auto& boss : Assets::LoadAll<BossScriptableObject>("Balance/Bosses")) {
        SCOPED_TRACE(boss->bossName);
        EXPECT_TRUE(boss->bossSprite && boss->headSprite);
        EXPECT_TRUE(boss->bossTrophy > 0 && Assets::Load<Sprite>("Flags/" + boss->bossFlag));
        // The guide lies in the same folder and needs the pictures, trophy and flag checked above,
        // but has no car, so the race checks below do not apply.
        if (boss == GameData::GetRuzoveBossData())
            continue;
        EXPECT_TRUE(Lists::Contains(GameData::AllAvailableCars(), boss->bossCar));
        EXPECT_TRUE(boss->bossRaceDiamondAmount > 0);
        for (const std::string& id : boss->bossDefaultBoosters)
            EXPECT_TRUE(GameData::FindBooster(id)) << id;
        // A boss named "Yua" needs the key "Yua_DB" in the Bosses table.
        ExpectText("Bosses", boss->bossName + "_DB");
        // Guards the two dereferences below; a failure ends the whole test, so the bosses after
        // this one go unchecked.
        ASSERT_TRUE(boss->bossWinSpech && boss->bossLoseSpech);
        CheckSpeech(boss->bossWinSpech->spechDatas, "Bosses");
        CheckSpeech(boss->bossLoseSpech->spechDatas, "Bosses");
    }
}

TEST(ShippedStages, TheGuideHasSomethingToSayEverywhere)
{
    const auto afterRace = GameData::GetRuzoveAllSpeechs();
    // The four single speeches are wrapped in a list of their own, so that one loop can treat them
    // like the win and lose lists.
    for (const auto& speeches :
         {afterRace->playerWinRuzoveSpeechs,
          afterRace->playerLoseRuzoveSpeechs,
          {GameData::GetRuzoveGamePlayTutorialSpeech(), GameData::GetRuzoveBossRacesOpenedSpeech(),
           GameData::GetRuzoveWelcomeSpeech(), GameData::GetRuzoveFirstTimeLeagueOpened()}}) {
        EXPECT_FALSE(speeches.empty());
        for (const auto& speech : speeches)
            CheckSpeech(speech->spechDatas, "RuzoveInfoSpeeches");
    }

    UniqueNames ids("_");
    for (const auto& notification : GameData::GetAllRuzoveNotifications()) {
        ids.Add(notification->notificationId);
        CheckSpeech(notification->notificationSpeeches, "RuzoveNotifications");
    }
    for (const char* id : {"st", "gt", "rt", "nt", "bt", "ut", "ct", "tt", "mt", "fsc", "gfc"})
        EXPECT_TRUE(ids.Has(id)) << id;

    // The key is built from the position, so the first tip needs "GameTips_0", and a tip added to
    // the data needs a matching entry in the table.
    for (size_t i = 0; i < GameData::GetGameTips()->texts.size(); ++i)
        ExpectText("GameTips", "GameTips_" + std::to_string(i));
    EXPECT_NE(GameData::GetToolTip("coin"), "");
    EXPECT_EQ(GameData::GetCurrentVersionData().versionNumber, Device::AppVersion());
}
