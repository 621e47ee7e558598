/*
 * Runs two loosely linked things at the start line: a routine that feeds the player's car throttle
 * and mirrors its revs in the bar, and a button that spends a perfect launch. OnStart sets the
 * state and follows the car's launch window, PerfectLaunchFill unlocks the button by setting
 * perfectActive, and OnPressedDepartureButton checks that flag and the stock before it spends
 * anything. SetLaunchText sets stop, which ends the rev routine at its next check.
 */
#include "race_ui/league/DepartureTimerBar.h"

#include "abilities/CarAbilityController.h"
#include "core/profile/PlayerProfile.h"
#include "core/save/StoredValue.h"
#include "engine/base/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "race/flow/GameController.h"
#include "race/setup/RaceSettings.h"
#include "race_ui/GameUiController.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "vehicles/physics/CarController.h"

REFLECT(DepartureTimerBar,
        FIELDS(PowerBarMask, departureInfoText, perfectLaunchAmountText, goText, perfectNoText, perfectNoReadyText,
               perfectLaunchImage, perfectLaunchImageBG, perfectLaunchFire, perfectLaunchMainBG,
               perfectLaunctButtonParent, perfectLauncStartButton),
        OPTIONAL(departureTutorialHand, BasicButton, departureInfoTime, bgActiveColor, bgDeactiveColor, toolTipButton,
                 toolTipText, AnimationDuration),
        HANDLERS(OnPressedDepartureButton, SetLaunchText, ActivatePerfectButton))

namespace {

/// Kept in the cloud too, so that a reinstall does not show the lesson again.
constexpr StoredFlag PerfectLaunchShowed{"ShowedPerfectLaunchToolTip", StoredFlag::IsOne, Storage::Mirrored};
/// The car revs up to this share of its rev range and holds there.
constexpr float RevShare = 0.7f;
/// The button is ready this long before its fill ends.
constexpr float ReadyBeforeFillEnds = 0.5f;
constexpr float IconPulseDelay = 2.5f;
constexpr float IconPulseScale = 1.4f;
constexpr float IconPulseTime = 0.35f;
constexpr int IconPulses = 20;

} // namespace

bool DepartureTimerBar::IsPerfectLaunchShowed()
{
    return PerfectLaunchShowed.Get();
}

void DepartureTimerBar::SetIsPerfectLaunchShowed(bool showed)
{
    PerfectLaunchShowed.Set(showed);
}

// Unlimited launches count as stock even at a count of zero, so the fill and the press both have
// to ask here rather than read the count.
bool DepartureTimerBar::HasStock()
{
    return PlayerProfile::PerfectLaunchBoosterCount() > 0 || PlayerCarAbilityViewController::limitlessPerfect;
}

void DepartureTimerBar::OnStart()
{
    speedOfDepartureBar = Random::Looks().Range(0.5f, 1.5f) * Time::Delta();
    currentVertical = 0;
    if (RaceSettings::IsTutorial() && toolTipButton)
        toolTipButton->SetActive(false);
    if (departureInfoTime)
        departureInfoTime->SetText("");
    currentPowerBarValue = 0;
    powerIsIncreasing = true;
    PowerBarON = true;
    perfectActive = false;
    SetPerfectLaunchText(PlayerProfile::PerfectLaunchBoosterCount());
    // With none to spend the button is full at once, and a press explains why nothing happens.
    if (!HasStock()) {
        perfectLaunchMainBG->SetFillAmount(1);
        perfectActive = true;
    }
    // The button follows the ability controller's launch window. Without a player car at this
    // moment neither handler is attached.
    if (const Ref<CarController> player = GameController::PlayerCar()) {
        const Ref<CarAbilityController> abilities = player->CarAbilityController();
        abilities->OnPerfectLauncTimeStarted.Add(this, &DepartureTimerBar::HandlePerfectLaunchTimeStarted);
        abilities->OnPerfectLaunchTimeFinished.Add(this, &DepartureTimerBar::HandlePerfectLauncTimeFinished);
    }
}

void DepartureTimerBar::HandlePerfectLaunchTimeStarted(Ref<CarAbilityController>)
{
    perfectLauncStartButton->SetInteractable(true);
}

void DepartureTimerBar::HandlePerfectLauncTimeFinished(Ref<CarAbilityController>)
{
    perfectLauncStartButton->SetInteractable(false);
    perfectLaunctButtonParent->SetActive(false);
}

