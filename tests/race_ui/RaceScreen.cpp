/*
 * Brings a test to a race with a known set of boosters: the saved ones are zeroed on construction,
 * then a stage is set up and, through StartStage, also started.
 */
#include "race_ui/RaceScreen.h"

#include "abilities/BoosterAndPerkController.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "menu/hub/LevelProfile.h"
#include "race/flow/GameController.h"

RaceScreen::RaceScreen()
{
    SkipLessons();
    for (PlayerBoosterData booster : GameData::AllPlayerAbilityDatas()) {
        booster.abilityCollected = 0;
        PlayerProfile::SavePlayerAbilityData(booster, false);
    }
}

void RaceScreen::SetUpStage(int level, const std::vector<std::string>& boosterIds)
{
    LevelProfile::SetCurrentLevel(level);
    Scenes::LoadNow("Game");
    // Fetched after the load, so that it belongs to the new scene.
    ui = GamePlayUi::Instance();
    ASSERT_TRUE(RunUntil([] { return CanReach("RaceButton"); }));
    RunSeconds(2);
    Tap("RaceButton");
    ASSERT_TRUE(RunUntil([] { return bool(GameController::PlayerCar()); }));
    // Boosters are given to the player's car, so they have to wait until it exists.
    for (const std::string& id : boosterIds)
        BoosterAndPerkController::Instance()->AddPlayerBooster(GameData::FindBooster(id), GameController::PlayerCar());
    RunSeconds(1);
}

void RaceScreen::StartStage(int level, const std::vector<std::string>& boosterIds)
{
    SetUpStage(level, boosterIds);
    Tap("SwipePanel");
}
