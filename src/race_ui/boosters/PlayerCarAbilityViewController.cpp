/*
 * Keeps the booster buttons in step with the boosters of the player's car. Init takes the car's
 * controller, fills up to three slots and starts staggered cooldowns, and each button is then
 * wired in both directions. A press shows the ability and a release asks the controller to
 * implement it, but the use is counted and the cooldown started when the booster itself reports
 * that it has begun. `abilityViewCustom` pairs buttons with boosters for the handlers; after
 * ResetBoosters has emptied it, those that look up their pair find nothing and return.
 */
#include "race_ui/boosters/PlayerCarAbilityViewController.h"

#include "abilities/CarAbilityController.h"
#include "abilities/boosters/AimedBooster.h"
#include "abilities/observers/ComboObserver.h"
#include "abilities/rage/RageObserver.h"
#include "data/boosters/BoosterPreset.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/widgets/Pinned.h"
#include "menu/widgets/ZorvathsCanvasScaler.h"
#include "missions/menu/MissionController.h"
#include "race/setup/Racer.h"
#include "race_ui/GameUiController.h"
#include "race_ui/boosters/CustomAbilityView.h"
#include "race_ui/boosters/SpecialAbilityView.h"
#include "race_ui/league/TotalComboView.h"
#include "race_ui/rage/RageView.h"
#include "race_ui/results/CountdownPanel.h"
#include "race_ui/results/EndGameResultObserver.h"
#include "tutorial/BoosterInstructionPanel.h"
#include "vehicles/sound/HapticsManager.h"

// The optional references lie outside its own template; the interface that uses it binds them.
REFLECT(PlayerCarAbilityViewController,
        FIELDS(customButtonPrefab, BoosterFirstSlot, BoosterSecondSlot, BoosterThirdSlot, maskFillList,
               rageTutorialHandPrefab, specialAbilityView, dontNeedUseText, instantBoosterParent, instantBoosterStock,
               instantBoosterText, instantBoosterTextEndless, instantBoosterImage, instantBoosterCoolDownImage),
        FIELDS(perfectState, perfectStateImages, perfectStateSounds, notUsable, instantBoosterUsed, turboTutorial),
        OPTIONAL(boosterInstructionPanel, rageView, boostersState, tutorialAlertHand))

namespace {
/// Each button waits this much longer than the one before it at the start of a race.
constexpr float FirstCoolDownStep = 5;
/// The slots stand round the right steering arrow; a squarer screen has the height to stand them further out.
constexpr Vec2 ArrowCentre{-140, 140};
constexpr float TabletSpread = 1.16f;
} // namespace

void PlayerCarAbilityViewController::OnDisable()
{
    if (countdownPanel)
        Destroy(countdownPanel->GetObject());
}

void PlayerCarAbilityViewController::InitPlayerCarAbilityViewController(Ref<CarAbilityController> carAbilityController)
{
    // The member has to be set before the loop below, because SetBooster reads the controller from
    // it and not from an argument.
    CarAbilityController& abilities = *(PlayerCarAbilityController = std::move(carAbilityController));
    abilities.OnCancelUsage.Add(this, &Self::BreakAllShow);
    // Boosters already in the list get their buttons from the loop, and later ones through this
    // event. SetBooster skips a booster that has a button, so hearing of one twice does no harm.
    abilities.OnNewBoosterAdded.Add(this, &Self::SetBooster);
    abilities.OnExposedStateChanged.Add(this, &Self::OnStateChangedNonExposable);
    SpreadForScreen();
    for (const Ref<Booster>& booster : abilities.CarAbilities)
        SetBooster(booster);
    SetInstantBoosterView();

    // A scene without this interface goes without the combo view; the rage meter and the cooldowns
    // are still set up.
    if (const Ref<GameUiController> ui = GameUiController::Instance()) {
        ui->totalComboView->InitTotalComboView(abilities.comboObserver->racer->racerCurrentComboScore);
        ui->totalComboView->SetActive(true);
    }
    BindRage(abilities.rageObserver);

    // The map keeps the order in which the buttons were made, so three buttons start with waits of
    // 5, 10 and 15 seconds.
    float seconds = 0;
    for (const auto& [view, booster] : abilityViewCustom) {
        seconds += FirstCoolDownStep;
        view->StartTimer(seconds, seconds);
    }
}

