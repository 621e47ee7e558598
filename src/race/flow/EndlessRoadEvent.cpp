/*
 * Turns the static set-up records into a running stage. SetRaceSettings chooses league, track and
 * opponents and leaves them in RaceSettings::selectedLootInfo. InitGameEvent then builds the road,
 * moves the opponents over to the spawner, sets up the player's car with its interface, spawns the
 * opponents and finishes with sound, light, boosters and shader warm-up. The order matters: later
 * steps read the car, the records and the race info that earlier ones left in shared singletons
 * and statics.
 */
#include "race/flow/EndlessRoadEvent.h"

#include "abilities/BoosterAndPerkController.h"
#include "abilities/CarAbilityController.h"
#include "core/profile/PlayerCityProfile.h"
#include "core/profile/PlayerProfile.h"
#include "core/util/Collections.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/events/EventData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "engine/base/Lists.h"
#include "engine/render/Renderer.h"
#include "menu/hub/MenuPanel.h"
#include "menu/splash/SplashManager.h"
#include "missions/stage/FindMission.h"
#include "missions/stage/MissionControllerZorvaths.h"
#include "missions/stage/ZorvathBossRaceMission.h"
#include "missions/stage/ZorvathRageMission.h"
#include "race/flow/GameController.h"
#include "race/road/RoadController.h"
#include "race/setup/RaceProfile.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race/setup/WorldLoading.h"
#include "race/spawn/OpponentSpawnController.h"
#include "race/spawn/Point.h"
#include "race/spawn/SpawnPoint.h"
#include "race/stage/StageController.h"
#include "race/traffic/DummyTraficController.h"
#include "race_ui/GamePlayUi.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/camera/RearMirrorController.h"
#include "vehicles/lighting/LightingManager.h"
#include "vehicles/physics/CarController.h"
#include "vehicles/sound/MusicAmbientController.h"

namespace {

constexpr int StartingPole = 3;
/// An opponent of hardness h carries the first h of these.
constexpr std::array<std::string_view, 3> OpponentBoosters{"turbo_1", "shield_01", "missile_01"};

void ChooseSetUp()
{
    RaceSettings::SetIsTutorial(false);
    RaceSettings::selectedLeague = GameData::GetLeagues()->NormalLeagues().at(0);
    RaceSettings::selectedRegime = WorldLoading::streetRegime();

    const std::shared_ptr<TrackPreset> track = RaceSettings::selectedLeague->leagueTracks.at(0);
    RaceSetupSettings::acceptedRace = true;
    RaceSetupSettings::selectedRegime = RaceSettings::selectedRegime;
    RaceSetupSettings::selectedTracks = {{track, 1}};
    RaceSetupSettings::selectedCarId = SpawnPoint::currentSelectedCarId();
    RaceSetupSettings::racerCount = RaceSettings::GetRaceLoot()->racerCount;
    RaceSetupSettings::raceMode = track->driftMode ? RaceMode::Drift : RaceMode::Normal;
    RaceSetupSettings::polePosition = StartingPole;
    // The list is static and would otherwise grow by the same ids with each set-up.
    RaceSetupSettings::selectedAbilityIds.clear();
    for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
        RaceSetupSettings::selectedAbilityIds.push_back(booster.boosterID);
}

RaceInfo& BuildRace()
{
    const RaceSetupSettingsData snapshot = RaceSetupSettings::GetRaceSetupSettingsCurrent();
    RaceSettings::selectedLootInfo = RaceSetupSettings::GetEndlessEventRaceData(RaceSettings::selectedLeague);
    RaceProfile::SaveRaceSetupSettings(snapshot, *RaceSettings::selectedLeague);

    // A reference into selectedLootInfo, so the edits below and those made by SetRaceSettings
    // after the return change the shared record itself; it is good until selectedLootInfo is
    // replaced.
    RaceInfo& race = *RaceSettings::selectedLootInfo;
    race.tracks = RaceSetupSettings::selectedTracks;
    race.WeatherStates.assign(3, WeatherState::Dry);
    // The min lets the resize cut the list but not lengthen it, which would add empty racers.
    race.opponentRacers.resize(std::min(race.opponentRacers.size(), OpponentSpawnController::MaxOpponents));
    race.SetRaceEventType(RaceEventType::NormalLeague);
    race.targetRaceCount = int(race.tracks.size());
    race.CurrentTrack = race.tracks.front();
    race.maxComboScore = RaceInfo::ComboScorePerTrack * race.targetRaceCount;
    WorldLoading::SetRace(race);
    return race;
}

/// The boss's boosters are as strong as the player's own.
std::shared_ptr<Racer> MakeBoss(const std::string& carId)
{
    const auto boss = RaceSettings::GetOpponentRacer(carId, 1, {}, 1, {});
    boss->isBossRacer = true;
    // Whatever GetOpponentRacer put in is dropped, so the boss carries its default boosters alone;
    // an id without a player record is skipped.
    boss->AbilityDatas.clear();
    for (const std::string& id : GameData::GetBossScriptableObject(carId)->bossDefaultBoosters)
        if (const auto record = PlayerProfile::GetPlayerAbilityData(id))
            boss->AbilityDatas.push_back(*record);
    return boss;
}

// Hardness 2 allows turbo_1 and shield_01, 0 or less allows none, and 3 or more allows all three.
// Each opponent takes its own list from ShakeElements, and what is not allowed is then removed
// from it.
void ArmOpponents(const Racers& opponents, int hardness)
{
    const auto usable =
        std::span(OpponentBoosters).first(size_t(std::clamp(hardness, 0, int(OpponentBoosters.size()))));
    const std::vector<PlayerBoosterData> records = GameData::AllPlayerAbilityDatas();
    for (const auto& opponent : opponents) {
        opponent->AbilityDatas = ExtensionMethods::ShakeElements(records);
        std::erase_if(opponent->AbilityDatas,
                      [&](const auto& record) { return !Lists::Contains(usable, record.boosterID); });
    }
}

void SetUpPlayer(GameController& game)
{
    game.ListenForRaceEnd();
    game.bossPairList.clear();
    // The player's car comes first here, since the entity and the camera below read the car list
    // or m_PlayerCar.
    game.InitiliazePlayerCar();
    game.SetBodyTiltDefaultPlayerCar();
    game.InitiliazeCarSound();
    game.InitRaceEntity();
    // SetBossRaceStates walks the records in RaceEntity, so it has to follow InitRaceEntity.
    if (RaceSettings::selectedLeague->isBoss)
        game.SetBossRaceStates(game.m_AllCars);
    CameraController::Instance()->SetNewTargetCar(game.m_PlayerCar->GetObject());
    game.InitiliazePlayerCarHandlingAndStrafing();
    game.SetEmojiState();
    game.HandleRaceStart();
    game.InitiliazeSpeedCross();
}

void SetUpInterface(const Ref<CarController>& player)
{
    const auto ui = GamePlayUi::Instance();
    ui->SetChildState(true);
    ui->SetCarStateUI(player);
    ui->PlayerCarAbilityViewController->InitPlayerCarAbilityViewController(player->CarAbilityController());
    ui->SetSwipePanel(true);
}

void GiveOwnedBoosters(const Ref<CarController>& player)
{
    for (const PlayerBoosterData& record : GameData::AllPlayerAbilityDatas())
        if (record.abilityCollected > 0)
            BoosterAndPerkController::Instance()->AddPlayerBooster(GameData::FindBooster(record.boosterID), player);
}

} // namespace

