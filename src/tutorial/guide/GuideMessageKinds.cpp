// How the menu's notifications show the guide's views and start the lessons they stand for.

#include "core/localization/LocalizationController.h"
#include "data/GameData.h"
#include "data/content/BossScriptableObject.h"
#include "data/content/Speeches.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/WelcomeMessages.h"
#include "tutorial/guide/RuzoveGuideViews.h"

void RuzoveWelcomeSpeechMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto view = Instantiate<RuzoveWelcomeMessageEventView>(RuzoveWelcomeMessageEventView::Path,
                                                                 Placement(notifyPopup.GetObject()));
    // The guide's data must exist, because the view reads its name, picture and personality at
    // once. This call also asks for the speech, so the view is filled before it is activated.
    view->SetRuzoveWelcomMessageEventView(GameData::GetRuzoveBossData(), GameData::GetRuzoveWelcomeSpeech());
    view->SetActive(true);
}

void RuzoveFirstTimeLeagueOpenedScreen::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto view = Instantiate<RuzoveBossLeaguesOpenedMessageView>(RuzoveBossLeaguesOpenedMessageView::Path,
                                                                      Placement(notifyPopup.GetObject()));
    // The lambda holds its own copy of the reference, since the local one is gone if the text
    // arrives after this method returns.
    LocalizationController::GetTranslateText("MainMenuScene", "GarageBoosterPopup_LigText",
                                             [view](const std::string& text) { view->header->SetText(text); });
    view->SetView(*GameData::GetRuzoveBossData(), *GameData::GetRuzoveFirstTimeLeagueOpened());
    // The handler keeps this message alive as long as the view's event holds it, so that closing
    // the view can still reach OnCompleted.
    const auto self = std::static_pointer_cast<RuzoveFirstTimeLeagueOpenedScreen>(shared_from_this());
    view->OnClosed.Add(&*view, [self] {
        // Read at closing time and not now, so a continuation set while the view is open still
        // runs.
        if (self->OnCompleted)
            self->OnCompleted();
    });
    view->SetActive(true);
}

void MakeRaceTutorialMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    // The lesson has no view of its own here to stand before the background. It is switched off
    // even when there is no menu to start the lesson.
    notifyPopup.SetBackgroundEnabled(false);
    if (const Ref<MenuController> menu = MenuController::Existing())
        menu->StartMakeRaceTutorial();
}

void ChangeNameTutorialMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    notifyPopup.SetBackgroundEnabled(false);
    // Without a menu no lesson starts, and this method does not ask for the next notification
    // either.
    if (const Ref<MenuController> menu = MenuController::Existing())
        menu->StartThirdPartCoroutine();
}
