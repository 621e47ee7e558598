#include "menu/widgets/FadeView.h"

#include "core/util/TimedCalls.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"

REFLECT(FadeView)

void FadeView::StartFade(Action completed)
{
    constexpr float FadeSeconds = 1;
    // What the race let go of since its warm-up is handed back before the backdrop's megabytes join the rest.
    Display::ReturnFreedMemory();
    MonoBehaviourExtensions::MakeWaitCoroutine(this, FadeSeconds, [this, completed = std::move(completed)] {
        // A fade that its template made longer still shows the world through it.
        const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
        Cover(!group || group->Alpha() >= 1);
        if (completed)
            completed();
    });
}

void FadeView::OnDisable()
{
    Cover(false);
}

void FadeView::Cover(bool covered)
{
    if (std::exchange(covers, covered) != covered)
        Renderer::CoverWorld(covered);
}
