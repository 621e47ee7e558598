/*
 * Fits the select button to a piece of content. The price and track holders are hidden first; if
 * the content is unlocked, the lock is hidden too and the button takes its colour, text and click
 * action from one state.
 */
#include "menu/windows/WindowWithShopLogic.h"

#include "data/LockedContent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(WindowWithShopLogic, FIELDS(SelectButton, ButtonText),
        OPTIONAL(LockedHolder, PriceHolder, PriceText, CompleteTrackHolder, CompleteTrackText, UnlockedState,
                 MoneyLockState, TrackLockState))

void WindowWithShopLogic::RefreshButtonState(const LockedContent& lockContent)
{
    for (const Ref<Object>& holder : {PriceHolder, CompleteTrackHolder})
        if (holder)
            holder->SetActive(false);
    // Cards and leagues decide what a player may use, so all content is open here: the button only selects.
    if (lockContent.IsUnlocked()) {
        if (LockedHolder)
            LockedHolder->SetActive(false);
        Apply(UnlockedState, [this] { OnSelect(); });
        SelectButton->SetInteractable(true);
    }
}

void WindowWithShopLogic::Apply(const ButtonState& state, Action action)
{
    // Cleared before adding, since repeated refreshes would otherwise stack handlers and run
    // OnSelect several times for one click.
    SelectButton->OnClick.Clear();
    if (action)
        SelectButton->OnClick.Add(this, std::move(action));
    if (const auto face = SelectButton->GetComponent<Image>())
        face->SetColor(state.color);
    ButtonText->SetText(state.ButtonStr);
}
