/*
 * Shows the rage meter filling, offers the button once it is full, and plays the launch when it is
 * pressed. The flag inRage steers the view from the full meter until the effect ends, and going
 * idle clears it together with the fills, the loop and the button's lock. The first time rage is
 * ready, a lesson borrows this view, freezes the race and waits for the press.
 */
#include "race_ui/rage/RageView.h"

#include "abilities/rage/RageObserver.h"
#include "core/save/StoredValue.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/entity/PositioningCar.h"
#include "race/stage/StageController.h"
#include "race_ui/FloatingText.h"
#include "race_ui/TimeScaleController.h"
#include "race_ui/rage/RageInstructionPanel.h"
#include "race_ui/reactions/GameplayReactionManager.h"
#include "vehicles/camera/CameraController.h"
#include "vehicles/camera/CameraShaker.h"
#include "vehicles/sound/HapticsManager.h"

REFLECT(RageView, FIELDS(rageIcon, rageFire, countDownFillImage, rageActivate, AddedRageText, rageLaunch, rageLoop),
        OPTIONAL(rageInstructionPanel), HANDLERS(HandleOnPressedRageActivateButton))

namespace {

constexpr StoredFlag RageUsed{"IsRageUsed"};
constexpr float IconFillTime = 0.5f;
constexpr int SmallestShownGain = 5;
constexpr float LaunchShakeAmount = 0.25f;
constexpr float LaunchJoltTime = 0.25f;
constexpr Vec3 LaunchPunch{0.25f, 0.35f, 0.25f};

using Reaction = GameplayReactionManager::ReactionType;

} // namespace

bool RageView::IsRageUsed()
{
    return RageUsed.Get();
}

void RageView::SetIsRageUsed(bool used)
{
    RageUsed.Set(used);
}

bool RageView::OnboardingShow()
{
    return StoredInt{"RageOnboarding"}.Get() > 0;
}

void RageView::OnEnable()
{
    // When a car's finish is announced, a lesson still waiting for its turn is dropped and cannot
    // open afterwards.
    PositioningCar::CarFinishedRace.Add(this, [this] { StopAllRoutines(); });
}

void RageView::OnDisable()
{
    PositioningCar::CarFinishedRace.RemoveAll(this);
}

void RageView::Reset()
{
    // A stage left in the middle of a rage never hears of the run's end.
    if (inRage)
        CameraController::WidenView(false);
    GetObject()->SetLocalScale(defaultScale);
    rageFire->SetFillAmount(0);
    // Comes last because it clears inRage, which the test above still needs.
    ShowIdle();
}

void RageView::ShowIdle()
{
    inRage = false;
    // A fill still under way would go on raising the icon after it is set to 0.
    Tween::Kill(rageIcon);
    rageIcon->SetFillAmount(0);
    countDownFillImage->SetFillAmount(0);
    rageLoop->Stop();
    ShowFire(false);
    rageActivate->SetInteractable(true);
}

void RageView::ShowFire(bool shown)
{
    rageFire->SetActive(shown);
    rageIcon->SetActive(!shown);
}

void RageView::HandleRageValueChanged(const RageObserver& rageObserver)
{
    const float share = rageObserver.RageValue / RageObserver::MaximumRageValue;
    rageFire->SetFillAmount(share);
    // During a rage the fire stands in for the icon, so only the fire follows the value.
    if (!inRage) {
        Tween::Kill(rageIcon);
        Tween::Fill(rageIcon, share, IconFillTime);
    }
    if (rageObserver.rageActivated) {
        // The end of the cooldown before it has hidden the ring.
        countDownFillImage->SetActive(true);
        countDownFillImage->SetFillAmount(share);
    }
}

void RageView::PlayAddedAmountAnimation(int value)
{
    // Gains under 5 are not shown, nor is one that arrives while an earlier text is still up.
    if (value >= SmallestShownGain && !floatingGain)
        floatingGain = FloatingText{}.Show(AddedRageText, fmt::format("+{}", value));
}

void RageView::HandleSliderFull()
{
    inRage = true;
    // Arms the launch sounds for one press; a second press in the same rage finds them spent.
    playSound = true;
    ShowFire(true);
    GameplayReactionManager::React(Reaction::RageReady);
    if (!IsRageUsed() && rageInstructionPanel)
        StartRoutine(Teach());
}

Routine RageView::Teach()
{
    // Another lesson may hold the race, and two must not overlap.
    co_await While([] { return StageController::InTutorial; });
    // The panel is about to take the view as its child, so its place is noted for the way back.
    const Ref<Object> home = GetObject()->Parent();
    const int siblingIndex = GetObject()->SiblingIndex();
    rageInstructionPanel->SetActive(true);
    rageInstructionPanel->SetRageInstructionPanel(*this);
    StageController::InTutorial = true;
    TimeScaleController::SetTimeScale(0);
    rageInstructionPanel->pressed.Set(this, [this, home, siblingIndex] {
        SetIsRageUsed(true);
        // The view leaves the panel before the panel is switched off, or it would vanish with it.
        GetObject()->SetParent(home);
        GetObject()->SetSiblingIndex(siblingIndex);
        rageInstructionPanel->SetActive(false);
        HandleOnPressedRageActivateButton();
        TimeScaleController::SetPreviousTimeScale();
        StageController::InTutorial = false;
    });
}

void RageView::HandleOnPressedRageActivateButton()
{
    // Raised before the test, so a listener that clears inRage, as ResetFire does, also prevents
    // the launch effects.
    OnPressedRageActivate.SafeInvoke();
    if (!inRage)
        return;
    SetIsRageUsed(true);
    // Stays locked until ShowIdle unlocks it, at the end of the effect or on a reset.
    rageActivate->SetInteractable(false);
    CameraController::WidenView(true);
    CameraShaker::ShakeIfAny(LaunchShakeAmount, LaunchJoltTime);
    HapticsManager::TriggerHaptics(HapticsManager::LaunchEffect);
    GameplayReactionManager::React(Reaction::RageUsed);

    // A punch cut off halfway leaves an odd scale, and the next would start from it; hence the
    // return to 2 first.
    Tween::Kill(GetObject());
    GetObject()->SetLocalScale(defaultScale);
    Tween::PunchScale(this, LaunchPunch, LaunchJoltTime, 20, 0.5f);
    if (std::exchange(playSound, false)) {
        rageLaunch->Play();
        rageLoop->Play();
    }
}

void RageView::RageEffectFinished()
{
    CameraController::WidenView(false);
    ShowIdle();
}

void RageView::HandleFirstCoolDownStartedOfRage()
{
    countDownFillImage->SetActive(true);
}

void RageView::HandleFirstCoolDownValueChanged(float remaining)
{
    // The ring fills as the time runs down: with a quarter of the cooldown remaining it stands at
    // 0.75.
    countDownFillImage->SetFillAmount(1 - remaining / RageObserver::firstCoolDownTime);
}

void RageView::HandleFirstCoolDownCompletedOfRage()
{
    countDownFillImage->SetActive(false);
}
