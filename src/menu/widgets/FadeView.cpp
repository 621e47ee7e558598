#include "menu/widgets/FadeView.h"

#include "core/util/TimedCalls.h"

REFLECT(FadeView)

void FadeView::StartFade(Action completed)
{
    constexpr float FadeSeconds = 1;
    if (completed)
        MonoBehaviourExtensions::MakeWaitCoroutine(this, FadeSeconds, std::move(completed));
}