void DepartureTimerBar::SetPerfectLaunchText(int amount, bool)
{
    perfectLaunchAmountText->SetText(PlayerCarAbilityViewController::limitlessPerfect ? "∞" : std::to_string(amount));
}

void DepartureTimerBar::PerfectLaunchFill()
{
    // Without stock OnStart has already filled and unlocked the button, so there is nothing to
    // animate.
    if (!HasStock())
        return;
    Tween::Tint(perfectLaunchImageBG, bgActiveColor, AnimationDuration);
    // With a duration of 3 s this fill ends at 2.5 s and unlocks the press, while the fire below
    // fills for the full 3 s. The duration has to stay above ReadyBeforeFillEnds, or no time is
    // left for this fill.
    Tween::Fill(perfectLaunchMainBG, 1, AnimationDuration - ReadyBeforeFillEnds).OnComplete(this, [this] {
        perfectActive = true;
    });
    Tween::Fill(perfectLaunchFire, 1, AnimationDuration);
    Tween::Scale(perfectLaunchImage, perfectLaunchImage->GetObject()->LocalScale() * IconPulseScale, IconPulseTime)
        .SetDelay(IconPulseDelay)
        .SetLoops(IconPulses, LoopType::Yoyo);
}

void DepartureTimerBar::Replay(const Ref<Label>& text)
{
    text->SetActive(true);
    if (const Ref<TweenAnimation> tween = text->GetComponent<TweenAnimation>())
        tween->Play();
}

void DepartureTimerBar::OnPressedDepartureButton()
{
    // Readiness is tested before stock. An empty stock still gets its own message, because OnStart
    // sets perfectActive in that case.
    if (!perfectActive) {
        Replay(perfectNoReadyText);
        return;
    }
    if (!HasStock()) {
        Replay(perfectNoText);
        return;
    }
    // Locked before the charge is spent, so that a second tap cannot spend another.
    perfectLauncStartButton->SetInteractable(false);
    if (!PlayerCarAbilityViewController::limitlessPerfect)
        PlayerProfile::SetPerfectLaunchBoosterCount(PlayerProfile::PerfectLaunchBoosterCount() - 1);
    // The bar registered with the race UI may be another instance than this one, and then it is
    // that bar whose routine has to stop and whose message has to show.
    if (const Ref<GameUiController> ui = GameUiController::Instance(); ui && ui->departureTimerBar)
        ui->departureTimerBar->SetLaunchText();
    else
        SetLaunchText();
    if (const Ref<CarController> player = GameController::PlayerCar())
        player->CarAbilityController()->StartDeparutere(-1);
    SetPerfectLaunchText(PlayerProfile::PerfectLaunchBoosterCount());
    perfectLaunctButtonParent->SetActive(false);
}

void DepartureTimerBar::SetLaunchText()
{
    stop = true;
    goText->SetActive(false);
    Replay(departureInfoText);
}

void DepartureTimerBar::StartWithPerfectLaunch()
{
    // The flag is not cleared again, so repeated calls start no second routine, even after the
    // first has ended.
    if (!std::exchange(revving, true))
        StartRoutine(Rev());
}

Routine DepartureTimerBar::Rev()
{
    while (!stop) {
        if (const Ref<CarController> car = GameController::PlayerCar()) {
            if (!GameController::RaceIsStarted())
                car->RevOnLine(true);
            const float range = car->GetMaxRPM() - car->GetMinRPM();
            // The share of the rev range in use: with limits of 1000 and 8000, 4500 rpm gives 3500
            // / 7000 = 0.5. A range of zero or less gives 0 instead of a division.
            const float value = range > 0 ? Math::Clamp01((car->EngineRPM() - car->GetMinRPM()) / range) : 0;
            PowerBarMask->SetValue(value);
            // Uses the choice made in the previous frame. Once the race has started, a released
            // throttle is no longer written as zero, which leaves the controls to others.
            if (pressing)
                car->UpdateControls(0, speedOfDepartureBar, false);
            else if (!GameController::RaceIsStarted())
                car->UpdateControls(0, 0, false);
            // Revs below the share call for throttle in the next frame and revs at or above it
            // release it, so the engine hovers around 0.7: about 5900 rpm between limits of 1000
            // and 8000.
            pressing = value < RevShare;
        }
        co_await NextFrame();
    }
}
