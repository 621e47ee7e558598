/*
 * Builds the scripted first race on start and holds it together frame by frame. OnStart lays the
 * road, spawns one car for each entry of `cars` and gives CarZ to the camera and the name plate;
 * OnFrame then evens out the speeds and moves the shown stretch of road along. The handlers find
 * cars by index in _cars, which runs parallel to `cars`, so neither list may be reordered alone.
 * Time changes are tweens owned by this component, which lets RestoreTimeAndSound stop them.
 */
#include "tutorial/intro/Tutorial.h"

#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "data/stages/CityScriptableObject.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "race/entity/PositioningCar.h"
#include "race/league/LeagueRoad.h"
#include "race/road/WaypointCircuit.h"
#include "race/setup/Racer.h"
#include "tutorial/intro/TutorialCamera.h"
#include "tutorial/intro/TutorialMine.h"
#include "tutorial/intro/TutorialNamePlate.h"
#include "tutorial/intro/TutorialRocket.h"
#include "tutorial/intro/TutorialSlick.h"
#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/effects/BallisticExplosionController.h"
#include "vehicles/lighting/LightingManager.h"
#include "vehicles/physics/CarController.h"

REFLECT(Tutorial, FIELDS(Circuit, city, road, cars, MinePrefab, RocketPrefab, SlickPrefab),
        OPTIONAL(IsPlaying, TutorialCamera, MusicAudioSource, TimescaleChangeCurve, NamePlate, FadeInOutImage,
                 ExplodingRelic, ExplodingRelicController, Intro, Outro, SkipIntro, roadLength, light),
        HANDLERS(DropSlick, DropMine, FireRocket, FollowCar, ChangeTimescale, RestoreTimeAndSound))

void Tutorial::OnStart()
{
    road->Lay(*city, roadLength);
    Circuit->Length = roadLength;
    for (const TutorialCar& car : cars) {
        const Ref<CarController> spawned = SpawnCar(car);
        _cars.push_back(spawned);
        // The fields are bound by exact name. A car with another name still joins _cars but gets
        // no field, and of two cars with one name the later is kept.
        for (auto [name, field] : {std::pair{"Relic", &Relic},
                                   {"CarZ", &CarZ},
                                   {"Discipline", &Discipline},
                                   {"Selam", &Selam},
                                   {"ThePlane", &ThePlane},
                                   {"Tank", &Tank}})
            if (car.name == name)
                *field = spawned;
    }
    // Shows the stretch around the start line, before OnFrame has measured where the cars are.
    road->ShowAround(-LeagueRoad::ShownBehind, 0);

    if (const Ref<LightingManager> lighting = LightingManager::Instance())
        lighting->SetTimeOfDay(light);
    // The member TutorialCamera hides the class of the same name inside this class, hence the
    // leading `::` on the type.
    if (TutorialCamera)
        if (const Ref<::TutorialCamera> camera = TutorialCamera->GetComponent<::TutorialCamera>())
            camera->FollowTarget = CarZ ? CarZ->GetObject() : nullptr;
    if (NamePlate)
        if (const Ref<TutorialNamePlate> plate = NamePlate->GetComponent<TutorialNamePlate>())
            plate->RacerCar = CarZ;
}

void Tutorial::RestoreTimeAndSound()
{
    // The tween goes first: a running ChangeTimescale would otherwise overwrite the scale and the
    // pitch on its next step.
    Tween::Kill(this);
    Time::SetScale(1);
    if (MusicAudioSource)
        MusicAudioSource->SetPitch(1);
    AudioMixer::SetVolume("gamesound", 0);
}

Ref<CarController> Tutorial::SpawnCar(const TutorialCar& car)
{
    const auto preset = GameData::RequiredCar(car.carId);
    // Lanes count up to the left while x falls, hence the minus: lane 2 lies at x = -2 *
    // laneDistance, and lane 0 at x = 0.
    const Vec3 at{-WaypointCircuit::laneDistance * float(car.lane), 0, car.z};
    const Ref<CarController> spawned = Instantiate(preset->m_CarPrefab, {at, {}, GetObject()});
    const CarSkin* skin = preset->FindSkin(car.skinId);
    // An unknown skinId falls back to the preset's first skin. A preset needs at least one, since
    // at(0) throws on an empty list.
    spawned->SetCarSkin(skin ? *skin : preset->carSkins.at(0), *preset, RacerCarSkinSettings{car.skinId, 0});
    spawned->GetObject()->SetName(car.name);
    spawned->SetCarConfig(float(GameData::GetLevelTorque(GameData::GetCarConfigWithId(car.carId).MaxMotorTorque, 1)));
    spawned->TutorialModeOn = true;

    // The reference requires that each car's prefab carries a DriftAIControl.
    DriftAIControl& driver = *spawned->DriftAIControlComponent;
    driver.SetAssignedLaneType(car.lane);
    spawned->PositioningCar()->TutorialModeOn = true;
    spawned->PositioningCar()->SetMoveState();
    driver.SetMoveState();
    driver.ChangeExecuteType(true);
    return spawned;
}

Ref<CarController> Tutorial::CarAt(int index) const
{
    // An index outside the list gives null, on which the handlers do nothing.
    return index >= 0 && index < int(_cars.size()) ? _cars[size_t(index)] : nullptr;
}

