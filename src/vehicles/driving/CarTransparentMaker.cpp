/*
 * Runs a car's ghost phase from SetTransculent to SetDefault. Starting one records the real
 * materials, paints the ghost material, hides lights and shadow and switches off collisions with
 * other cars. OnPhysicsStep then counts the time and, once it is over, waits for free space before
 * it calls SetDefault to undo all this. The flag _isTransparent ties the steps together: it
 * decides whether materials may be recorded afresh, whether rage handlers are added and whether
 * materials are put back.
 */
#include "vehicles/driving/CarTransparentMaker.h"

#include "abilities/CarAbilityController.h"
#include "abilities/rage/RageObserver.h"
#include "engine/base/Lists.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "race/flow/GameController.h"
#include "race/traffic/DummyCar.h"
#include "race/traffic/DummyTraficController.h"
#include "vehicles/effects/FXController.h"
#include "vehicles/physics/CarController.h"

REFLECT(CarTransparentMaker, FIELDS(transparenctTime))

namespace {

constexpr float Distortion = 0.3f;
/// Half the size of the space that must be free of other cars before a ghost turns solid.
constexpr Vec3 Clearance{2, 2, 3};

} // namespace

void CarTransparentMaker::OnWake()
{
    car = GetComponent<CarController>();
    CarMask = LayerMask::Only(Layers::Find("Car").value());
}

void CarTransparentMaker::Init()
{
    // Without its car this records nothing; SetTransculent calls Init again, so the renderers are
    // still collected before a ghost is shown.
    if (!car)
        return;
    std::vector<Ref<MeshRenderer>> renderers;
    if (car->BaseView)
        renderers = car->BaseView->GetComponentsInChildren<MeshRenderer>(Hidden::Include);
    for (const Wheel& wheel : car->Wheels())
        for (const Ref<MeshRenderer>& renderer : wheel.WheelCollider->GetComponentsInChildren<MeshRenderer>())
            renderers.push_back(renderer);

    // What a ghost wears is not its real material.
    if (!_isTransparent)
        transparentViews.clear();
    // During a ghost the entries already held keep their real material, and just the renderers
    // that are new, such as those of a new body, are added.
    for (const Ref<MeshRenderer>& renderer : renderers)
        if (!Lists::Contains(transparentViews, renderer, &TransparentView::renderer))
            transparentViews.push_back({renderer, renderer->SharedMaterial()});
}

void CarTransparentMaker::SetTransculent(bool ability)
{
    // Must come before ShowGhost, which replaces the very materials that are recorded here.
    Init();
    if (const Ref<FXController> effects = FXController::Existing())
        ShowGhost(ability ? effects->GhostMaterial : effects->GhostResetMaterial);
    ShowLightsAndShadow(false);
    // Sticks once set: a booster's ghost that follows a reset within the same phase does not clear
    // it, so SetDefault still makes the call that pairs with ExposableAndUsage.
    wasReset = wasReset || !ability;
    if (!ability && car->CarAbilityController())
        car->CarAbilityController()->ExposableAndUsage();

    // A raging ghost rams like any other car.
    const Ref<RageObserver> rage = Rage();
    // A restarted ghost already has its handlers, so they are added at the first start alone. This
    // is why _isTransparent is set further down.
    if (rage && !_isTransparent) {
        rage->OnRageStarted.Add(this, [this] { IgnoreCollision(false); });
        rage->OnRageFinished.Add(this, [this] { IgnoreCollision(true); });
    }
    IgnoreCollision(!rage || !rage->rageActivated);

    _transparentElapsed = 0;
    _isTransparent = true;
    TransparencyStatusChanged.SafeInvoke(car, true);
}

