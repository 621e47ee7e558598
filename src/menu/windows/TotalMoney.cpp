/*
 * Keeps the coin label in step with the profile's balance and with the windows that are open.
 */
#include "menu/windows/TotalMoney.h"

#include "core/profile/PlayerProfile.h"
#include "engine/ui/Label.h"
#include "menu/windows/WindowsController.h"

REFLECT(TotalMoney, FIELDS(TotalMoneyText))

void TotalMoney::OnStart()
{
    // Shown once by hand, as the event serves later changes.
    Show(PlayerProfile::Coin());
    PlayerProfile::OnCoinChanged.Add(this, &TotalMoney::Show);
}

void TotalMoney::Show(int amount)
{
    TotalMoneyText->SetText(fmt::format("${}", amount));
}

void TotalMoney::OnFrame()
{
    // Without a controller the label is hidden.
    const Ref<WindowsController> windows = WindowsController::Existing();
    TotalMoneyText->SetActive(windows && windows->HasWindowsHistory());
}
