/*
 * Switches every non-null control on or off by one global flag, each time the component is
 * enabled.
 */
#include "devtools/TestVersionControls.h"

#include "shop/AppPurchaseController.h"

REFLECT(TestVersionControls, FIELDS(controls))

void TestVersionControls::OnEnable()
{
    for (const Ref<Object>& control : controls)
        if (control)
            control->SetActive(AppPurchaseController::TestVersion);
}
