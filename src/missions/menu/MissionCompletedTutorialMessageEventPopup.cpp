/*
 * Leads the player to claim one mission by locking the menu and moving a copied hand from button
 * to button. The first part goes ahead only if the lesson mission is present and completed; it
 * waits for the missions button, then for the screen, and leaves the claim button's click to
 * unlock the menu. The second part waits for the missions screen to be closed. Both wait on flags
 * that click handlers set, and both pass the popup on early when what they need is absent.
 */
#include "missions/menu/MissionCompletedTutorialMessageEventPopup.h"

#include "data/GameData.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "menu/frame/BottomHeader.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/frame/TopHeader.h"
#include "menu/home/RegimeSelect.h"
#include "menu/notifications/NotifyPopupController.h"
#include "missions/menu/MissionController.h"
#include "missions/menu/MissionTab.h"
#include "missions/menu/MissionsScreen.h"
#include "online/analytics/AnalyticController.h"
#include "tutorial/menu/TutorialCarSelectMode.h"

#include <algorithm>

REFLECT(MissionCompletedTutorialMessageEventPopup, FIELDS(secondPartOfTutorial))

namespace {

constexpr float Settle = 0.3f;

// Gives null when there is no play screen, so callers test the result before touching a button.
Ref<RegimeSelect> Home(const MenuController& menu)
{
    const Ref<PlayScreen> play = menu.FindScreen<PlayScreen>();
    return play ? play->regimeSelect : nullptr;
}

void Enable(const Ref<Button>& button, bool enabled)
{
    if (button)
        button->SetInteractable(enabled);
}

// Turns the notifier's background back on before handing the popup over, since the second part
// switches it off. Without a menu or a notifier the popup just hides itself.
void PassOn(Component& popup)
{
    if (const Ref<MenuController> menu = MenuController::Existing(); menu && menu->notifyPopup) {
        menu->notifyPopup->SetBackgroundEnabled(true);
        menu->notifyPopup->SkipNewNonCollectableMessage(popup.GetObject(), false);
    } else {
        popup.SetActive(false);
    }
}

} // namespace

void MissionCompletedTutorialMessageEventPopup::OnEnable()
{
    StartRoutine(secondPartOfTutorial ? SecondPart() : FirstPart());
}

// One walk serves both directions, so a control added to the lock is released by the same line.
// Parts of the menu that are absent are skipped. The missions button is not named here, because
// the first part waits for a click on it.
void MissionCompletedTutorialMessageEventPopup::LockMenu(bool locked)
{
    const Ref<MenuController> menu = MenuController::Instance();
    const Ref<RegimeSelect> home = Home(*menu);
    if (home) {
        home->SetInteractableStateOfProgressButton(!locked);
        for (const Ref<Button>& button : {home->dailyRewardButton, home->_2xCoinButton, home->tournamentButton})
            Enable(button, !locked);
        if (locked) {
            home->CloseArrowButton();
            home->ClosePlayButton();
        } else {
            home->OpenArrowButtons();
            home->OpenPlayButton();
        }
    }
    Enable(menu->profileBadgetButton, !locked);
    if (menu->topHeader)
        for (const Ref<Button>& button :
             {menu->topHeader->settingsButton, menu->topHeader->swapDiamondButton, menu->topHeader->shopCoinButton})
            Enable(button, !locked);
    if (menu->bottomHeader) {
        if (locked)
            menu->bottomHeader->CloseAllButton();
        else
            menu->bottomHeader->OpenAllButtons();
    }
    if (menu->MissionsScreen)
        Enable(menu->MissionsScreen->closeMissionPopupButton, !locked);
}

Routine MissionCompletedTutorialMessageEventPopup::FirstPart()
{
    const auto missions = MissionController::Instance()->CurrentMissionsOfPlayer();
    const auto lesson = std::ranges::find(missions, std::string(GameData::TutorialMissionId), &MissionData::missionId);
    AnalyticController::Instance()->TutorialMenuEvent("Missions");
    if (lesson == missions.end() || !lesson->IsMissionCompleted()) {
        PassOn(*this);
        co_return;
    }
    const std::string lessonId = lesson->missionId;

    const Ref<MenuController> menu = MenuController::Instance();
    const Ref<RegimeSelect> home = Home(*menu);
    const Ref<MissionsScreen> screen = menu->MissionsScreen;
    // Checked before anything is locked: without the button no click could end the wait below, and
    // the menu would stay locked.
    if (!home || !home->missionsOpenButton || !screen) {
        PassOn(*this);
        co_return;
    }
    LockMenu(true);
    screen->ShowTutorial = true;
    screen->SetAsFirstSiblingFinished = true;

    // The hand copies the lessons' own; without one the lesson leads by the locks alone.
    if (menu->tutorialCarSelectMode && menu->tutorialCarSelectMode->tutorialLeftHand) {
        const Ref<Object> original = menu->tutorialCarSelectMode->tutorialLeftHand;
        // A copy under the same parent, so that moving, hiding and destroying it leave the
        // original hand alone.
        hand = Instantiate(original, Placement(original->Parent()));
        hand->SetPosition(home->missionsOpenButton->GetObject()->Position());
        hand->SetActive(true);
    }
    // Reset before the handler is added; the same flag serves again for the claim further down.
    clicked = false;
    home->missionsOpenButton->OnClick.Add(this, [this] {
        clicked = true;
        AnalyticController::Instance()->TutorialMenuEvent("Claim Mission Reward");
    });
    co_await Until([this] { return clicked; });

    if (hand)
        hand->SetActive(false);
    // The click alone does not show that the screen is up, and its rows are read only after it has
    // become active.
    co_await Until([screen] { return screen && screen->GetObject()->IsActiveInHierarchy(); });
    Enable(screen->closeMissionPopupButton, false);
    co_await Seconds(Settle);

    Ref<Button> claim;
    // Both buttons of each row are disabled, and the lesson's claim button is remembered so that
    // it alone can be enabled again after the pause.
    for (const auto& [mission, row] : screen->missions) {
        Enable(row->changeMissionButton, false);
        Enable(row->claimButton, false);
        if (mission.missionId == lessonId)
            claim = row->claimButton;
    }
    co_await Seconds(Settle);
    // No row carries the lesson mission, so no claim click will come to unlock the menu; it has to
    // be done here.
    if (!claim) {
        LockMenu(false);
        co_return;
    }

    clicked = false;
    Enable(claim, true);
    if (hand) {
        hand->SetPosition(claim->GetObject()->Position());
        hand->SetActive(true);
    }
    // The routine ends once this is attached. The rest of the lesson, removing the hand and
    // unlocking the menu, happens in the click.
    claim->OnClick.Add(this, [this] {
        clicked = true;
        if (hand)
            Destroy(hand);
        LockMenu(false);
    });
}

Routine MissionCompletedTutorialMessageEventPopup::SecondPart()
{
    const Ref<MenuController> menu = MenuController::Instance();
    if (menu->notifyPopup)
        menu->notifyPopup->SetBackgroundEnabled(false);
    completed = false;
    const Ref<MissionsScreen> screen = menu->MissionsScreen;
    const Ref<Button> close = screen ? screen->closeMissionPopupButton : nullptr;
    if (!close) {
        PassOn(*this);
        co_return;
    }
    // Attached before the button is made clickable, so that no click can go by unheard.
    close->OnClick.Add(this, [this] {
        completed = true;
        PassOn(*this);
    });
    close->SetInteractable(true);
    co_await Until([this] { return completed; });
}
