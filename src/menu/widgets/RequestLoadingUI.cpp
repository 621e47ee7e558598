/*
 * Shows and hides a loading bar through static calls that do nothing when the scene has no such
 * component. The static start passes 0, so that bar has no time limit and stays until it is
 * closed.
 */
#include "menu/widgets/RequestLoadingUI.h"

#include "engine/scene/Scenes.h"

REFLECT(RequestLoadingUI, FIELDS(loadingBar))

Ref<RequestLoadingUI> RequestLoadingUI::Instance()
{
    static Ref<RequestLoadingUI> instance;
    return Scenes::FindOnce(instance);
}

void RequestLoadingUI::EventStarted()
{
    if (const auto ui = Instance())
        ui->EventStarted(0);
}

void RequestLoadingUI::CompleteEvent()
{
    if (const auto ui = Instance())
        ui->CloseThis();
}

void RequestLoadingUI::EventStarted(float eventTime)
{
    Log::Debug("Loading Bar Show");
    loadingBar->SetActive(true);
    // A timeout left from an earlier request would otherwise close the bar in the middle of this
    // one.
    timeout.Kill();
    if (eventTime > 0)
        timeout = Tween::DelayedCall(this, eventTime, [this] { CloseThis(); }).SetUnscaled();
}

void RequestLoadingUI::CloseThis()
{
    Log::Debug("Loading Bar Close");
    loadingBar->SetActive(false);
}
