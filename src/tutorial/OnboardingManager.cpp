/*
 * Decides when a stage lesson opens and holds the state shared while it shows. A stored value
 * remembers that a lesson was seen to its end, while member flags stop it from opening twice in
 * the life of this object. The lesson's panel calls back here to mute and unmute the game. Apart
 * from that, a queue runs added actions one by one.
 */
#include "tutorial/OnboardingManager.h"

#include "core/save/StoredValue.h"
#include "engine/audio/AudioListener.h"
#include "engine/tween/Tween.h"
#include "race_ui/GamePlayUi.h"
#include "race_ui/GameUiController.h"
#include "tutorial/OvertakeNearmissOnboarding.h"

REFLECT(OnboardingManager)

namespace {

const StoredInt OvertakeLessonSeen{"OverTakeOnboarding"};
const StoredInt NearMissLessonSeen{"NearMissOnboarding"};

} // namespace

Ref<OnboardingManager> OnboardingManager::Instance()
{
    static Ref<OnboardingManager> instance;
    return Scenes::FindOnce(instance);
}

bool OnboardingManager::NearMissOnboardingShow()
{
    return NearMissLessonSeen.Get() > 0;
}

bool OnboardingManager::OverTakeOnboardingShow()
{
    return OvertakeLessonSeen.Get() > 0;
}

void OnboardingManager::MarkLessonSeen(bool isOvertake)
{
    (isOvertake ? OvertakeLessonSeen : NearMissLessonSeen).Set(1);
}

void OnboardingManager::NextAction(float delay)
{
    // A call made during the delay is dropped, not remembered. The flag falls only after the
    // action returns, so a call from inside the action is dropped too.
    if (onboardingActions.empty() || nextActionActive)
        return;
    nextActionActive = true;
    Tween::DelayedCall(this, delay, [this] {
        // Taken off the queue before it runs, so the action may itself add others.
        const Action action = std::move(onboardingActions.front());
        onboardingActions.pop();
        if (action)
            action();
        nextActionActive = false;
    }).SetUnscaled();
}

void OnboardingManager::OnboardingActivated()
{
    GameUiController::Instance()->settingsButton->SetActive(false);
    GameUiController::Instance()->homeButton->SetActive(false);
    IsTimeScaleZero = true;
    AudioListener::SetVolume(0);
}

void OnboardingManager::OnboardingDeactivated()
{
    // The two buttons are not brought back here; the panel does that when it closes.
    IsTimeScaleZero = false;
    AudioListener::SetVolume(1);
}

void OnboardingManager::CheckNearmissTutorial()
{
    // The stored value is tested first, so the member flag is set only when the panel really
    // opens.
    if (!NearMissOnboardingShow() && !std::exchange(isFirstNearmissMission, true))
        BringUpHowToPanel()->OpenNearmissTutorial();
}

void OnboardingManager::CheckOverTakeTutorial()
{
    if (!OverTakeOnboardingShow() && !std::exchange(isFirstOvertakeMission, true))
        BringUpHowToPanel()->OpenOvertakeTutorial();
}

Ref<OvertakeNearmissOnboarding> OnboardingManager::BringUpHowToPanel()
{
    // Out of the stage interface, which the lesson scales away.
    const auto panel = GamePlayUi::Instance()->OvertakeNearmissOnboarding;
    panel->GetObject()->SetParent(GameUiController::Instance()->GetObject(), false);
    panel->SetActive(true);
    return panel;
}
