/*
 * Each frame, OnFrame turns the target's place in the main camera's viewport into a direction from
 * the centre, then places and turns the arrow along it, or hides both images when there is none.
 * IsDue goes first, because DirectionToTarget uses Target without checking it. While enabled, the
 * indicator also listens for the player's finish and elimination, and either one destroys its
 * object.
 */
#include "race_ui/indicators/OffScreenIndicator.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectLayout.h"
#include "race/entity/PositioningCar.h"
#include "race/flow/GameController.h"
#include "race/road/WaypointCircuit.h"
#include "race_ui/GameUiController.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/physics/CarController.h"

REFLECT(OffScreenIndicator, FIELDS(Foreground, Background, ShowIfBehind, ProgressDistance), OPTIONAL(Target))
REFLECT(OffScreenIndicatorReference, OPTIONAL(Indicator))

namespace {
constexpr float MaxTargetDistance = 100;
} // namespace

void OffScreenIndicator::OnEnable()
{
    PositioningCar::CarFinishedRace.Add(this, [this](const Ref<CarController>& car) {
        if (car == GameController::PlayerCar())
            Destroy(GetObject());
    });
    GameController::PlayerEliminated.Add(this, [this] { Destroy(GetObject()); });
}

void OffScreenIndicator::OnDisable()
{
    PositioningCar::CarFinishedRace.RemoveAll(this);
    GameController::PlayerEliminated.RemoveAll(this);
}

void OffScreenIndicator::OnFrame()
{
    const std::optional<Vec2> direction = IsDue() ? DirectionToTarget() : std::nullopt;
    Foreground->SetActive(direction.has_value());
    Background->SetActive(direction.has_value());
    if (!direction)
        return;
    const Vec2 canvasSize = RectOf(GameUiController::Instance()->OffScreenIndicatorCanvasTransform)->Size();
    // With a direction of (1, 0) and a canvas 1920 wide, the offset is 1 * 0.25 * 1920 = 480 to
    // the right.
    RectOf(GetObject())->SetAnchoredPosition(*direction * DistanceFromViewportCenter * canvasSize);
    GetObject()->SetEulerAngles({0, 0, std::atan2(direction->y, direction->x) * Math::RadToDeg});
    // Done after the whole object has turned, so that the icon ends up upright.
    Foreground->SetEulerAngles(Vec3{0});
}

bool OffScreenIndicator::IsDue() const
{
    const Ref<CameraController> chase = CameraController::Instance();
    const Ref<CarController> player = GameController::PlayerCar();
    if (!Target || !player || (chase && chase->ThirdPerson))
        return false;
    const PositioningCar& progress = *player->PositioningCar();
    // CurrentLap counts from 1 here: on a circuit of 1000, a distance of 2300 in lap 3 gives 2300
    // - 1000 * 2 = 300.
    const float lapDistance =
        progress.GetSafeResetDistance() - progress.Circuit()->Length * float(progress.CurrentLap - 1);
    return ShowIfBehind ? ProgressDistance <= lapDistance : ProgressDistance >= lapDistance;
}

std::optional<Vec2> OffScreenIndicator::DirectionToTarget() const
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera || glm::distance(Target->Position(), camera->Position()) > MaxTargetDistance)
        return std::nullopt;
    const Vec3 point = camera->WorldToViewportPoint(Target->Position());
    if (point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1)
        return std::nullopt;
    const Vec2 seen = point.z < 0 ? -Vec2{point} : Vec2{point};
    return Vec2{Math::Normalized({seen - 0.5f, 0})};
}

void OffScreenIndicatorReference::OnDisable()
{
    if (Indicator)
        Destroy(Indicator->GetObject());
}
