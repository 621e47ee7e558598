#include "race/league/LeagueRaceStart.h"

#include "abilities/CarAbilityController.h"
#include "abilities/agents/OpponentAbilityAgent.h"
#include "abilities/observers/ComboObserver.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/events/EventData.h"
#include "data/leagues/Leagues.h"
#include "data/racing/TrackPreset.h"
#include "data/stages/CityScriptableObject.h"
#include "engine/base/Lists.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "menu/loading/LoadingScreenUI.h"
#include "race/entity/CarStatistic.h"
#include "race/entity/PositioningCar.h"
#include "race/entity/PositioningSystem.h"
#include "race/entity/RaceEntity.h"
#include "race/flow/GameController.h"
#include "race/flow/LeagueRaceEvents.h"
#include "race/league/FinishBrakes.h"
#include "race/league/LeagueGems.h"
#include "race/league/LeagueRoad.h"
#include "race/road/RoadController.h"
#include "race/road/WaypointCircuit.h"
#include "race/setup/RaceSettings.h"
#include "race/setup/RaceSetupSettings.h"
#include "race/setup/WorldLoading.h"
#include "race/spawn/SpawnPoint.h"
#include "race_ui/GameUiController.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "race_ui/league/RacePanelUI.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/camera/CameraSwitchController.h"
#include "vehicles/driving/CarResetter.h"
#include "vehicles/driving/CatchupSpeedMultiplierModifier.h"
#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/driving/DrivingTypeControl.h"
#include "vehicles/health/CarHealth.h"
#include "vehicles/health/CarHealthManager.h"
#include "vehicles/lighting/LightingManager.h"
#include "vehicles/physics/CarController.h"
#include "vehicles/sound/MusicAmbientController.h"

REFLECT(LeagueRaceStart, FIELDS(city, route, road, finishTrigger, finishArch), OPTIONAL(gems, steering, interfaceWait))

namespace {

/// The skill of an opponent whom the league's booster mix leaves out.
constexpr int DefaultAgent = 2;
/// The rain or snow of the camera.
constexpr int WetWeather = 0;

GameController& Game()
{
    return *GameController::Instance();
}

RaceInfo& Race()
{
    return *RaceSettings::selectedLootInfo;
}

void Dress(CarController& car, const RacerCar& racerCar)
{
    const auto preset = GameData::RequiredCar(racerCar.racerCarId);
    const CarSkin* skin = preset->FindSkin(racerCar.raceCarSkinSettings.skinId);
    car.SetCarSkin(skin ? *skin : preset->carSkins.at(0), *preset, racerCar.raceCarSkinSettings);
}

/// The opponents' booster skills, by grid order: as many of each as the league's mix says, the dullest first.
std::vector<int> AgentSkills(const LeagueData* league)
{
    std::vector<int> skills;
    if (!league)
        return skills;
    const OpponentBoosterProfile& mix = league->opponentBoosterProfile;
    int skill = 0;
    for (const int count : {mix.sillyCount, mix.easyCount, mix.mediumCount, mix.masterCount}) {
        skills.insert(skills.end(), size_t(std::max(count, 0)), skill);
        ++skill;
    }
    return skills;
}

} // namespace

std::shared_ptr<GameEventController> LeagueRaceStart::RaceKind(RaceEventType type)
{
    switch (type) {
    case RaceEventType::BossLeague: return std::make_shared<BossRaceEvent>();
    case RaceEventType::RampQuest: return std::make_shared<RampQuestEvent>();
    case RaceEventType::HurryToWin: return std::make_shared<HurryToWinEvent>();
    case RaceEventType::LastFuel: return std::make_shared<LastFuelEvent>();
    case RaceEventType::RaceTypeEvent:
    case RaceEventType::DriftTypeEvent:
    case RaceEventType::OffroadTypeEvent:
    case RaceEventType::StreetTypeEvent: return std::make_shared<CarTypeEvent>();
    case RaceEventType::NormalLeague: break;
    }
    return std::make_shared<NormalLeagueEvent>();
}

