/*
 * Keeps the first reporter that wakes as the shared instance and logs each step it is sent, by
 * name alone.
 */
#include "tutorial/intro/TutorialFTUEManager.h"

#include "core/util/LogHelper.h"
#include "engine/scene/Time.h"

REFLECT(TutorialFTUEManager)

void TutorialFTUEManager::OnWake()
{
    Time::SetTargetFrameRate(FrameRate);
    if (instance && instance.Get() != this) {
        Destroy(GetObject());
        return;
    }
    instance = this;
}

void TutorialFTUEManager::SendFTUEEvent(int, int, const std::string& tutorialStepName, bool)
{
    LogHelper::LogDebug("Event Sent : " + tutorialStepName);
}