void PlayerCarAbilityViewController::SpreadForScreen()
{
    const std::array<Ref<Object>, 5> around{BoosterFirstSlot->Parent(), BoosterSecondSlot->Parent(),
                                            BoosterThirdSlot->Parent(), instantBoosterParent,
                                            specialAbilityView->GetObject()};
    // The template's places are stored on the first call and reused later. Reading them again on a
    // second Init would spread places that are already spread, and a factor of 1.16 would become
    // about 1.35.
    if (authoredPlaces.empty())
        for (const Ref<Object>& part : around)
            authoredPlaces.push_back(part->GetComponent<RectLayout>()->AnchoredPosition());
    const float spread = ZorvathsCanvasScaler::isTablet ? TabletSpread : 1;
    // Scales each part's distance from the arrow's centre and not its raw position. On a tablet a
    // slot at (-140, 340), 200 above the centre, moves to 232 above it, which is (-140, 372). With
    // a spread of 1 the parts return to their stored places.
    for (size_t index = 0; index < around.size(); ++index)
        around[index]->GetComponent<RectLayout>()->SetAnchoredPosition(ArrowCentre +
                                                                       (authoredPlaces[index] - ArrowCentre) * spread);
}

void PlayerCarAbilityViewController::BindRage(Ref<RageObserver> rage)
{
    rageView->Reset();
    // The view stays with the panel from stage to stage, so its two events are Set to the current
    // handlers; adding them at each Init would pile up calls to earlier observers. The observer's
    // own events are added, since they come with the car.
    rageView->OnPressedRageActivate.Set(rage, &RageObserver::ActivateRage);
    rageView->ShowRageMessage.Set(this, &Self::SetBoosterTextState);
    rage->OnRageValueChanged.Add(this, [this, rage] { rageView->HandleRageValueChanged(*rage); });
    rage->OnRageAdded.Add(rageView, &RageView::PlayAddedAmountAnimation);
    rage->FirstCoolDownStartedOfRage.Add(rageView, &RageView::HandleFirstCoolDownStartedOfRage);
    rage->OnLastValueAtFirstCoolDown.Add(this, [this](const Ref<RageObserver>&, float remaining) {
        rageView->HandleFirstCoolDownValueChanged(remaining);
    });
    rage->FirstCoolDownCompletedOfRage.Add(rageView, &RageView::HandleFirstCoolDownCompletedOfRage);
    rage->OnRageCannotUse.Add(rageView, &RageView::HandlRageCannotUse);
    rage->OnRageSliderFull.Add(this, &Self::HandleRageSliderFull);
    rage->OnRageEffectFinished.Add(rageView, &RageView::RageEffectFinished);
    rage->OnRageInitiliazed.Add(this, [this] { rageView->SetActive(true); });
}

void PlayerCarAbilityViewController::ResetBoosters()
{
    for (const auto& [view, booster] : abilityViewCustom) {
        // For a booster with lockInRage, ListenToBooster has moved this object out of the button
        // and under the panel. Destroying the button alone would then leave the cover on the
        // screen.
        Destroy(view->lockGameObject);
        Destroy(view->GetObject());
    }
    abilityViewCustom.clear();
    instantBoosterCoolDownImage->SetFillAmount(0);
    instantBoosterParent->SetActive(false);
}