void LeagueRaceStart::HandOverFirstRace(const std::string& sceneName)
{
    std::shared_ptr<TrackPreset> track;
    for (const auto& candidate : GameData::AllTracks())
        if (candidate->TrackSceneName == sceneName && !track)
            track = candidate;
    if (!track)
        throw std::runtime_error("no track is raced in " + sceneName);
    const auto& leagues = GameData::GetLeagues()->LeagueDatas;
    const auto league = std::ranges::find(leagues, track->leagueIdToBelong, &LeagueData::leagueId);

    RaceSettings::SetIsTest(true);
    RaceSettings::selectedRegime = RaceSetupSettings::selectedRegime = WorldLoading::streetRegime();
    RaceSettings::selectedLeague = league == leagues.end() ? leagues.at(0) : *league;
    RaceSetupSettings::selectedTracks = {{track, std::max(track->minumumLapCount, 1)}};
    RaceSetupSettings::racerCount = int(MaxRacers);
    RaceSetupSettings::selectedCarId = SpawnPoint::currentSelectedCarId();
    RaceSetupSettings::selectedAbilityIds.clear();
    RaceSetupSettings::polePosition = 3;
    RaceSetupSettings::acceptedRace = false;

    const auto race = RaceSetupSettings::GetSelectedLoot();
    race->CurrentTrack = RaceSetupSettings::selectedTracks.front();
    race->targetRaceCount = 1;
    race->SetRaceEventType(RaceEventType::NormalLeague);
    RaceSettings::selectedLootInfo = race;
    WorldLoading::SetRace(*race);
}

void LeagueRaceStart::OnStart()
{
    StartRoutine(Run());
}

Routine LeagueRaceStart::Run()
{
    // By then the race controller has made its booster agents.
    co_await NextFrame();
    const auto& handedOver = RaceSettings::selectedLootInfo;
    if (!handedOver || !handedOver->CurrentTrack.key ||
        handedOver->CurrentTrack.key->TrackSceneName != Scenes::ActiveName())
        HandOverFirstRace(Scenes::ActiveName());

    float waited = 0;
    while (!GameUiController::Instance() && waited < interfaceWait) {
        co_await NextFrame();
        waited += Time::Delta();
    }
    const Ref<GameUiController> ui = GameUiController::Instance();
    if (!ui)
        Log::Debug("The league race runs without its interface");
    if (steering && !DrivingTypeControl::Instance)
        steering->SetActive(true);

    LayTrack();
    SetLightAndWeather();
    FormGrid();
    SpawnPlayer();
    SpawnOpponents();

    GameController& game = Game();
    game.GameEventController = RaceKind(Race().RaceEventType());
    game.GameEventController->InitGameEvent();
    if (ui)
        ui->SetLapFinishedState();
    if (gems) {
        // Gems gather over a run of races, for the piggy bank after its last; a new run starts from none.
        if (Race().completedRaceCount == 0)
            PlayerProfile::SetGemCurrentRace(0);
        gems->Lay(1, lapLength);
        GameController::RaceEntity->PlayerStatistics->OnRacerFinishedLap.Add(this, &LeagueRaceStart::LayNextGems);
    }

    const Ref<CarController> player = game.m_PlayerCar;
    for (const PlayerBoosterData& booster : Race().playerRace->AbilityDatas)
        player->CarAbilityController()->SetAbility(booster);
    if (ui) {
        const Ref<PlayerCarAbilityViewController>& panel = ui->playerCarAbilityViewController;
        panel->InitPlayerCarAbilityViewController(player->CarAbilityController());
        // The combo total on screen follows the player's score as the race goes.
        if (const Ref<ComboObserver>& combo = player->CarAbilityController()->comboObserver)
            combo->OnDeltaComboValueChanged.Add(panel,
                                                &PlayerCarAbilityViewController::HandleExtraValueAddedToComboView);
        // The player's rage was readied with the car, before the panel could hear of it.
        ui->RageView->SetActive(true);
    }
    if (const Ref<CameraController> camera = CameraController::Instance())
        camera->SetNewTargetCar(player->GetObject());
    // The plates listen to the view's switch, so it comes first.
    if (const Ref<CameraSwitchController> views = Scenes::Find<CameraSwitchController>(Hidden::Include))
        views->GetObject()->SetActive(true);
    if (ui) {
        ui->racePanelUI->SetBossIndicators();
        ui->SetCarStateUi(player);
    }
    game.InitiliazeSpeedCross();

    ReadyTrackers();
    game.OnStartRaceAction.Add(this, &LeagueRaceStart::ReleaseCars);
    game.OnEndGameAction.Add(this, &LeagueRaceStart::HandleGameFinished);
    player->PositioningCar()->OnFinishRaceAction.Add(this, &LeagueRaceStart::HandlePlayerFinished);
    if (const Ref<MusicAmbientController> music = MusicAmbientController::Instance())
        music->StartMusicPlayer();
    Renderer::Prewarm();
    game.StartRace();
    if (ui)
        StartRoutine(RevOnTheLine());
    else
        StartRoutine(CountDownAlone());
}

// The car revs on the line from the moment the loading screen lifts, so the perfect launch is ready for the last
// second before GO.
Routine LeagueRaceStart::RevOnTheLine()
{
    co_await Until(&LoadingScreenUI::IsLoaded);
    Game().StartPerfectLaunchForPlayerCar();
}

