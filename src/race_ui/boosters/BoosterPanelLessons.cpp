/*
 * Teaches the player to use boosters and rage during a race. A booster lesson freezes time, shows
 * a copy of the real button and, once that is pressed, ends the freeze and fires the real booster.
 * The alert methods close a tutorial hint, give back time, sound and controls, then pass on to the
 * rage lesson if it is due. AlertClose and HandleRageSliderFull can call each other, and the saved
 * rage flag keeps them from looping.
 */
#include "abilities/CarAbilityController.h"
#include "abilities/boosters/Missile.h"
#include "abilities/rage/RageObserver.h"
#include "core/profile/PlayerProfile.h"
#include "core/util/SetActiveIfBound.h"
#include "data/boosters/BoosterPreset.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/PointerTrigger.h"
#include "menu/widgets/Pinned.h"
#include "race/stage/StageController.h"
#include "race_ui/TimeScaleController.h"
#include "race_ui/boosters/CustomAbilityView.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "race_ui/rage/RageView.h"
#include "tutorial/BoosterInstructionPanel.h"

namespace {

/// A copy of the button just above the lesson's veil. Pressing it, or its key, ends the lesson.
Ref<Object> CopyIntoLesson(Ref<CustomAbilityView> view, Ref<BoosterInstructionPanel> lesson)
{
    const Ref<CustomAbilityView> copy = Instantiate(view, {view->Position(), Quat{}, lesson->GetObject()});
    Pinned::To(copy->GetObject(), view->GetObject());
    copy->IsClosed = true;
    copy->AdsButton->SetActive(false);
    copy->GetComponent<PointerTrigger>()->OnClick.Add(lesson, &BoosterInstructionPanel::HandlePressed);
    copy->GetObject()->SetName("LessonBooster");
    copy->GetObject()->SetSiblingIndex(1);
    return copy->GetObject();
}

} // namespace

void PlayerCarAbilityViewController::SetBoosterInstructionPanel(View view)
{
    const StoredInt explained{"Instruction" + view->boosterPreset->AbilityId};
    // Behind another lesson, this one waits for the button's next cooldown.
    if (explained.Get() != 0 || StageController::InTutorial)
        return;
    // Saved before the lesson is shown, so one that is cut short is not given again.
    explained.Set(1);
    StageController::InTutorial = true;

    const Ref<Object> copy = CopyIntoLesson(view, boosterInstructionPanel);
    boosterInstructionPanel->Set(view, *view->boosterPreset);
    TimeScaleController::SetTimeScale(0);
    // InTutorial stays true until the booster has been fired and the panel hidden, so no other
    // booster lesson can start in between.
    boosterInstructionPanel->completed = [this, view, copy] {
        Destroy(copy);
        TimeScaleController::SetTimeScale(1);
        // The cast gives null for other boosters, which go straight to the firing below. A missile
        // with no uses left skips this too.
        if (auto* missile = dynamic_cast<Missile*>(BoosterOf(view).Get()); missile && !view->remainingCountisZero) {
            missile->CheckFast();
            missile->useIfNull = true;
        }
        HandlePressedUpAbility(view);
        boosterInstructionPanel->SetActive(false);
        StageController::InTutorial = false;
    };
    boosterInstructionPanel->SetActive(true);
}

void PlayerCarAbilityViewController::HandleRageSliderFull()
{
    if (turboTutorial && !PlayerProfile::IsRageUseTutorialCompleted()) {
        // Set before AlertClose runs, as that would call this method again while the flag is unset
        // and rage is usable.
        PlayerProfile::SetIsRageUseTutorialCompleted(true);
        const Ref<Object> hand =
            Instantiate(rageTutorialHandPrefab, {rageView->Position(), Quat{}, rageView->GetObject()->Parent()});
        hand->SetActive(true);
        AlertClose(turboTutorialView);
        rageView->OnPressedRageActivate.Add(hand, [hand] { Destroy(hand); });
    }
    rageView->HandleSliderFull();
}

void PlayerCarAbilityViewController::AlertClose(View view)
{
    // The view may be absent; a bound one is unsubscribed so that its next press does not close
    // the hint again.
    if (view)
        view->OnPressedDonwCustomAbilityView.Remove(this, &Self::AlertClose);
    Destroy(tutorialBoosterHandInstance);
    Time::SetScale(1);
    AudioListener::SetVolume(1);
    for (const Ref<Control>& control : _tutorialSelectables)
        if (control)
            control->SetInteractable(true);
    if (!PlayerProfile::IsRageUseTutorialCompleted() && PlayerCarAbilityController->rageObserver->IsRageUsable())
        HandleRageSliderFull();
    SetActiveIfBound(tutorialAlertHand, false);
}

void PlayerCarAbilityViewController::AlertCloseWithBool(View view, bool /*state*/)
{
    view->OnPressedAtCoolDownInfo.Remove(this, &Self::AlertCloseWithBool);
    AlertClose(view);
}