void CarTransparentMaker::SetDefault()
{
    if (const Ref<RageObserver> rage = Rage()) {
        rage->OnRageStarted.RemoveAll(this);
        rage->OnRageFinished.RemoveAll(this);
    }
    // Read and cleared in one go, so the next ghost starts without a reset on record.
    if (std::exchange(wasReset, false) && car->CarAbilityController())
        car->CarAbilityController()->ActivateExposableAndUsage();
    // Without a ghost the materials stay as they are. The flag is tested here, so it may be
    // cleared only after this loop. A renderer that has gone since it was recorded is skipped.
    for (const TransparentView& view : transparentViews)
        if (view.renderer && _isTransparent)
            view.renderer->SetMaterial(view.realMaterial);
    ShowLightsAndShadow(true);
    IgnoreCollision(false);
    _isTransparent = false;
    TransparencyStatusChanged.SafeInvoke(car, false);
}

void CarTransparentMaker::ShowGhost(const std::shared_ptr<Material>& material)
{
    // A larger body gets a smaller value: at a scale of 1.5 it is 0.3 / 1.5 = 0.2. Without a body
    // the scale counts as 1.
    const float bodyScale = car->BaseView ? car->BaseView->GetObject()->LocalScale().x : 1;
    for (const TransparentView& view : transparentViews) {
        if (view.renderer) {
            view.renderer->SetMaterial(material);
            view.renderer->Overrides().SetFloat("_DistortionIntensity", Distortion / bodyScale);
        }
    }
}

void CarTransparentMaker::ShowLightsAndShadow(bool shown)
{
    car->CarLights->SetActive(shown);
    car->ShadowPlane->SetActive(shown);
}

Ref<RageObserver> CarTransparentMaker::Rage() const
{
    return car->CarAbilityController() ? car->CarAbilityController()->rageObserver : nullptr;
}

void CarTransparentMaker::IgnoreCollision(bool state)
{
    // Other cars read this flag when they set their own collisions, so it must match what is
    // applied below.
    passesThroughCars = state;
    // Gathered once: a race car's hierarchy is large, and this meets every car in the race.
    const auto own = GetObject()->GetComponentsInChildren<Collider>(Hidden::Include);
    for (const Ref<CarController>& other : GameController::AllCars()) {
        if (!other || other == car)
            continue;
        // Turning solid must not take another ghost's immunity away.
        const bool otherPasses = other->CarTransparentMaker && other->CarTransparentMaker->passesThroughCars;
        // A pair collides again only when neither car is a ghost. If this car turns solid while
        // the other still passes through, the pair stays ignored until the other one's SetDefault.
        Physics::IgnoreCollision(own, *other->GetObject(), state || otherPasses);
    }
    if (const Ref<DummyTraficController> traffic = DummyTraficController::Instance()) {
        for (const Ref<DummyCar>& other : traffic->dummyCars)
            Physics::IgnoreCollision(own, *other->GetObject(), state);
        for (const Ref<DummyCar>& other : traffic->dummyCarsQueue)
            Physics::IgnoreCollision(own, *other->GetObject(), state);
    }
}

void CarTransparentMaker::OnPhysicsStep()
{
    if (!_isTransparent)
        return;
    // Space is not checked until the time has run out. From then on it is checked at each step, so
    // a ghost inside another car lasts longer than transparenctTime.
    if (_transparentElapsed <= transparenctTime)
        _transparentElapsed += Time::PhysicsStep;
    else if (!OverlapsAnotherCar())
        SetDefault();
}

bool CarTransparentMaker::OverlapsAnotherCar() const
{
    const Ref<Object> ownRoot = GetObject()->Root();
    // Colliders under the car's own root do not count, as they could otherwise keep it a ghost for
    // good. The box turns with the car and measures 4 by 4 by 6.
    return std::ranges::any_of(Physics::OverlapBox(Position(), Clearance, GetObject()->Rotation(), CarMask),
                               [&](const Ref<Collider>& other) { return other->GetObject()->Root() != ownRoot; });
}

void CarTransparentMaker::OnFrame()
{
    if (Input::DebugKeyPressed(Key::T) && car->IsDrivenByPlayer())
        SetTransculent(true);
}