void EndlessRoadEvent::SetRaceSettings()
{
    ChooseSetUp();
    RaceInfo& race = BuildRace();

    StageController& stage = *StageController::Instance();
    // The flag is read and cleared in one go, so the saved stage is taken up once on coming from
    // the menu, and later set-ups keep the index they have. A saved index outside 0 to LongestRun
    // is pulled back to the nearer end.
    if (std::exchange(MenuPanel::fromMenuPanel, false))
        if (const auto run = PlayerCityProfile::GetPlayerCityProfile(stage.GetCurrentCityId()))
            stage.SetCurrentStageIndex(std::clamp(run->stageIndex, 0, StageController::LongestRun));

    const auto* bossMission = FindMission<ZorvathBossRaceMission>(stage.stageInfo.missionData);
    if (bossMission)
        race.opponentRacers = {MakeBoss(bossMission->bossCarId)};
    // This comes after the boss is put in, so a mission with dontUseOpponent empties the list even
    // then.
    if (std::ranges::any_of(stage.stageInfo.missionData, &ZorvathMissionData::dontUseOpponent))
        race.opponentRacers.clear();

    stage.StartBeforMissionView();
    // A boss already has its boosters from MakeBoss, and ArmOpponents would overwrite them.
    if (!bossMission && MissionControllerZorvaths::Instance()->UseBooster())
        ArmOpponents(race.opponentRacers, stage.stageInfo.GetOpponentHardness());
}

void EndlessRoadEvent::InitGameEvent()
{
    GameController& game = *GameController::Instance();
    StageController& stage = *StageController::Instance();
    const auto opponents = OpponentSpawnController::Instance();

    SetRaceSettings();
    RoadController::Instance()->Init();
    // The racers are moved out, which leaves selectedLootInfo with an empty opponent list.
    opponents->opponentInfos = std::exchange(RaceSettings::selectedLootInfo->opponentRacers, {});
    RaceSettings::selectedLootInfo->playerRace->AbilityDatas.clear();

    SetUpPlayer(game);
    const Ref<CarController> player = game.m_PlayerCar;
    stage.StartStageCheck(player->PositioningCar());
    SetUpInterface(player);
    // For this mission the player stands at one of the opponents' spawn points instead; just the
    // position is taken, and at() throws when the list has no such index.
    if (FindMission<ZorvathRageMission>(stage.stageInfo.missionData))
        player->GetObject()->SetPosition(
            SpawnPoint::Instance()->opponentsSpawnPoints.at(SpawnPoint::SwappedPoint)->Position());

    opponents->SpawnRacer();
    game.InitiliazeOpponentsHandling();
    // Built a second time: RaceEntity reads m_AllCars once, in its constructor, so the entity made
    // in SetUpPlayer has no records for cars added since.
    game.InitRaceEntity();

    RearMirrorController::Instance()->InitRearCamera();
    MusicAmbientController::Instance()->StartMusicPlayer();
    LightingManager::Instance()->GarageSpotlight->SetActive(false);
    LightingManager::Instance()->SetTimeOfDay(stage.stageInfo.LightCondition);
    GiveOwnedBoosters(player);
    DummyTraficController::Instance()->checkPlayerDistanceTraficCars = true;
    // The garage is only ever seen in the hub's light: warming it up in the race's makes shaders that nothing uses.
    Renderer::PrewarmAllBut(RoadController::Instance()->Garage());
    player->CarAbilityController()->PrewarmProps();
    // Last, so that the splash covers the set-up until the warm-up is done.
    SplashManager::Instance()->Close();
}
