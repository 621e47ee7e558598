/*
 * Opens the showroom on the car named by carId. The screen is prepared in full before it is
 * opened, because its OnEnable draws from the fields set here.
 */
#include "garage/showroom/LockedCarGarageButton.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "garage/league/GarageBadges.h"
#include "garage/setup/RaceSetupScreen.h"
#include "garage/showroom/ShowRoomScreen.h"
#include "menu/frame/MenuController.h"

REFLECT(LockedCarGarageButton, FIELDS(carId), HANDLERS(OnPressedLockedCarSelectPopup))

void LockedCarGarageButton::OnPressedLockedCarSelectPopup()
{
    const Ref<MenuController> menu = MenuController::Existing();
    const std::optional<PlayerCarData> car = PlayerProfile::GetPlayerCarData(carId);
    if (!menu || !car)
        return;
    // The "new" mark is cleared only for a car with cards, and the garage badge is recounted
    // afterwards.
    if (car->IsNewCar() && car->carCollectedAmount > 0) {
        PlayerProfile::RemoveNewCar(carId);
        PlayerProfile::SavePlayerCarData(*car, true);
        menu->UpdateGarageButtonMessage();
    }
    const Ref<ShowRoomScreen> showroom = menu->FindScreen<ShowRoomScreen>();
    if (!showroom)
        return;
    showroom->targetScreen = menu->FindScreen<RaceSetupScreen>();
    showroom->SetPopupCar(*car);
    // Hides both arrows for this one opening; OnEnable sets the flag back to true. The id list
    // still holds the whole garage in its order.
    showroom->rightLeftButton = false;
    showroom->selectableCarsIds.clear();
    for (const PlayerCarData& each : GarageOrder(GameData::AllPlayerCarData()))
        showroom->selectableCarsIds.push_back(each.carId);
    showroom->singleCarEnter = true;
    showroom->singlePlayerCarData = *car;
    menu->OpenScreen(showroom);
}
