/*
 * Turns holding the screen into driving in the manual view: a hold restores the car's full
 * ThirdPersonMultiplier, and letting go wears it down once FinishTriggered has fired. OnFrame()
 * passes each frame to HandleHeld() or HandleReleased(), or resets the state in other views. They
 * ask Fade() for a change, which UpdateIndicator() carries out over the following frames while it
 * moves the line and marker to the target point of DriftAIControl.
 */
#include "vehicles/driving/CarManualDriving.h"

#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Animator.h"
#include "engine/ui/UiQuery.h"
#include "race/entity/PositioningCar.h"
#include "race/flow/GameController.h"
#include "race_ui/GameUiController.h"
#include "vehicles/camera/CameraSwitchController.h"
#include "vehicles/driving/DriftAIControl.h"
#include "vehicles/physics/CarController.h"

REFLECT(CarManualDriving, FIELDS(IndicatorPrefab))

namespace {

constexpr char ColorProperty[] = "_MainColor";
constexpr float SecondsBeforeSlowdown = 2;
constexpr float LowestMultiplier = 0.1f;
constexpr float MarkerFollowRate = 10;

bool IsScreenHeld()
{
    // The first finger still down decides alone, and it does not count while it is on the
    // interface.
    for (const Finger& finger : Input::Fingers())
        if (!finger.IsLifted())
            return !UiQuery::HitAt(finger.position);
    return false;
}

/// The hint plays from its first frame whenever it is shown.
void ShowHint(bool shown)
{
    const Ref<GameUiController> ui = GameUiController::Instance();
    if (ui && ui->TouchToAccelerateTextAnimation)
        ui->TouchToAccelerateTextAnimation->SetActive(shown);
}

} // namespace

void CarManualDriving::OnEnable()
{
    PositioningCar::CarFinishedRace.Add(this, [this](const Ref<CarController>& finished) {
        if (finished->IsDrivenByPlayer())
            Retire();
    });
    GameController::PlayerEliminated.Add(this, &CarManualDriving::Retire);
}

void CarManualDriving::OnDisable()
{
    PositioningCar::CarFinishedRace.RemoveAll(this);
    GameController::PlayerEliminated.RemoveAll(this);
}

void CarManualDriving::OnStart()
{
    _enabled = true;
    car = GetComponent<CarController>();
    car->PositioningCar()->FinishTriggered.Add(this, [this] { _slowdownEnabled = true; });

    line = Instantiate(IndicatorPrefab);
    marker = line->GetObject()->Child(0)->GetComponent<MeshRenderer>();
    // The material's own alpha is kept as the goal of a fade-in.
    _fadeColor = marker->SharedMaterial()->GetColor(ColorProperty);
    SetIndicatorAlpha(0);
}

void CarManualDriving::OnDestroy()
{
    // The line was made as an object of its own, so it has to be removed by hand.
    if (line)
        Destroy(Ref<Object>(line->GetObject()));
}

void CarManualDriving::OnFrame()
{
    // Comes before the checks, so that the fade-out begun by Retire() still runs to its end.
    UpdateIndicator();
    if (!_enabled || !car->IsDrivenByPlayer())
        return;

    const Ref<CameraSwitchController> views = CameraSwitchController::Instance();
    if (!views || !views->ManualDriving) {
        ShowHint(false);
        // A multiplier lowered in the manual view would otherwise go on slowing the car in the
        // others.
        car->ThirdPersonMultiplier = 1;
        _notTouchingDownDelayTimerElapsed = 0;
        Fade(false);
    } else if (IsScreenHeld()) {
        HandleHeld();
    } else {
        HandleReleased();
    }
}

void CarManualDriving::Retire()
{
    _enabled = false;
    Fade(false);
}

void CarManualDriving::HandleHeld()
{
    // Once a hold has registered, there is nothing more to do until the release clears the flag.
    if (_touchingDown)
        return;
    ShowHint(false);
    _touchingDownDelayTimerElapsed += Time::RealDelta();
    if (_touchingDownDelayTimerElapsed <= TouchingDownRegisterDelay)
        return;
    car->ThirdPersonMultiplier = 1;
    Fade(true);
    _touchingDown = true;
    _notTouchingDownDelayTimerElapsed = 0;
}

void CarManualDriving::HandleReleased()
{
    Fade(false);
    _touchingDown = false;
    _touchingDownDelayTimerElapsed = 0;
    if (!_slowdownEnabled)
        return;
    _notTouchingDownDelayTimerElapsed += Time::RealDelta();
    // The wait counts real time, the loss game time. At 1 per second, the multiplier falls from 1
    // to about 0.1 in 0.9 seconds; as the test precedes the step, it can end slightly below that.
    if (_notTouchingDownDelayTimerElapsed > SecondsBeforeSlowdown && car->ThirdPersonMultiplier > LowestMultiplier) {
        car->ThirdPersonMultiplier -= Time::Delta();
        ShowHint(true);
    }
}

void CarManualDriving::Fade(bool in)
{
    // The handlers call this every frame, so only a change of direction may start a fade;
    // otherwise it would begin anew each time.
    if (std::exchange(_fadingIn, in) == in)
        return;
    _fading = true;
    _fadeElapsed = 0;
    // Starts from the alpha reached so far, so a fade turned round halfway does not jump.
    _fadeStartAlpha = line->startColor.a;
    _fadeTargetAlpha = in ? _fadeColor.a : 0;
}

void CarManualDriving::SetIndicatorAlpha(float alpha)
{
    Color color = _fadeColor;
    color.a = alpha;
    line->startColor = line->endColor = color;
    marker->Overrides().SetColor(ColorProperty, color);
    line->SetActive(alpha > 0);
}

void CarManualDriving::UpdateIndicator()
{
    if (_fading) {
        _fadeElapsed += Time::RealDelta();
        const float progress = _fadeElapsed / (_fadingIn ? FadeInDuration : FadeOutDuration);
        SetIndicatorAlpha(Math::Lerp(_fadeStartAlpha, _fadeTargetAlpha, progress));
        _fading = progress < 1;
    }
    const Vec3 target = car->DriftAIControlComponent->TargetPoint;
    const Vec3 gap = target - marker->Position();
    // The marker's speed is 10 times the squared gap: 40 m/s at 2 m, but 2.5 m/s at 0.5 m. It
    // catches up fast from afar and settles gently.
    marker->GetObject()->SetPosition(
        Math::MoveTowards(marker->Position(), target, Time::Delta() * MarkerFollowRate * glm::dot(gap, gap)));
    line->SetPosition(0, Position());
    line->SetPosition(1, marker->Position());
}
