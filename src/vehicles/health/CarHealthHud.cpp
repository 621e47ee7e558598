/*
 * Keeps the plate above a car up to date. SetupHUD ties it to a CarHealth, whose change event then
 * drives the fill, and starts a routine that subscribes to rank changes once the stage runs.
 * DeActivateHUD ends both the wait and that subscription and shrinks the object to nothing. The
 * plate's size is worked out anew in each late frame from the camera found at set-up.
 */
#include "vehicles/health/CarHealthHud.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "missions/stage/MissionControllerZorvaths.h"
#include "race/stage/StageController.h"
#include "race_ui/plates/PlayerRankHUD.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/health/CarHealth.h"
#include "vehicles/physics/CarController.h"

REFLECT(CarHealthHud, FIELDS(HealthBar, DamageValueText, RankingCountText, RankingStringText, TargetIndicator,
                             healthSliderImages, plate, scaleByDistance))

namespace {

constexpr float DamageSeconds = 0.5f;

} // namespace

void CarHealthHud::SetupHUD(Ref<CarHealth> health)
{
    _carHealth = health;
    if (const Ref<CameraController> rig = CameraController::Instance())
        _cameraTransform = rig->GetObject();
    SetActive(true);
    rankWait = StartRoutine(FollowRanks());
    health->OnHealthAmountChanged.Add(this, &CarHealthHud::ProgressHealthBar);
}

void CarHealthHud::OnLateFrame()
{
    if (_cameraTransform)
        plate->SetLocalScale(scaleByDistance.Evaluate(_cameraTransform->InverseTransformPoint(Position()).z));
}

Routine CarHealthHud::FollowRanks()
{
    // The stage is used below without a check, so the subscription has to wait until it runs.
    co_await Until(&StageController::IsStageRunning);
    StageController::Instance()->OnRaceRankChanged.Add(this, &CarHealthHud::SetRank);
}

void CarHealthHud::DeActivateHUD()
{
    // The wait has to end too, or a plate put away before the start would still subscribe once the
    // stage ran.
    rankWait.Stop();
    if (const Ref<StageController> stage = StageController::Instance())
        stage->OnRaceRankChanged.RemoveAll(this);
    GetObject()->SetLocalScale(0);
}

void CarHealthHud::ProgressHealthBar()
{
    HealthBar->SetFillAmount(_carHealth->Fraction());
}

void CarHealthHud::SetNonVisibleCarHealth()
{
    for (const Ref<Image>& image : healthSliderImages)
        image->SetEnabled(false);
}

void CarHealthHud::ShowDamage(int amount)
{
    // This also stops the earlier timer, which would cut the new number short: a second hit 0.4
    // seconds after the first would show for only 0.1.
    HideDamage();
    DamageValueText->SetText("-" + std::to_string(amount));
    DamageValueText->SetActive(true);
    damageTimer = CallAfter(DamageSeconds, [this] { HideDamage(); });
}

void CarHealthHud::HideDamage()
{
    damageTimer.Stop();
    DamageValueText->SetActive(false);
}

void CarHealthHud::SetRank()
{
    if (MissionControllerZorvaths::Instance()->ExecuteActive)
        PlayerRankHUD::WriteRank(*RankingCountText, *RankingStringText,
                                 PlayerRankHUD::GetRankingIndex(_carHealth->Car()) + 1);
}

void CarHealthHud::ActivateTargetIndicator()
{
    TargetIndicator->SetActive(true);
}

void CarHealthHud::ActivateTargetIndicator(float duration)
{
    ActivateTargetIndicator();
    Tween::DelayedCall(this, duration, [this] { TargetIndicator->SetActive(false); }).SetUnscaled();
}
