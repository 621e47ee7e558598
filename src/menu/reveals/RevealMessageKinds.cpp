#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/scene/Template.h"
#include "leagues/LevelMessages.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/ShopMessages.h"
#include "menu/reveals/CarRevealViews.h"
#include "tutorial/RuzoveNotificationManager.h"

// The reveals of what the player has just been given or opened, each a view under the notification popup that closes
// through it.

void HaveNewCarMessage::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto view = Instantiate<HaveNewCarMessageBox>(HaveNewCarMessageBox::Path, Placement(notifyPopup.GetObject()));
    view->dontShowTutorial = dontShowTutorial;
    view->SetHaveNewCarMessageBox(carId);
    view->SetActive(true);
}

void CarOpenedMessage::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto view =
        Instantiate<UnLockedCarMessageView>(UnLockedCarMessageView::Path, Placement(notifyPopup.GetObject()));
    view->SetUnLockedCarView(carId);
    view->SetActive(true);
    if (!PlayerProfile::IsRuzoveCompletedNotification(GameData::RuzoveUnlockedNewCarNotificationId)) {
        // OK waits for the guide; a tap on the view closes it meanwhile, and then the guide's end finds nothing.
        view->CloseButtons();
        const Ref<UnLockedCarMessageView> shown = view;
        RuzoveNotificationManager::completed = [shown] {
            if (shown)
                shown->OpenButtons();
        };
        RuzoveNotificationManager::ShowWithDelay(GameData::RuzoveUnlockedNewCarNotificationId, 2);
    }
}

void BoosterOpenedMessage::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto view =
        Instantiate<BoosterUnLockedMessageView>(BoosterUnLockedMessageView::Path, Placement(notifyPopup.GetObject()));
    view->SetBoosterUnlocked(boosterId);
    view->SetActive(true);
}
