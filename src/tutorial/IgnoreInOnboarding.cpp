/*
 * Deactivates its object if onboarding is unfinished, checking on enable only.
 */
#include "tutorial/IgnoreInOnboarding.h"

#include "core/profile/ZorvathsProfile.h"

REFLECT(IgnoreInOnboarding)

void IgnoreInOnboarding::OnEnable()
{
    if (!ZorvathsProfile::IsOnboardingCompleted())
        SetActive(false);
}
