// The kinds whose views this version has: they open the view under the popup, or pass on by themselves.

#include "core/profile/PlayerProfile.h"
#include "engine/scene/Template.h"
#include "leagues/LevelMessages.h"
#include "menu/frame/MenuController.h"
#include "menu/home/RegimeSelect.h"
#include "menu/notifications/AutomaticCollectMessageEventPopup.h"
#include "menu/notifications/FrameRateMessageEventView.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/TextMessageBox.h"
#include "menu/popups/AndroidRateUsPopup.h"
#include "menu/popups/NewUpdateAvailablePopup.h"
#include "shop/ShopProfile.h"

namespace {

/// Made under the popup, inactive so that it can be filled before it shows.
template <class View>
Ref<View> CreateView(NotifyPopupController& notifyPopup, const std::string& path)
{
    // The caller has to activate the view itself, after setting whatever the view reads when it is
    // enabled.
    return Instantiate<View>(path, Placement(notifyPopup.GetObject()));
}

constexpr float UpdatePopupScale = 0.6f;

} // namespace

// Before the first finished race it just passes on. After that, the first showing is recorded once
// and sets `playButtonPressedAfter`, even for a player who has already rated. The popup then opens
// as long as the app is unrated, so it can return on later messages.
void AppRateMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    if (PlayerProfile::RaceCount() >= 1) {
        if (!PlayerProfile::IsShowedAppRateMessageEvent()) {
            PlayerProfile::SetIsShowedAppRateMessageEvent(true);
            RegimeSelect::playButtonPressedAfter = true;
        }
        if (!PlayerProfile::IsAndroidAppRated()) {
            CreateView<AndroidRateUsPopup>(notifyPopup, "Popups/NotifyPopups/AndroidRateUsPopup")->SetActive(true);
            // Returning here leaves the queue waiting on the open popup; falling through would
            // pass on underneath it.
            return;
        }
    }
    notifyPopup.SkipNewNonCollectableMessage(nullptr, false);
}

void NewUpdateAvailableMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto view =
        CreateView<NewUpdateAvailablePopup>(notifyPopup, "Popups/MenuScenePopups/NewUpdateAvailablePopup");
    view->SetActive(true);
    // Set on the view's own object after it is created, so the popup shows at 0.6 of full size on
    // each axis.
    view->GetObject()->SetLocalScale(Vec3{UpdatePopupScale});
}

void LevelUpMessage::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto view = CreateView<TextMessageBox>(notifyPopup, "Popups/NotifyPopups/TextMessageBox");
    // The text and the direction of the level change go in while the view is still inactive, so it
    // never shows unfilled.
    view->SetTextMessageBox(levelMessage, isLevelDown);
    view->SetActive(true);
}

void NoAdMessage::ImplementMessage(NotifyPopupController& notifyPopup)
{
    const auto view = CreateView<TextMessageBox>(notifyPopup, "Popups/NotifyPopups/NoAdPopup");
    // Copied onto the view because the choice between passing on and closing is made later, when
    // OK is pressed.
    view->dontPassNextMessage = dontPassNextMessage;
    view->SetActive(true);
}

void FrameRateMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    CreateView<FrameRateMessageEventView>(notifyPopup, "Popups/NotifyPopups/FrameRateMessageEventView")
        ->SetActive(true);
}

void AutomaticCollectMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    // Nothing is created here: the view is a fixed child of the popup, and enabling it starts the
    // collection, which passes on when finished.
    notifyPopup.automaticCollectMessageEventPopup->SetActive(true);
}

void EmptyMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    // There is no view to close, hence the null.
    notifyPopup.SkipNewNonCollectableMessage(nullptr, false);
}

void PassTargetSceneMessageEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    // The popup is hidden before the tab opens, and this step does not itself ask for the next
    // message.
    notifyPopup.SetActive(false);
    MenuController::Instance()->OpenScreen(baseScreen);
}

// The missions lesson that would follow this step is never started; the step only keeps the queue moving.
void MissionCompletedTutorialEvent::ImplementMessage(NotifyPopupController& notifyPopup)
{
    notifyPopup.SkipNewNonCollectableMessage(nullptr, false);
}
