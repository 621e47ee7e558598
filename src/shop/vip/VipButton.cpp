/*
 * Forwards a press to the menu, or does nothing when none exists.
 */
#include "shop/vip/VipButton.h"

#include "menu/frame/MenuController.h"

REFLECT(VipButton, HANDLERS(OnPressed))

void VipButton::OnPressed()
{
    if (const Ref<MenuController> menu = MenuController::Existing())
        menu->OnPressedVIPButton(false);
}
