/*
 * Runs a small notice with a text, an optional heading and an OK button. Enabling it schedules a
 * haptic pulse, and OK removes the box in one of three ways, depending on where it lives and
 * whether the next notification may follow.
 */
#include "menu/notifications/TextMessageBox.h"

#include "engine/ui/Label.h"
#include "menu/notifications/NotifyPopupController.h"
#include "vehicles/sound/HapticsManager.h"

REFLECT(TextMessageBox, FIELDS(messageText), OPTIONAL(headerText, dontPassNextMessage, raceScene),
        HANDLERS(OnPressedOk))

namespace {

constexpr float RevealDelay = 0.4f;

} // namespace

void TextMessageBox::OnEnable()
{
    // The callback captures nothing, so it does not rely on the box's fields when it fires.
    CallAfter(RevealDelay, [] { HapticsManager::TriggerHaptics(HapticsManager::RevealEffect); });
}

void TextMessageBox::SetTextMessageBox(const std::string& message, bool isLevelDown)
{
    if (headerText)
        headerText->SetText(isLevelDown ? "TOO BAD !" : "CONGRATULATIONS !");
    messageText->SetText(message);
}

void TextMessageBox::OnPressedOk()
{
    const auto popup = GetComponentInParent<NotifyPopupController>();
    // Tested first, so a race box ignores dontPassNextMessage. With no popup above it there is no
    // queue to continue either.
    if (raceScene || !popup) {
        Destroy(GetObject());
        return;
    }
    if (dontPassNextMessage) {
        // What waits is shown the next time the popup opens; the race can be started meanwhile.
        popup->SetPlayButtonPanel(true);
        popup->SetActive(false);
        Destroy(GetObject());
        return;
    }
    // The popup destroys the box and then opens the next message or closes itself.
    popup->SkipNewNonCollectableMessage(GetObject(), true);
}
