/*
 * Keeps the parts of the race controller that serve the scene as a whole: finding the one
 * instance, answering static questions about it, probing the connection, keeping the screen awake,
 * showing the finish particles and sharing. The questions about the race go through Instance(),
 * which fills the file's cached handle before it is read.
 */
#include "race/flow/GameController.h"

#include "data/B.h"
#include "data/settings/Settings.h"
#include "engine/device/Device.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "race/entity/PositioningSystem.h"
#include "services/Reachability.h"
#include "services/share/ShareSheet.h"

REFLECT(GameController, FIELDS(hostsStageGame, CarPositions, isOvercast),
        OPTIONAL(m_PositioningSystem, cameraStartPosition, particleParents, SkyDome))

namespace {

constexpr float ProbeInterval = 10;
constexpr float FinishParticleInterval = 0.15f;

Ref<GameController> instance;

} // namespace

Ref<GameController> GameController::Instance()
{
    return Scenes::FindOnce(instance);
}
bool GameController::RaceIsStarted()
{
    return Instance() && instance->m_RaceIsStarted;
}
bool GameController::RaceIsEnded()
{
    return Instance() && instance->m_GameIsEnded;
}
Ref<CarController> GameController::PlayerCar()
{
    return Instance() ? instance->m_PlayerCar : nullptr;
}

const GameController::Cars& GameController::AllCars()
{
    // The result is a reference, so the empty list has to outlive the call.
    static const Cars none;
    return Instance() ? instance->m_AllCars : none;
}

bool GameController::InMainMenuScene()
{
    return Scenes::ActiveName() == B::GameSettings().MainMenuSceneName();
}

void GameController::OnStart()
{
    StartRoutine(ProbeConnectivity());
    SetAsNeverSleep();
    StartRoutine(OpenScene());
}

void GameController::OnDestroy()
{
    // RaceEntity is static and would otherwise outlast the scene.
    RaceEntity.reset();
}

Routine GameController::ProbeConnectivity()
{
    for (;;) {
        haveInternet = Reachability::IsOnline();
        co_await Seconds(ProbeInterval);
    }
}

void GameController::SetAsNeverSleep()
{
    Device::KeepScreenAwake(true);
}

void GameController::TriggerParticles()
{
    // A scene without particleParents shows nothing.
    if (particleParents)
        StartRoutine(ShowFinishParticles());
}

Routine GameController::ShowFinishParticles()
{
    particleParents->SetActive(true);
    auto systems = particleParents->GetComponentsInChildren<ParticleSystem>(Hidden::Include);
    // Hidden first, so that the loop below can switch them on in turn.
    for (const auto& system : systems)
        system->SetActive(false);
    std::ranges::reverse(systems);
    for (size_t i = 0; i < systems.size(); ++i) {
        systems[i]->SetActive(true);
        // The wait follows each second system: six appear as three pairs 0.15 seconds apart,
        // beginning with the last in the list.
        if (i % 2 == 1)
            co_await Seconds(FinishParticleInterval);
    }
}

void GameController::Share(const std::string& text, std::function<void(ShareResult)> completed)
{
    Log::Debug("{}", text);
    ShareSheet::Share(text, GetAppLink(), this, std::move(completed));
}

std::string GameController::GetAppLink() const
{
    return B::GameSettings().m_AppLink;
}
