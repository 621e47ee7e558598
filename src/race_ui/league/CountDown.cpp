/*
 * Starts the launch button's fill on enabling, then answers the clip's calls with sounds. At GO
 * the completed flag is set, if there is a game controller, before RaceStarted is raised, so
 * listeners already find it set.
 */
#include "race_ui/league/CountDown.h"

#include "engine/audio/AudioSource.h"
#include "race/flow/GameController.h"
#include "race_ui/league/DepartureTimerBar.h"

REFLECT(CountDown, FIELDS(perfectLaunchController, CountdownAudioSource, CountdownClip, CountdownEndClip),
        HANDLERS(PlaySound, StartRace, HideGameobject))

void CountDown::OnEnable()
{
    perfectLaunchController->PerfectLaunchFill();
}

void CountDown::PlaySound()
{
    CountdownAudioSource->PlayOneShot(CountdownClip);
}

void CountDown::StartRace()
{
    CountdownAudioSource->PlayOneShot(CountdownEndClip);
    if (const Ref<GameController> game = GameController::Instance())
        game->CountDownCompleted = true;
    RaceStarted.SafeInvoke();
}

void CountDown::HideGameobject()
{
    SetActive(false);
}
