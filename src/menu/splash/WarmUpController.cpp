/*
 * Shows the cover for a limited time, or destroys it at once when the static flag is cleared.
 */
#include "menu/splash/WarmUpController.h"

REFLECT(WarmUpController, FIELDS(WarmUpObject, IsTutorial))

namespace {

constexpr float CoverSeconds = 1.5f;

} // namespace

void WarmUpController::OnStart()
{
    if (!IsFirstSession)
        return Destroy(WarmUpObject);
    WarmUpObject->SetActive(true);
    Destroy(WarmUpObject, CoverSeconds);
    // A tutorial keeps the flag set, so the next controller covers again; the first other one
    // clears it.
    IsFirstSession = IsTutorial;
}
