/*
 * Empties the queue of collectable notices as soon as it is enabled, then plays them in a routine
 * that waits for each to report completion. The popup's background is off from the start until
 * Finish turns it on again and moves the queue along.
 */
#include "menu/notifications/AutomaticCollectMessageEventPopup.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/popups/CollectablesView.h"

REFLECT(AutomaticCollectMessageEventPopup)

namespace {

constexpr float PauseBeforeShrinking = 0.5f;
constexpr float ShrinkSeconds = 0.2f;

} // namespace

void AutomaticCollectMessageEventPopup::OnEnable()
{
    SetCollectableNotify();
}

void AutomaticCollectMessageEventPopup::SetCollectableNotify()
{
    if (const auto popup = GetComponentInParent<NotifyPopupController>())
        popup->SetBackgroundEnabled(false);
    // `list` is a copy of its own, so removing messages from the queue does not disturb the loop.
    auto list = NotifyController::GetCollectableMessages();
    for (const auto& message : list)
        NotifyController::RemoveInfoMessage(message);
    StartRoutine(FireCollectableMessages(std::move(list)));
}

Routine AutomaticCollectMessageEventPopup::FireCollectableMessages(std::vector<NotifyController::Message> list)
{
    const auto popup = GetComponentInParent<NotifyPopupController>();
    for (const auto& message : list) {
        // Cleared before the message starts: a mark left from earlier would end the wait below at
        // once, and clearing it afterwards could wipe out a completion already reported.
        message->completed = false;
        message->ImplementMessage(*popup);
        co_await Until([message] { return message->completed; });
    }

    const auto counters = Scenes::FindAll<CollectablesView>();
    for (const auto& counter : counters)
        if (const auto animator = counter->GetComponent<Animator>())
            animator->SetEnabled(false);
    co_await Seconds(PauseBeforeShrinking);

    // With no counters there is no tween to call Finish, and the queue would stall.
    if (counters.empty()) {
        Finish();
        co_return;
    }
    for (const auto& counter : counters) {
        const bool last = counter == counters.back();
        // The shrinks run together for the same time, so the last counter's completion alone calls
        // Finish, once.
        Tween::Scale(counter->GetObject(), 0, ShrinkSeconds).OnComplete(this, [this, counter, last] {
            if (counter)
                counter->SetActive(false);
            if (last)
                Finish();
        });
    }
}

void AutomaticCollectMessageEventPopup::Finish()
{
    const auto popup = GetComponentInParent<NotifyPopupController>();
    popup->SetBackgroundEnabled(true);
    popup->SkipNewNonCollectableMessage(GetObject(), false);
}
