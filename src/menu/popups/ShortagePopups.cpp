/*
 * Three popups forward their shop and exit buttons to the actions set on them. The six handlers
 * share one helper, and none of them closes its own popup.
 */
#include "menu/popups/ShortagePopups.h"

#include "engine/ui/Label.h"

REFLECT(NeedCardPopup, FIELDS(_descriptionText), HANDLERS(HandlePressedGoToShop, HandlePressedExit))
REFLECT(NeedDiamondPopup, HANDLERS(HandlePressedGoToShop, HandlePressedExit))
REFLECT(AdditionalBoosterCardPopUp, FIELDS(_cardCountText), HANDLERS(HandlePressedGoToShop, HandlePressedExit))

namespace {

// An action that was left unset makes the press do nothing.
void Raise(const Action& action)
{
    if (action)
        action();
}

} // namespace

void NeedCardPopup::HandlePressedGoToShop()
{
    Raise(OnPressedGotoShop);
}

void NeedCardPopup::HandlePressedExit()
{
    Raise(OnPressedExit);
}

void NeedDiamondPopup::HandlePressedGoToShop()
{
    Raise(OnPressedGotoShop);
}

void NeedDiamondPopup::HandlePressedExit()
{
    Raise(OnPressedExit);
}

void AdditionalBoosterCardPopUp::HandlePressedGoToShop()
{
    Raise(OnPressedGotoShop);
}

void AdditionalBoosterCardPopUp::HandlePressedExit()
{
    Raise(OnPressedExit);
}