void PlayerCarAbilityViewController::SetBooster(Ref<Booster> booster)
{
    const std::array slots{BoosterFirstSlot, BoosterSecondSlot, BoosterThirdSlot};
    const auto& boosters = PlayerCarAbilityController->CarAbilities;
    // The slot is the booster's place in CarAbilities, not the number of buttons made so far, so a
    // booster keeps its slot whatever order the calls come in. A fourth booster has index 3 and
    // gets no button.
    const auto slot = size_t(std::ranges::find(boosters, booster) - boosters.begin());
    if (slot >= slots.size() || ViewOf(booster))
        return;

    const View view = Instantiate(customButtonPrefab, slots[slot]);
    view->GetObject()->SetName(fmt::format("Booster{}", slot + 1));
    view->SetSlotKey(int(slot));
    view->isNotUsableInstantBooster = true;
    view->SetCustomAbilityView(*booster);
    // The pair goes into the map before any event is wired, because the handlers find the booster
    // or the button through it.
    abilityViewCustom[view] = booster;
    if (IsCounted(*view))
        view->ShowRemaining(booster->playerBoosterData.remainingAmount);
    else
        view->ShowUnlimited();
    ListenToButton(view);
    ListenToBooster(booster, view);
    view->SetActive(true);
}

// Events that need the booster, the stock or the message label go to the panel, while the cooldown
// info goes straight back to the button. A refusal has two listeners and so gives both text and
// sound; a cancellation gives text alone.
void PlayerCarAbilityViewController::ListenToButton(View view)
{
    view->OnPressedDonwCustomAbilityView.Add(this, &Self::HandlePressedDownAbility);
    view->OnPressedUpCustomAbilityView.Add(this, &Self::HandlePressedUpAbility);
    view->OnPressedDownCancelled.Add(this, &Self::HandleCancelledPressedDownAbility);
    view->OnPressedAtCoolDownInfo.Add(view, &CustomAbilityView::ShowAbilityView);
    view->OnTimerEnded.Add(this, &Self::SetBoosterInstructionPanel);
    view->OnBoosterNotReadyMessage.Add(this, &Self::SetBoosterTextState);
    view->OnBoosterNotReadyMessage.Add(notUsable, &AudioSource::Play);
    view->OnBoosterCancelled.Add(this, &Self::SetBoosterTextState);
    view->ReduceRemaingBooster.Add(this, &Self::HandleReduceAbilityView);
    view->OnUpdateReaminingBoosterCount.Add(this, &Self::SetInstantBoosterView);
    view->OnUsedWithInstantBooster.Add(this, &Self::HandleShowInstantBoosterFill);
    view->cantUsedInstantBooster.Add(this, &Self::Blink);
    view->OnPressedAdButton.Add(this, &Self::HandlePressedAdButton);
}

// The button owns these subscriptions, so a booster that outlives it changes nothing.
void PlayerCarAbilityViewController::ListenToBooster(Ref<Booster> booster, View view)
{
    booster->OnBoosterStartUsed.Add(view, [this, booster] { AbilityStartedUsing(booster); });
    booster->InitCoolDownStart.Add(view, [view](const Ref<Booster>&, float time) { view->StartTimer(time, time); });
    booster->InitCooldDonwTimeFinish.Add(view, [this, booster] { HandleFinishedFirstCoolDown(booster); });
    booster->DontNeedUseMesssage.Add(view, [this](const std::string& message) { ShowCantUsableText(message); });
    // One handler serves both the start and the end of rage, because it copies whatever
    // coolDownCross the booster has at that moment. The booster must therefore change the value
    // before it raises either event.
    const auto followCoolDownSpeed = [view, booster] { view->crossValue = booster->coolDownCross; };
    booster->OnStartedRageMode.Add(view, followCoolDownSpeed);
    booster->OnFinishRageMode.Add(view, followCoolDownSpeed);
    if (booster->lockInRage) {
        booster->OnLockedStateChangedBooster.Add(
            view, [this](const Ref<Booster>& locked, bool state) { HandleLockedState(locked, state); });
        // There it covers the button, and takes the presses in its place.
        view->lockGameObject->SetParent(GetObject());
    }
}

// The map is keyed by button, so this direction is a scan, while BoosterOf is a direct lookup.
Ref<CustomAbilityView> PlayerCarAbilityViewController::ViewOf(Ref<Booster> booster) const
{
    for (const auto& [view, shown] : abilityViewCustom)
        if (shown == booster)
            return view;
    return nullptr;
}

Ref<Booster> PlayerCarAbilityViewController::BoosterOf(const View& view) const
{
    const Ref<Booster>* booster = abilityViewCustom.Find(view);
    return booster ? *booster : nullptr;
}

