#include "menu/popups/NeedInternetConnectionForLogin.h"

REFLECT(NeedInternetConnectionForLogin, HANDLERS(OnPressedTryAgain))

// The start scene retries the login on its own schedule, so the press only takes the popup away.
void NeedInternetConnectionForLogin::OnPressedTryAgain()
{
    SetActive(false);
}
