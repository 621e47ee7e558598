/*
 * Shows one panel for two lessons, overtaking and near misses, over a race it stops. Open
 * remembers which lesson it shows, so that CloseTutorial marks the right one as seen before it
 * brings back the interface, the sound and the time scale.
 */
#include "tutorial/OvertakeNearmissOnboarding.h"

#include "core/profile/ZorvathsProfile.h"
#include "engine/ui/Label.h"
#include "race_ui/GamePlayUi.h"
#include "race_ui/GameUiController.h"
#include "tutorial/OnboardingManager.h"

REFLECT(OvertakeNearmissOnboarding, FIELDS(OvertakeVideoPanel, NearmissVideoPanel, HeaderText), HANDLERS(CloseTutorial))

void OvertakeNearmissOnboarding::Open(bool isOvertake)
{
    isOverTakeTutorial = isOvertake;
    HeaderText->SetText(isOvertake ? "HOW TO OVERTAKE ?" : "HOW TO NEAR MISS ?");
    OvertakeVideoPanel->SetActive(isOvertake);
    NearmissVideoPanel->SetActive(!isOvertake);

    // Scaled to nothing instead of deactivated, so the interface object stays active behind the
    // lesson.
    GamePlayUi::Instance()->child->SetLocalScale(0);
    OnboardingManager::Instance()->OnboardingActivated();
    OnboardingManager::Instance()->OnboardingActive = true;
    Time::SetScale(0);
}

void OvertakeNearmissOnboarding::CloseTutorial()
{
    OnboardingManager::MarkLessonSeen(isOverTakeTutorial);
    GamePlayUi::Instance()->child->SetLocalScale(1);
    GameUiController::Instance()->settingsButton->SetActive(true);
    // Unlike the settings button, this one returns only if onboarding is complete.
    GameUiController::Instance()->homeButton->SetActive(ZorvathsProfile::IsOnboardingCompleted());
    OnboardingManager::Instance()->OnboardingDeactivated();
    OnboardingManager::Instance()->OnboardingActive = false;
    Time::SetScale(1);
    SetActive(false);
}