// Without an interface nothing counts down, so the countdown's length passes here.
Routine LeagueRaceStart::CountDownAlone()
{
    co_await Seconds(CountdownSeconds);
    Game().CountDownCompleted = true;
}

int LeagueRaceStart::EliminationLaps(int trackLaps, size_t racers)
{
    return std::max(trackLaps, int(std::min(racers, MaxRacers)) - 1);
}

void LeagueRaceStart::LayTrack()
{
    RaceTrack& current = Race().CurrentTrack;
    if (RaceSettings::selectedLeague && RaceSettings::selectedLeague->isBoss) {
        current.value = EliminationLaps(current.value, Race().opponentRacers.size() + 1);
        for (RaceTrack& track : Race().tracks)
            if (track.key == current.key)
                track.value = current.value;
    }
    lapLength = current.key->lapLength;
    laps = std::max(current.value, 1);

    road->Lay(*city, LapEnd(laps) + RunOff + RoadBeyondRunOff);
    road->ShowAround(-LeagueRoad::ShownBehind, 0);
    // Every lap is the same length, the route's, and the route never grows.
    route->Length = lapLength;
    PositioningSystem::LapsCount = laps;
    WorldLoading::SetLapsCount(laps);
    RoadController::destroyRoad = true;

    for (int lap = 1; lap <= laps; ++lap)
        finishTriggers.push_back(
            Instantiate(finishTrigger, {Vec3{0, 0, LapEnd(lap) - FinishTriggerBefore}, {}, GetObject()}));
    // The finish arch stands over the last line.
    if (const Ref<Object> arch = finishTriggers.back()->Find("Arch"))
        arch->SetActive(false);
    finishArch->SetPosition({0, 0, LapEnd(laps)});
}

void LeagueRaceStart::SetLightAndWeather()
{
    const TrackPreset& track = *Race().CurrentTrack.key;
    if (const Ref<LightingManager> lighting = LightingManager::Instance()) {
        if (lighting->GarageSpotlight)
            lighting->GarageSpotlight->SetActive(false);
        lighting->SetTimeOfDay(track.isNight ? LightCondition::Night : track.raceLight);
    }
    if (Race().WeatherStates.empty() || Race().WeatherState() != WeatherState::Rain)
        return;
    Game().isOvercast = true;
    if (const Ref<CameraController> camera = CameraController::Instance())
        camera->SetWeatherConditionState(WetWeather);
}

Ref<CarController> LeagueRaceStart::SpawnCar(const Racer& racer)
{
    const auto preset = GameData::RequiredCar(racer.racerCar.racerCarId);
    const GameController::GridPlace place = Game().PlaceOfPole(racer.pollPosition);
    const Ref<CarController> car = Instantiate(preset->m_CarPrefab, {place.position, place.rotation});
    Dress(*car, racer.racerCar);
    return car;
}

// The grid has six rows: rivals beyond the fifth stay home, and those who race close up behind one another in the order
// of their poles. A developer's test race may bring up to ten cars; those beyond the grid start further back.
void LeagueRaceStart::FormGrid()
{
    Racers& opponents = Race().opponentRacers;
    const size_t most = RaceSettings::IsTest() ? MaxTestRacers : MaxRacers;
    if (opponents.size() > most - 1)
        opponents.resize(most - 1);
    Racers racers = Race().GetAllRacers();
    std::ranges::stable_sort(racers, {}, &Racer::pollPosition);
    int pole = 0;
    for (const std::shared_ptr<Racer>& racer : racers)
        racer->pollPosition = ++pole;
}

void LeagueRaceStart::SpawnPlayer()
{
    const Ref<CarController> car = SpawnCar(*Race().playerRace);
    SpawnPoint::Instance()->spawnedCar = car->GetObject();
}

// The race kinds expect the rivals in both of the controller's lists, after the player's car, which they add.
void LeagueRaceStart::SpawnOpponents()
{
    GameController& game = Game();
    const Ref<CarHealthManager> health = CarHealthManager::Instance();
    for (const std::shared_ptr<Racer>& racer : Race().opponentRacers) {
        const Ref<CarController> car = SpawnCar(*racer);
        if (health)
            health->CreateHealthHud(car, racer->isBossRacer ? HealthType::Boss : HealthType::Opponent);
        car->maxSteerHelpValue = racer->racerCar.carHandling();
        car->SetCarConfig(float(racer->racerCar.RealTorque()));
        if (const Ref<CarAbilityController>& abilities = car->CarAbilityController()) {
            abilities->InitCarAbilities(racer);
            for (const PlayerBoosterData& booster : racer->AbilityDatas)
                abilities->SetAbility(booster);
        }
        car->GetObject()->AddComponent<CatchupSpeedMultiplierModifier>();
        game.m_AllCars.push_back(car);
        game.m_CarDictionary[racer] = car;
    }
}

