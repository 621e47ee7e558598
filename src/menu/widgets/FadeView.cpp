#include "menu/widgets/FadeView.h"

#include "core/util/TimedCalls.h"
#include "engine/render/Renderer.h"

REFLECT(FadeView)

namespace {

/// A little longer than the template's fade, after which nothing of the world shows.
constexpr float FadeSeconds = 1;

} // namespace

void FadeView::StartFade(Action completed)
{
    if (completed)
        MonoBehaviourExtensions::MakeWaitCoroutine(this, FadeSeconds, std::move(completed));
}

void FadeView::OnEnable()
{
    StartRoutine(CoverWorld());
}

void FadeView::OnDisable()
{
    Renderer::isWorldCovered = false;
}

Routine FadeView::CoverWorld()
{
    co_await Seconds(FadeSeconds);
    Renderer::isWorldCovered = true;
}
