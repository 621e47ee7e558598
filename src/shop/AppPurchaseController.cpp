#include "shop/AppPurchaseController.h"

// The embedded store reports here once it is built.
bool AppPurchaseController::IsInitiliazed()
{
    return false;
}
