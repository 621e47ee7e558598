// The menu's lesson of the profile: the player opens it, may change the name it asks for, and closes it.

#include "core/profile/PlayerProfile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/profile/ProfileBadget.h"
#include "tutorial/TutorialMemory.h"
#include "tutorial/menu/TutorialCarSelectMode.h"

namespace {

// Runs the profile lesson as one routine that shuts parts of the menu and opens one step at a
// time. It waits in turn for the press on the badge, for the panel to show, for the name field to
// gain and lose focus, and for the panel to hide. The press reaches it through a shared flag set
// by a listener. What was shut at the start is opened again at the end, and the driver's object
// must stay active throughout.
constexpr char ChangeNameTutorialName[] = "ChangeNameTutorial";
constexpr char ChangeName[] = "ChangeName";
constexpr float HandDelay = 0.1f;
constexpr float PanelSettle = 0.4f;
constexpr float WithoutNameSeconds = 2;

} // namespace

void TutorialCarSelectMode::ChangeNameTutorialStart()
{
    StartRoutine(ChangeNameTutorial());
}

Routine TutorialCarSelectMode::ChangeNameTutorial()
{
    const Ref<MenuController> menu = MenuController::Existing();
    // Leaves before anything is shut or recorded, so there is nothing to undo.
    if (!menu || !menu->profileBadgetButton || !menu->profileBadget)
        co_return;
    TutorialStart(ChangeName);
    SwitchProfileBadge(false);
    TutorialMemory::Set(true, ChangeNameTutorialName);
    SwitchHome(false);
    SwitchTopBar(false);
    SwitchChestSlots(false);

    const Ref<Button> badge = menu->profileBadgetButton;
    const Ref<ProfileBadget> panel = menu->profileBadget;
    Point(tutorialRightHand, badge->GetObject());
    if (tutorialRightHand)
        tutorialRightHand->SetActive(false);
    co_await Seconds(HandDelay);

    if (tutorialRightHand)
        tutorialRightHand->SetActive(true);
    const Ref<Canvas> badgeLayer = Raise(badge->GetObject(), RaisedOrder);
    // Shared by the listener and the wait: a local captured by reference would dangle if the
    // routine ended while the listener was still on the badge.
    const auto opened = std::make_shared<bool>(false);
    badge->OnClick.Add(this, [this, opened, badgeLayer] {
        if (tutorialRightHand)
            tutorialRightHand->SetActive(false);
        MenuStep("Profile");
        *opened = true;
        if (badgeLayer)
            badgeLayer->overrideSorting = false;
    });
    panel->closeDeleteAccount = true;
    // The badge was shut with the rest above; it opens only now that the listener is in place, so
    // the first press cannot be missed.
    Switch(badge, true);
    co_await Until([opened] { return *opened; });
    badge->OnClick.RemoveAll(this);

    if (tutorialLeftHand)
        tutorialLeftHand->SetActive(false);
    // The reference is tested on each check, so a panel destroyed meanwhile ends the wait instead
    // of being read.
    co_await Until([panel] { return !panel || panel->GetObject()->IsActiveInHierarchy(); });
    if (!panel)
        co_return;
    const Ref<Object> closeObject = panel->GetObject()->FindDescendant("CloseProfile");
    const Ref<Button> close = closeObject ? closeObject->GetComponentInChildren<Button>() : nullptr;
    // Kept shut until the name step is over, so that this button cannot close the panel halfway
    // through.
    Switch(close, false);
    panel->closeCancel = true;
    co_await Seconds(PanelSettle);

    const Ref<Object> nameObject = panel->GetObject()->FindDescendant("PlayerName");
    const Ref<InputField> name = nameObject ? nameObject->GetComponent<InputField>() : nullptr;
    if (PlayerProfile::ShowChangeName() && name) {
        Point(tutorialLeftHand, nameObject);
        const Ref<Object> area = nameObject->Parent();
        Raise(area, RaisedOrder);
        // Focus must first arrive and then leave. Without this wait the second one would pass at
        // once, as the field is not focused yet.
        co_await Until([name] { return !name || InputField::Focused() == name; });
        Lower(area);
        if (tutorialLeftHand)
            tutorialLeftHand->SetActive(false);
        co_await Until([name] { return !name || InputField::Focused() != name; });
        PlayerProfile::SetShowChangeName(false);
    } else {
        // With no name to ask for, or no field, the panel just stays open for 2 seconds.
        co_await Seconds(WithoutNameSeconds);
    }

    MenuStep("Change Name");
    if (close) {
        Point(tutorialLeftHand, close->GetObject());
        Raise(close->GetObject(), RaisedOrder);
        // Has to open before the wait below, which ends only once the panel is hidden or gone.
        Switch(close, true);
    }
    co_await Until([panel] { return !panel || !panel->GetObject()->IsActiveInHierarchy(); });

    if (panel)
        if (const Ref<Object> remove = panel->GetObject()->FindDescendant("DeleteAccount")) {
            remove->SetActive(true);
            if (const Ref<Button> press = remove->GetComponentInChildren<Button>())
                press->SetInteractable(true);
        }
    if (badgeLayer)
        badgeLayer->sortingOrder = PressedSlotOrder;
    if (close)
        Lower(close->GetObject());
    MenuStep("Profile Close");
    if (tutorialLeftHand)
        tutorialLeftHand->SetActive(false);
    PlayerProfile::SetIsNameChanged(true);

    SwitchHome(true);
    SwitchTopBar(true);
    SwitchChestSlots(true);
    SwitchProfileBadge(true);
    TutorialMemory::Set(false, ChangeNameTutorialName);

    TutorialFinish(ChangeName);
    // Tested again, since the menu may have gone during the waits.
    if (menu && menu->notifyPopup) {
        menu->notifyPopup->SetBackgroundEnabled(true);
        menu->notifyPopup->SkipNewNonCollectableMessage(nullptr, false);
    }
    // Last, since it ends this routine with the driver.
    GetObject()->SetActive(false);
}