// On the straight road the grid stands behind the start line, so every lap is counted from the first on; and a wreck
// ends a car's race where it stands.
void LeagueRaceStart::ReadyTrackers()
{
    for (const Ref<CarController>& car : Game().m_AllCars) {
        car->PositioningCar()->InitialFinishLineCross = true;
        car->PositioningCar()->OnFinishRaceAction.Add(this, [this, car] { StartRoutine(BrakeAfterFinish(car)); });
        if (car->_carHealth)
            car->_carHealth->OnHealthFinished.Add(this, &LeagueRaceStart::HandleCarWrecked);
    }
}

void LeagueRaceStart::ReleaseCars()
{
    released = true;
    GameController& game = Game();
    for (const auto& record : GameController::RaceEntity->CarsStatistics) {
        record->PositioningCar->SetMoveState();
        record->Car->RevOnLine(false);
        DriftAIControl& driver = *record->Car->DriftAIControlComponent;
        driver.SetMoveState();
        if (record->Car->IsDrivenByPlayer())
            driver.ChangeExecuteType(false);
        record->Car->GetObject()->GetOrAddComponent<CarResetter>();
    }
    GameController::Cars opponents = game.m_AllCars;
    std::erase(opponents, game.m_PlayerCar);
    GiveAgents(opponents);

    if (const Ref<DrivingTypeControl>& steering = DrivingTypeControl::Instance) {
        steering->DriveType = steering->CurrentDriveType;
        steering->DrivingTypeChanged();
    }
    // The boosters take the power bar's place, under the thumb.
    if (const Ref<GameUiController> ui = GameUiController::Instance()) {
        ui->CloseDepartureTimer();
        ui->playerCarAbilityViewController->SetActive(true);
    }
}

void LeagueRaceStart::GiveAgents(const std::vector<Ref<CarController>>& opponents)
{
    const Ref<OpponentAbilityAgent> agents = Game().OpponentAbilityAgent;
    if (!agents)
        return;
    const std::vector<int> skills = AgentSkills(RaceSettings::selectedLeague.get());
    for (size_t i = 0; i < opponents.size(); ++i)
        agents->SetOpponentAbilityAgent({opponents[i]}, i < skills.size() ? skills[i] : DefaultAgent);
}

// A wreck stays listed, with the time that its distance so far gives it.
void LeagueRaceStart::HandleCarWrecked(Ref<CarController> car)
{
    if (!car)
        return;
    wrecks.push_back(car);
    if (const Ref<OpponentAbilityAgent> agents = Game().OpponentAbilityAgent; agents && !car->IsDrivenByPlayer())
        agents->DiscardAgent(car);
    car->PositioningCar()->ForceFinish();
    car->StopCar();
}

// A finished car has been stopped without its wheels, and would slide on past the run-off: it brakes on them instead,
// in its lane, and leaves the road to those still racing.
Routine LeagueRaceStart::BrakeAfterFinish(Ref<CarController> car)
{
    co_await NextFrame();
    if (!car || Lists::Contains(wrecks, car) || !car->GetObject()->IsActiveSelf())
        co_return;
    car->DriftAIControlComponent->SetEnabled(false);
    car->ResetCar();
    if (!car->GetComponent<FinishBrakes>())
        car->GetObject()->AddComponent<FinishBrakes>();
}

void LeagueRaceStart::LayNextGems(const std::shared_ptr<CarStatistic>& player)
{
    if (player->CurrentLap() <= laps && !player->IsFinished())
        gems->Lay(player->CurrentLap(), lapLength);
}

// An elimination race ends in its own result, which the race controller opens.
void LeagueRaceStart::HandleGameFinished()
{
    const Ref<GameUiController> ui = GameUiController::Instance();
    if (ui && !Game().IsEliminationRace())
        ui->HandleGameFinished();
}

void LeagueRaceStart::HandlePlayerFinished()
{
    Game().OnFinishParticleStart.SafeInvoke();
}

void LeagueRaceStart::OnPhysicsStep()
{
    // The standings and the lap clocks run on it, from the countdown's end on.
    if (GameController::RaceIsStarted())
        Game().FixedUpdateAction.SafeInvoke();
}

void LeagueRaceStart::OnFrame()
{
    float rear = INFINITY;
    float front = -INFINITY;
    for (const Ref<CarController>& car : Game().m_AllCars) {
        // An eliminated rival is put away, and needs no road; the player's car keeps the camera's.
        if (!car || (!car->GetObject()->IsActiveSelf() && car != Game().m_PlayerCar))
            continue;
        rear = std::min(rear, car->Position().z);
        front = std::max(front, car->Position().z);
    }
    if (std::isfinite(rear))
        road->ShowAround(rear, front);
}
