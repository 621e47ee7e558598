/*
 * Keeps track of the player's selected car and puts it on the start layout. The selection is held
 * in memory for the session, while the saved last usable car, updated here for owned cars only, is
 * what a new session starts from. SpawnCar builds the selected car on its point, then BringIn sets
 * its entrance and DressAsOwned applies the saved skin and colour.
 */
#include "race/spawn/SpawnPoint.h"

#include "core/profile/PlayerProfile.h"
#include "core/profile/ZorvathsProfile.h"
#include "core/save/StoredValue.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "race/setup/Racer.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/lighting/LightingManager.h"
#include "vehicles/physics/CarController.h"

REFLECT(SpawnPoint, FIELDS(initialRoadPoint, playerSpawnPoint, initialCameraPoint, opponentsSpawnPoints))

namespace {

const StoredText lastUsableCar{"LastUsableCar"};
const StoredText lastSelectedCar{"LastSelectedCarId"};
const StoredText lastPlayedCity{"LastPlayedCity"};
constexpr char NoneYet[] = "-";

constexpr float OnboardingSetBack = 50;
constexpr float SlideDistance = 10;
constexpr float SlideSeconds = 0.5f;
constexpr float MenuSetBack = 25;
constexpr float MenuZ = -10;
constexpr float MenuDriveSeconds = 1;

// Empty until the first question for it; being outside the component, it outlives any one
// SpawnPoint.
std::optional<std::string> selectedCarId;

bool IsOwned(const std::string& carId)
{
    // The order matters: an id without a preset counts as not owned before value() would need a
    // record for it.
    return GameData::FindCar(carId) && PlayerProfile::GetPlayerCarData(carId).value().isCollected();
}

std::string GrantFirstCar()
{
    const std::string& carId = GameData::AllAvailableCars().at(0)->m_CarId;
    PlayerCarData record = PlayerProfile::GetPlayerCarData(carId).value();
    // A first car that is already collected keeps its amount; only an uncollected one is set to 1.
    if (!record.isCollected()) {
        record.carCollectedAmount = 1;
        PlayerProfile::SavePlayerCarData(record, true);
    }
    lastUsableCar.Set(carId);
    return carId;
}

// The offset is added as it is, not turned by the car's rotation.
void Shift(Object& car, Vec3 by)
{
    car.SetPosition(car.Position() + by);
}

void BringIn(Object& car, std::string_view spawnDirection)
{
    if (spawnDirection == "onboardingSpawn") {
        Shift(car, -Axis::Forward * OnboardingSetBack);
    } else if (spawnDirection == "right" || spawnDirection == "left") {
        Shift(car, Axis::Right * (spawnDirection == "right" ? SlideDistance : -SlideDistance));
        // The slide ends at x 0, not at the x of the spawn point. On a point at x 0, "right"
        // starts at 10 and "left" at -10.
        Tween::MoveX(&car, 0, SlideSeconds).SetEase(Ease::OutSine);
    } else if (spawnDirection == "menuspawn") {
        if (const Ref<LightingManager> lighting = LightingManager::Instance())
            lighting->GarageSpotlight->SetActive(true);
        Shift(car, -Axis::Forward * MenuSetBack);
        // The drive ends at z -10 wherever the point lies. From a point at z 0 the car starts at
        // -25 and covers 15 units in one second.
        Tween::MoveZ(&car, MenuZ, MenuDriveSeconds).SetEase(Ease::Linear);
    }
}

void DressAsOwned(CarController& car, const CarPreset& preset)
{
    const PlayerCarData record = PlayerProfile::GetPlayerCarData(preset.m_CarId).value();
    const CarSkin* worn = preset.FindSkin(record.currentSkinId);
    const CarSkin& skin = worn ? *worn : preset.carSkins.at(0);

    RacerCarSkinSettings settings{.skinId = skin.skinId};
    std::optional<std::string> customColor;
    // The saved colour carries no "#", so one is put in front to test it. A valid custom colour
    // wins; otherwise the colour id is used, with 0 for text that is no number. A skin that is not
    // colorable gets neither.
    if (skin.isColorable && Color::FromHtml("#" + record.colorPicker))
        customColor = record.colorPicker;
    else if (skin.isColorable)
        settings.colorId = Text::ParseInt(record.currentColorId).value_or(0);
    car.SetCarSkin(skin, preset, settings, customColor);
}

} // namespace

Ref<SpawnPoint> SpawnPoint::Instance()
{
    static Ref<SpawnPoint> instance;
    return Scenes::FindOnce(instance);
}

std::string SpawnPoint::currentSelectedCarId()
{
    // The first read may therefore write to the save, by granting a car. Later reads answer from
    // memory.
    if (!selectedCarId)
        selectedCarId = IsOwned(LastUsableCar()) ? LastUsableCar() : GrantFirstCar();
    return *selectedCarId;
}

void SpawnPoint::SetCurrentSelectedCarId(std::string carId)
{
    lastSelectedCar.Set(carId);
    // A car that is merely looked at does not become the last usable one, so the next session
    // opens with an owned car again.
    if (IsOwned(carId))
        SetLastUsableCar(carId);
    selectedCarId = std::move(carId);
}

std::string SpawnPoint::LastUsableCar()
{
    return lastUsableCar.Get(NoneYet);
}

void SpawnPoint::SetLastUsableCar(const std::string& carId)
{
    lastUsableCar.Set(carId);
}

std::string SpawnPoint::LastPlayedCity()
{
    return lastPlayedCity.Get(NoneYet);
}

void SpawnPoint::SetLastPlayedCity(const std::string& cityId)
{
    lastPlayedCity.Set(cityId);
}

void SpawnPoint::SpawnCar(std::string_view spawnDirection)
{
    const auto preset = GameData::RequiredCar(currentSelectedCarId());

    if (spawnedCar) {
        spawnedCar->SetActive(false);
        Destroy(spawnedCar);
    }
    if (const Ref<CameraController> camera = CameraController::Instance())
        camera->GetObject()->SetPose(initialCameraPoint->Position(), initialCameraPoint->GetObject()->Rotation());

    // During onboarding the player stands on opponent point 1, and OpponentSpawnController gives
    // that opponent the player's point in return. The two conditions must stay in step.
    const Ref<Point> point =
        ZorvathsProfile::IsOnboardingCompleted() ? playerSpawnPoint : opponentsSpawnPoints.at(SwappedPoint);
    const Ref<CarController> car =
        Instantiate(preset->m_CarPrefab, {point->Position(), point->GetObject()->Rotation()});
    spawnedCar = car->GetObject();
    // The prefab's child "SpawnPoint" marks where the car meets the ground. If it lies 0.4
    // straight below the car's origin, the car is raised by 0.4, which brings the mark to the
    // point's height. A prefab without it stays where it was placed.
    if (const Ref<Object> ground = spawnedCar->Find("SpawnPoint"))
        Shift(*spawnedCar, Axis::Up * glm::distance(ground->Position(), spawnedCar->Position()));

    BringIn(*spawnedCar, spawnDirection);
    DressAsOwned(*car, *preset);
}
