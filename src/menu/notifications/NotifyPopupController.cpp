/*
 * Shows queued notifications one after another. Enabling the layer starts the chain: the first
 * message that is not collectable leaves the queue and opens its view, and the view's closing
 * comes back through the pass-on, which starts the next. When none is left the layer hides itself
 * and normally gives the play button back. Collectable messages are stepped over and stay queued.
 */
#include "menu/notifications/NotifyPopupController.h"

#include "engine/ui/Image.h"
#include "menu/notifications/AutomaticCollectMessageEventPopup.h"
#include "rewards/chests/GiftViews.h"
#include "rewards/chests/LootOpenedScreen.h"

#include <algorithm>

REFLECT(NotifyPopupController, FIELDS(automaticCollectMessageEventPopup, LootOpenedScreen),
        OPTIONAL(CoinGiftView, StarGiftView, XpGiftView, playButton))

namespace {

NotifyController::Message FirstNonCollectable()
{
    const auto& queue = NotifyController::messages;
    const auto found = std::ranges::find_if(queue, [](const NotifyController::Message& message) {
        return dynamic_cast<const ICollectableMessages*>(message.get()) == nullptr;
    });
    // Returns a copy of the shared pointer, so the message outlives its removal from the queue.
    return found == queue.end() ? nullptr : *found;
}

} // namespace

void NotifyPopupController::OnEnable()
{
    if (const auto message = FirstNonCollectable()) {
        SetNonCollectableMessages(message);
        return;
    }
    // Unlike the pass-on, this brings the panel back even while the trophy road holds it.
    SetPlayButtonPanel(true);
    SetActive(false);
}

void NotifyPopupController::SetNonCollectableMessages(NotifyController::Message message)
{
    SetPlayButtonPanel(false);
    // Removed before it is run, because a message may pass on or queue itself again from inside
    // ImplementMessage. Still queued, it would be picked again at once, and a later removal would
    // take out the entry it had just added. The message must not be null.
    NotifyController::RemoveInfoMessage(message);
    message->ImplementMessage(*this);
}

void NotifyPopupController::SkipNewNonCollectableMessage(Ref<Object> messageBox, bool destroy)
{
    if (messageBox) {
        if (destroy)
            Destroy(messageBox);
        else
            messageBox->SetActive(false);
    }
    const auto next = FirstNonCollectable();
    // Reading the flag also clears it, so it stops one pass-on only. The waiting message stays
    // queued, and the play button is left as it is.
    if (std::exchange(starterPackMessage, false)) {
        SetActive(false);
        return;
    }
    if (next) {
        SetNonCollectableMessages(next);
        return;
    }
    if (!NotifyController::activateAcceptButton)
        SetPlayButtonPanel(true);
    SetActive(false);
}

void NotifyPopupController::PassOn(Component& view, bool destroy)
{
    // The view's object is handed over whole, so the popup destroys or hides it before it opens
    // the next view.
    if (const auto popup = view.GetComponentInParent<NotifyPopupController>())
        popup->SkipNewNonCollectableMessage(view.GetObject(), destroy);
    else if (destroy)
        Destroy(view.GetObject());
    else
        view.SetActive(false);
}

void NotifyPopupController::CloseLoudly()
{
    SetActive(false);
}

void NotifyPopupController::SetBackgroundEnabled(bool enabled)
{
    if (const auto background = Background())
        background->SetEnabled(enabled);
}

bool NotifyPopupController::IsBackgroundEnabled() const
{
    const auto background = Background();
    return background && background->IsEnabled();
}

Ref<Image> NotifyPopupController::Background() const
{
    return GetComponent<Image>();
}

void NotifyPopupController::SetPlayButtonPanel(bool shown)
{
    // The button is only the way to its panel: the parent is switched, and without a button or a
    // parent nothing happens.
    if (playButton)
        if (const auto panel = playButton->Parent())
            panel->SetActive(shown);
}