float PlayerCarAbilityViewController::GetAbilityTime(View view) const
{
    // The view must still be in the map, as the booster is used here without a check. After
    // ResetBoosters no earlier view qualifies.
    return BoosterOf(view)->coolDownTime;
}

void PlayerCarAbilityViewController::HandleUsed(float coolDownTime)
{
    specialAbilityView->StartCoolDown(coolDownTime);
}

void PlayerCarAbilityViewController::BreakAllShow()
{
    for (const auto& [view, booster] : abilityViewCustom)
        if (booster)
            booster->BreakShowAbility();
}

void PlayerCarAbilityViewController::OnStateChangedNonExposable(bool notExposable)
{
    for (const auto& [view, booster] : abilityViewCustom)
        view->notExposable = notExposable;
}

void PlayerCarAbilityViewController::HandlePressedDownAbility(View view)
{
    const Ref<Booster> booster = BoosterOf(view);
    if (!booster)
        return;
    PlayerCarAbilityController->ShowAbility(booster);
    // Checking for an exposed car is a matter for aimed boosters alone; for other kinds the cast
    // gives null and the press just shows the ability.
    if (auto* aimed = dynamic_cast<AimedBooster*>(booster.Get()))
        aimed->CheckExposedCar();
}

void PlayerCarAbilityViewController::HandlePressedUpAbility(View view)
{
    const Ref<Booster> booster = BoosterOf(view);
    // The count is tested again here because OnPressedOneTouch calls Fire without looking at it.
    if (!booster || view->remainingCountisZero)
        return;
    // Set on the attempt, so it becomes true even when the booster then doesn't start. The count
    // and the cooldown wait for AbilityStartedUsing.
    BoosterFirstUsed = true;
    booster->BreakShowAbility();
    PlayerCarAbilityController->ImplementAbility(booster);
}

void PlayerCarAbilityViewController::HandleCancelledPressedDownAbility(View view)
{
    const Ref<Booster> booster = BoosterOf(view);
    if (!booster)
        return;
    booster->BreakShowAbility();
    if (auto* aimed = dynamic_cast<AimedBooster*>(booster.Get()))
        aimed->CancelTargetIndicator();
}

// Called through the booster's OnBoosterStartUsed and not from the button's release. A release
// that starts nothing therefore leaves the cooldown, the missions and the remaining count as they
// were.
void PlayerCarAbilityViewController::AbilityStartedUsing(Ref<Booster> booster)
{
    const View view = ViewOf(booster);
    if (!view)
        return;
    if (const Ref<MissionController> missions = MissionController::Existing())
        missions->TrackUsedBooster(view->boosterPreset->AbilityId);
    EndGameResultObserver::BoosterUsed(booster);
    view->SetConsumed();
    view->StartTimer(booster->coolDownTime, booster->coolDownTime);
    HapticsManager::TriggerHaptics(HapticsManager::LightFeedback);
    // Boosters that aren't counted go through the same cooldown but lose nothing from their
    // amount.
    if (IsCounted(*view))
        ChangeRemaining(booster, -1);
}

void PlayerCarAbilityViewController::HandleFinishedFirstCoolDown(Ref<Booster> booster)
{
    const View view = ViewOf(booster);
    if (!view)
        return;
    turboTutorialView = view;
    view->SetReady();
    // From here on the key and pointer handlers let an instant booster skip this button's
    // cooldown. The flag is set before the call below, which runs once for each button that
    // finishes and not just for the last one.
    view->isFirstCompleted = true;
    HandleInitInstantBoosterAfterLastCollDownFinish();
}

void PlayerCarAbilityViewController::HandleLockedState(Ref<Booster> booster, bool state)
{
    const View view = ViewOf(booster);
    if (!view)
        return;
    // The cover hangs under the panel and doesn't follow the button by itself, so it is put back
    // in place and its scale reset at each change, before it is shown or hidden.
    Pinned::To(view->lockGameObject, view->GetObject());
    view->lockGameObject->SetLocalScale(1);
    view->lockGameObject->SetActive(state);
    view->ShowLocked(state);
}
