/*
 * Decides which stage the player runs next and names it on the race interface. Onboarding comes
 * first, then a due boss race, then the list of normal stages. The choice is kept in the static
 * currentMission, from which GetCurrentSelectedCity works out the city, so a mission must be
 * chosen before the city is asked for.
 */
#include "core/profile/ZorvathsProfile.h"
#include "data/GameData.h"
#include "data/stages/CityScriptableObject.h"
#include "menu/hub/CityProfile.h"
#include "menu/hub/LevelProfile.h"
#include "menu/hub/RaceView.h"
#include "race_ui/GamePlayUi.h"
#include "race_ui/stage/StagePanel.h"

namespace {

void NameStage(const std::string& title)
{
    // Without a race interface the title is simply dropped; the mission is still chosen.
    if (const auto ui = GamePlayUi::Instance())
        ui->stagePanel->SetStagePanel(title);
}

const MissionInfo& BossStage(const std::string& bossId)
{
    const auto& stages = GameData::GetAllBossMissionInfo();
    const auto stage = std::ranges::find(stages, bossId, &MissionInfo::bossId);
    if (stage == stages.end())
        throw std::runtime_error("there is no stage for the boss " + bossId);
    return *stage;
}

const MissionInfo& NormalStage(int level)
{
    const auto& stages = GameData::GetAllNormalMissionInfo();
    if (stages.empty())
        throw std::runtime_error("there are no stages");
    // Full cups with no boss left to spend them on hold the player at the first stage.
    if (LevelProfile::CupCount() >= RaceView::CupsForBossRace)
        return stages.front();
    // Levels count from 1 and the list repeats: with 10 stages, level 12 gives (12 - 1) % 10 = 1,
    // the second stage.
    return stages[size_t(level - 1) % stages.size()];
}

} // namespace

bool RaceView::IsBossRaceNext()
{
    return LevelProfile::CupCount() >= CupsForBossRace && LevelProfile::NextBeatBoss() != AllBossesBeaten;
}

void RaceView::SetCurrentMisionInfo()
{
    if (!ZorvathsProfile::IsOnboardingCompleted()) {
        // An empty onboarding list throws here, as the other two sources do when they have no
        // stage.
        currentMission = GameData::GetlAllOnboardingMissionInfo().at(0);
        NameStage("");
    } else if (IsBossRaceNext()) {
        currentMission = BossStage(LevelProfile::NextBeatBoss());
        NameStage("BOSS RACE");
    } else {
        currentMission = NormalStage(LevelProfile::CurrentLevel());
        NameStage(LevelTitle());
    }
}

std::string RaceView::LevelTitle()
{
    return "LEVEL " + std::to_string(LevelProfile::CurrentLevel());
}

std::shared_ptr<CityScriptableObject> RaceView::GetCurrentSelectedCity()
{
    const std::string cityId = GetCityIdFromEnumValue(currentMission.cityEnumValue);
    for (const auto& city : GameData::GetAllCityScriptableObjects())
        if (city->cityId == cityId)
            return city;
    // Null when no city carries the id, so callers must test the result.
    return nullptr;
}

std::string RaceView::GetCityIdFromEnumValue(CityEnumValue cityEnumValue)
{
    // These strings are matched against cityId, so their spelling has to agree with the city data.
    switch (cityEnumValue) {
    case CityEnumValue::Osaka: return "osoka1";
    case CityEnumValue::Tokyo: return "tokyo1";
    default: return "losAngelas1";
    }
}

bool RaceView::IsCityLock(const std::string& cityId)
{
    const auto& cities = GameData::GetAllCityScriptableObjects();
    // Each city is locked until the one before it in the list is completed. The search starts at 1
    // because the first city has no predecessor; it is never locked, and neither is an unknown id.
    for (size_t i = 1; i < cities.size(); ++i)
        if (cities[i]->cityId == cityId)
            return !CityProfile::IsCityCompleted(cities[i - 1]->cityId);
    return false;
}