// The cars keep to their places in the pack, so that the camera always has the whole field: one that has fallen back
// from its place gains top speed, one that has pulled ahead loses some.
void Tutorial::KeepFormation()
{
    float pack = 0;
    int counted = 0;
    for (size_t i = 0; i < _cars.size() && i < cars.size(); ++i)
        if (_cars[i] && _cars[i]->GetObject()->IsActiveSelf()) {
            // Sums how far each active car has come from its starting place. Inactive cars are
            // left out, so a Relic that was swapped for its double does not hold the average back.
            pack += _cars[i]->Position().z - cars[i].z;
            ++counted;
        }
    // With no active car there is no average, and the division below would be by zero.
    if (counted == 0)
        return;
    pack /= float(counted);
    for (size_t i = 0; i < _cars.size() && i < cars.size(); ++i) {
        const Ref<CarController>& car = _cars[i];
        if (!car || !car->DriftAIControlComponent)
            continue;
        // Two cars with places 0 and 10 that stand at 100 and 114 have come 100 and 104, so pack
        // is 102. The first is 2 metres behind its place and gets a factor of 1.1, the second 2
        // metres ahead and gets 0.9. From 10 metres off, the factor stays at 1.5 or 0.5.
        const float behindPlace = pack + cars[i].z - car->Position().z;
        car->DriftAIControlComponent->speedCross =
            std::clamp(1 + behindPlace * FormationPull, 1 - FormationReach, 1 + FormationReach);
    }
}

void Tutorial::OnFrame()
{
    KeepFormation();
    // Starting from the infinities lets the first active car set both ends. With none active, rear
    // stays infinite and the road is left as it is.
    float rear = INFINITY;
    float front = -INFINITY;
    for (const Ref<CarController>& car : _cars) {
        if (!car || !car->GetObject()->IsActiveSelf())
            continue;
        rear = std::min(rear, car->Position().z);
        front = std::max(front, car->Position().z);
    }
    if (std::isfinite(rear))
        road->ShowAround(rear, front);
}

void Tutorial::DropSlick(int car)
{
    const Ref<CarController> target = CarAt(car);
    if (!target)
        return;
    const Ref<TutorialSlick> slick =
        Instantiate(SlickPrefab, {target->Position() + Axis::Forward * DropAhead, {}, GetObject()});
    // Handed over only after Instantiate returns, so nothing that the slick does while it is being
    // made can rely on it.
    slick->TargetCarController = target;
}

void Tutorial::DropMine(int car)
{
    const Ref<CarController> target = CarAt(car);
    if (!target)
        return;
    const Ref<TutorialMine> mine =
        Instantiate(MinePrefab, {target->Position() + Axis::Forward * DropAhead, {}, GetObject()});
    mine->Target = target->GetObject();
}

void Tutorial::FireRocket(int car)
{
    const Ref<CarController> target = CarAt(car);
    if (!target)
        return;
    // The rocket starts 30 metres behind the car and 6 above it, facing down the road.
    const Vec3 start = target->Position() - Axis::Forward * RocketBehind + Axis::Up * RocketHeight;
    const Ref<TutorialRocket> rocket =
        Instantiate(RocketPrefab, {start, Math::LookRotation(Axis::Forward), GetObject()});
    rocket->Target = target->GetObject();
    // exchange returns the old value, so the first rocket gets true and later ones false. A call
    // with a bad index has returned above and does not use up the first.
    rocket->IsFirstRocket = !std::exchange(firstRocketFired, true);
    rocket->RocketHit.Add(this, &Tutorial::HandleRocketHit);
}

void Tutorial::FollowCar(int car)
{
    const Ref<CarController> target = CarAt(car);
    // On a bad index the camera keeps the target it had.
    if (!target || !TutorialCamera)
        return;
    if (const Ref<::TutorialCamera> camera = TutorialCamera->GetComponent<::TutorialCamera>())
        camera->FollowTarget = target->GetObject();
}

void Tutorial::ChangeTimescale(float scale)
{
    // Starts from the scale of the moment, so a change can follow on another. It runs unscaled
    // because on game time it would slow itself down, and at a scale of 0 would stand still.
    Tween tween = Tween::Float(
                      this, [] { return Time::Scale(); }, scale, TimescaleChangeDuration,
                      [this](float value) {
                          // The pitch follows the scale but stops at 0.5: at a scale of 0.2 the
                          // music plays at half pitch.
                          Time::SetScale(value);
                          if (MusicAudioSource)
                              MusicAudioSource->SetPitch(std::max(value, 0.5f));
                      })
                      .SetUnscaled();
    // Without keys in the curve the tween keeps its default easing.
    if (!TimescaleChangeCurve.Keys().empty())
        tween.SetEase(TimescaleChangeCurve);
}

void Tutorial::HandleRocketHit(Ref<Object> target)
{
    // Only a hit on Relic, with a double set in the scene, goes further; hits on other cars change
    // nothing here.
    if (!Relic || target != Relic->GetObject() || !ExplodingRelic)
        return;
    // The double takes over Relic's place and turn before the two are switched, so that the swap
    // happens on the spot.
    ExplodingRelic->SetPose(Relic->Position(), Relic->GetObject()->Rotation());
    Relic->SetActive(false);
    ExplodingRelic->SetActive(true);
    // Started on the controller and not on this component, so the routine belongs to the
    // controller.
    if (ExplodingRelicController)
        ExplodingRelicController->StartRoutine(ExplodingRelicController->BallisticExplosion());
}
