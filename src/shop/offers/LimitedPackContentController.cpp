/*
 * Turns the carousel's pages with two routines that take turns. Page moves on at a steady beat
 * until a drag stops it, and Resume waits out the pause and starts a new Page. While onSelectPanel
 * is set, ChangePanel turns nothing and further drags start no second Resume.
 */
#include "shop/offers/LimitedPackContentController.h"

#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollSnap.h"

#include <cmath>

REFLECT(LimitedPackContentController, FIELDS(SimpleScrollSnap))

void LimitedPackContentController::OnEnable()
{
    onSelectPanel = false;
    SimpleScrollSnap->OnDragBegan.Add(this, &LimitedPackContentController::PanelSelected);
    paging.Stop();
    paging = StartRoutine(Page(FirstChange, ChangeEvery));
    // The panels are counted after 2 seconds, ahead of the first turn at 5.
    CallAfter(CountAfter, [this] { numberofPanels = SimpleScrollSnap->NumberOfPanels(); });
}

void LimitedPackContentController::OnLateFrame()
{
    // Panels within half a unit of the width are left alone, so sizes are not set again on each
    // frame.
    constexpr float Tolerance = 0.5f;
    const float width = RectOf(SimpleScrollSnap)->Size().x;
    for (int index = 0; index < SimpleScrollSnap->NumberOfPanels(); ++index)
        if (const Ref<RectLayout> panel = RectOf(SimpleScrollSnap->Panel(index));
            std::abs(panel->Size().x - width) > Tolerance)
            panel->SetSizeDelta({width, panel->SizeDelta().y});
}

Routine LimitedPackContentController::Page(float first, float every)
{
    co_await Seconds(first);
    while (true) {
        ChangePanel();
        co_await Seconds(every);
    }
}

void LimitedPackContentController::ChangePanel()
{
    currentPanel = SimpleScrollSnap->SelectedPanel();
    if (onSelectPanel)
        return;
    // With four panels, index 3 is the last (4 == 3 + 1) and steps back to 2; the next turn goes
    // forward to 3 again.
    if (numberofPanels == currentPanel + 1)
        SimpleScrollSnap->GoToPreviousPanel();
    else
        SimpleScrollSnap->GoToNextPanel();
}

void LimitedPackContentController::PanelSelected()
{
    if (onSelectPanel)
        return;
    onSelectPanel = true;
    paging.Stop();
    StartRoutine(Resume());
}

Routine LimitedPackContentController::Resume()
{
    co_await Seconds(PauseAfterSwipe);
    onSelectPanel = false;
    // The first turn after a swipe comes 25 seconds later, 20 of pause and 5 of FirstChange, then
    // one every 5.
    paging = StartRoutine(Page(FirstChange, ChangeEveryAfterSwipe));
}
