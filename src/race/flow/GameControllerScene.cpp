#include "abilities/agents/OpponentAbilityAgent.h"
#include "core/profile/ZorvathsProfile.h"
#include "core/sound/SoundController.h"
#include "core/util/LogHelper.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/storage/Preferences.h"
#include "menu/hub/MenuPanel.h"
#include "menu/hub/RaceView.h"
#include "race/flow/EndlessRoadEvent.h"
#include "race/flow/GameController.h"
#include "race/road/RoadController.h"
#include "race/spawn/SpawnPoint.h"
#include "race/stage/CoinCollector.h"
#include "race_ui/GameUiController.h"
#include "vehicles/lighting/LightingManager.h"

void GameController::OnWake()
{
    // Before the road and the stage controller start, since they read it.
    if (hostsStageGame)
        RaceView::SetCurrentMisionInfo();
}

Routine GameController::OpenScene()
{
    if (hostsStageGame) {
        // By the next frame everything else in the scene has started.
        co_await NextFrame();
        co_await Until([] { return RoadController::Instance()->initiliazed; });
    }
    OpponentAbilityAgent = Object::Create("OpponentAbilityAgent")->AddComponent<::OpponentAbilityAgent>();
    if (!hostsStageGame)
        co_return;
    // The stages read the cars' race templates as data and point into them, so all of them, the bosses' too, are built
    // and kept now rather than one by one as the levels come.
    for (const auto& car : GameData::AllAvailableCars())
        car->TemplateCar();
    if (ZorvathsProfile::IsOnboardingCompleted())
        OpenHub();
    else
        OpenFirstStage();
}

void GameController::OpenHub()
{
    LightingManager::Instance()->SetTimeOfDay(LightCondition::Night);
    SpawnPoint::Instance()->SpawnCar("menuspawn");
    LogHelper::LogWarning("MENU FIRST OPEN SPAWN CAR");
    MenuPanel::Instance()->child->SetActive(true);
    GameUiController::Instance()->homeButton->SetActive(true);
}

void GameController::OpenFirstStage()
{
    // An onboarding that was broken off begins again from nothing.
    Preferences::DeleteAll();
    // The settings and the wallet went with the rest, and what is heard and shown must follow.
    if (const auto sound = SoundController::Instance())
        sound->InitGameSoundSettings();
    CoinCollector::Instance()->SetCoinAmount(false);
    SpawnPoint::SetCurrentSelectedCarId(ZorvathsProfile::OnboardingCarId);
    SpawnPoint::Instance()->SpawnCar();
    InitGame();
    GameUiController::Instance()->homeButton->SetActive(false);
}

void GameController::InitGame()
{
    GameEventController = std::make_shared<EndlessRoadEvent>();
    GameEventController->InitGameEvent();
}
