/*
 * Keeps two panels of a card exclusive: enabling shows carInfo and hides carSpecific, and each
 * press of the info button swaps them. Locking only tints the card's own Image grey.
 */
#include "menu/ribbon/CarUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REFLECT(CarUI, FIELDS(RegimeName),
        OPTIONAL(carName, carWonText, carLostText, carLevelText, maxMotorTorqueText, accelerationText, brakePowerText,
                 steeringText, carImage, infoButton),
        FIELDS(carInfo, carSpecific), HANDLERS(OnPressedInfoButton, SetViewAsLock, SetAsViewAsUnLock))

void CarUI::OnEnable()
{
    carInfo->SetActive(true);
    carSpecific->SetActive(false);
}

void CarUI::OnPressedInfoButton()
{
    // The new state comes from carInfo alone, so one panel shows after a press.
    const bool showInfo = !carInfo->IsActiveSelf();
    carInfo->SetActive(showInfo);
    carSpecific->SetActive(!showInfo);
}

void CarUI::SetViewAsLock()
{
    GetComponent<Image>()->SetColor({0.5f, 0.5f, 0.5f, 1});
}

void CarUI::SetAsViewAsUnLock()
{
    GetComponent<Image>()->SetColor({1, 1, 1, 1});
}
