// The menu's lessons of the race set-up (the booster slot and the qualifying) and of the missions.

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "garage/setup/BetSelectTab.h"
#include "garage/setup/BoosterSelectTab.h"
#include "garage/setup/RaceSetupScreen.h"
#include "garage/setup/SelectedCarTab.h"
#include "garage/setup/SortRibbon.h"
#include "menu/frame/MenuController.h"
#include "menu/home/RegimeSelect.h"
#include "menu/notifications/NotifyPopupController.h"
#include "missions/menu/MissionController.h"
#include "missions/menu/MissionTab.h"
#include "missions/menu/MissionsScreen.h"
#include "tutorial/RuzoveNotificationManager.h"
#include "tutorial/TutorialMemory.h"
#include "tutorial/menu/TutorialCarSelectMode.h"

namespace {

// Runs three lessons as routines: taking a booster for the race, qualifying again, and claiming a
// finished mission. Each shuts the buttons around its step, points a hand at the one to press,
// brings it forward and waits on a flag that a listener sets. Hiding the tab can also stop the
// booster lesson: the handler sets a flag shared with the routine and with PickLessonBooster,
// whose wait tests it too. The driver's boosterLesson handle keeps a second booster lesson from
// starting beside the first.
constexpr char BoosterSelect[] = "BoosterSelect";
constexpr char BoosterSelectTutorialName[] = "BoosterSelectTutorial";
constexpr char BetSelectTutorialName[] = "BetSelectTutorial";
/// The booster that the lesson has the player take.
constexpr char LessonBooster[] = "shockwave_1";
constexpr int BoostersNeeded = 4;
constexpr float NoticeDelay = 1;
constexpr float SlotsSettle = 0.3f;
constexpr float UnlockDelay = 0.1f;
constexpr float QualifyLessonDelay = 5;
constexpr float RaceHintDelay = 1;

/// A slot's own button: the press that opens the list, or picks from it.
Ref<Button> PressOf(const Ref<AbilityLoot>& slot)
{
    return slot ? slot->GetComponent<Button>() : nullptr;
}

// The search includes hidden children, so a look button that is inactive at the moment is still
// found and switched.
Ref<Button> LookOf(const Ref<AbilityLoot>& slot)
{
    return slot && slot->lookButton ? slot->lookButton->GetComponentInChildren<Button>(Hidden::Include) : nullptr;
}

} // namespace

// A slot has two buttons, and both are switched together, since a look button left on would still
// take presses during the lesson.
void TutorialCarSelectMode::SwitchBoosterSlots(const BoosterSelectTab& tab, bool on)
{
    for (const auto& [slot, id] : tab.filledAbilityLoot) {
        Switch(PressOf(slot), on);
        Switch(LookOf(slot), on);
    }
}

// Touches only the cards' own presses; unlike with the slots, the look buttons stay as they are.
void TutorialCarSelectMode::SwitchBoosterCards(const BoosterSelectionPopup& popup, bool on)
{
    for (const auto& [id, card] : popup.boosterDictionary)
        Switch(PressOf(card), on);
}

// Asks for at least four collected boosters, and for the lesson's own to be collected with some
// left. With four collected and 1 shockwave_1 left the answer is true; with 0 left, or only three
// collected, it is false. A tab without filled slots is refused too, because the lesson takes the
// first slot unchecked.
bool TutorialCarSelectMode::ShouldStartBoosterLesson(const BoosterSelectTab& tab)
{
    if (PlayerProfile::IsCompletedFourthBoosterTutorial() || tab.filledAbilityLoot.empty())
        return false;
    int withCards = 0;
    for (const auto& booster : GameData::AllAbilities())
        if (const auto record = PlayerProfile::GetPlayerAbilityData(booster->AbilityId);
            record && record->isCollected())
            ++withCards;
    const auto lesson = PlayerProfile::GetPlayerAbilityData(LessonBooster);
    return withCards >= BoostersNeeded && lesson && lesson->isCollected() && lesson->remainingAmount > 0;
}

// The tab asks again at each refill of its slots; one lesson at a time, or a second would wait on with its hand.
void TutorialCarSelectMode::StartForthBoosterTutorail(Ref<BoosterSelectTab> boosterSelectTab)
{
    if (boosterLesson)
        return;
    // The kept handle is what refuses another start; hiding the tab during the lesson clears it.
    boosterLesson = StartRoutine(BoosterSelectTutorial(std::move(boosterSelectTab)));
}

// The tab must have a popup and at least one filled slot, as both are used without a test.
Routine TutorialCarSelectMode::BoosterSelectTutorial(Ref<BoosterSelectTab> tab)
{
    BoosterSelectionPopup::makeShockWaveFirst = true;
    TutorialStart(BoosterSelect);
    TutorialMemory::Set(true, BoosterSelectTutorialName);

    // Found once and kept for later runs; the search includes hidden objects, so the screen need
    // not be showing.
    if (!raceSetupScreen)
        raceSetupScreen = Scenes::Find<RaceSetupScreen>(Hidden::Include);
    const Ref<SelectedCarTab> carTab = raceSetupScreen ? raceSetupScreen->selectedCarTab : nullptr;
    const auto switchCarTab = [carTab](bool on) {
        if (!carTab)
            return;
        Switch(carTab->changeButton, on);
        if (carTab->lookButton)
            Switch(carTab->lookButton->GetComponentInChildren<Button>(Hidden::Include), on);
    };
    switchCarTab(false);
    const Ref<BoosterSelectionPopup> popup = tab->boosterSelectionPopup;
    if (popup->buyMoreButton)
        popup->buyMoreButton->SetActive(false);

    // Hiding the tab ends the lesson, unfinished, so that it starts again the next time the tab shows.
    const auto stopped = std::make_shared<bool>(false);
    // Holds the hand now in use, so that the handler can destroy it whichever step made it: first
    // the slot's, later the one PickLessonBooster puts here.
    const auto shown = std::make_shared<Ref<Object>>();
    tab->OnDisabled.Add(this, [this, stopped, shown] {
        // The handler stays on the tab after a stopped lesson, so it must act only once. Otherwise
        // a later hiding would run it again on a handle that may by then belong to a newer lesson.
        if (std::exchange(*stopped, true))
            return;
        // The tab may show again in this same frame, and then its lesson begins again.
        boosterLesson = {};
        if (tutorialLeftHand)
            tutorialLeftHand->SetActive(false);
        if (*shown)
            Destroy(*shown);
    });
    if (tutorialLeftHand)
        tutorialLeftHand->SetActive(false);

    SwitchBoosterSlots(*tab, false);
    const Ref<AbilityLoot> first = tab->filledAbilityLoot.begin()->first;
    // With all the slots shut just before, the first one in the map's order is the only slot that
    // takes a press.
    Switch(PressOf(first), true);

    const Ref<Object> hand = CopyHand(tutorialLeftHand, tab->GetObject());
    *shown = hand;
    // Cleared before the listener is added, or a press left over from an earlier run would satisfy
    // the wait at once.
    lootClicked = false;
    BoosterSelectTab::IsTutorial = true;
    // Ends on a stop, on a lost slot, or once the slot is visible; the test that follows sorts out
    // the first two.
    co_await Until([stopped, first] { return *stopped || !first || first->GetObject()->IsActiveInHierarchy(); });
    if (*stopped || !first) {
        if (hand)
            Destroy(hand);
        co_return;
    }
    // Where the slot stands once the row has laid it out.
    co_await NextFrame();
    Point(hand, first->GetObject());

    const Ref<Canvas> raised = Raise(first->GetObject(), RaisedSlotOrder);
    // The raised sorting is given up in the press itself, not after the wait, so the slot does not
    // stay in front until the routine resumes.
    PressOf(first)->OnClick.Add(this, [this, raised] {
        lootClicked = true;
        if (raised)
            raised->overrideSorting = false;
    });
    co_await Until([this, stopped] { return *stopped || lootClicked; });
    PressOf(first)->OnClick.RemoveAll(this);
    // Tested first, because a stop has already had the handler destroy this same hand.
    if (hand)
        Destroy(hand);
    if (*stopped)
        co_return;
    co_await Until([stopped, popup] { return *stopped || !popup || popup->GetObject()->IsActiveInHierarchy(); });
    if (*stopped || !popup)
        co_return;

    const auto heard = std::make_shared<bool>(false);
    // The callback owns a share of the flag, so a call that comes after a stopped routine has left
    // still writes to live memory.
    RuzoveNotificationManager::completed = [heard] { *heard = true; };
    RuzoveNotificationManager::ShowWithDelay("bt", NoticeDelay);
    co_await Until([stopped, heard] { return *stopped || *heard; });
    if (*stopped)
        co_return;

    popup->closeable = true;
    // Shuts every card of the list; PickLessonBooster then opens the lesson's own.
    SwitchBoosterCards(*popup, false);
    co_await Seconds(SlotsSettle);

    BoosterSelectTab::IsTutorial = false;
    const Ref<Object> scroll = Scenes::FindObject("BoosterScroll");
    const Ref<ScrollView> scrolling = scroll ? scroll->GetComponent<ScrollView>() : nullptr;
    // The pick is a routine of its own that this one waits for. It is given the stop flag and the
    // holder of the hand, so hiding the tab reaches it as well. It locks the list's scrolling but
    // does not release it; that is done right after it returns.
    co_await PickLessonBooster(popup, scrolling, stopped, shown);

    if (scrolling)
        scrolling->vertical = true;
    if (popup) {
        popup->closeable = false;
        SwitchBoosterCards(*popup, true);
    }
    if (!tab)
        co_return;
    // From here on, hiding the tab no longer counts as a stop. Left in place, the handler would
    // outlive the lesson and clear the handle at the next hiding.
    tab->OnDisabled.RemoveAll(this);
    tab->SetActive(true);
    SwitchBoosterSlots(*tab, true);
    if (raceSetupScreen) {
        Switch(raceSetupScreen->cancelButton, true);
        Switch(raceSetupScreen->acceptButton, true);
    }
    co_await Seconds(UnlockDelay);

    switchCarTab(true);
    TutorialMemory::Set(false, "");
    // Makes ShouldStartBoosterLesson answer false from now on, so it is set only after the slots
    // and the screen's buttons are open again.
    PlayerProfile::SetIsCompletedFourthBoosterTutorial(true);
    TutorialFinish(BoosterSelect);
}

// A hand on the lesson's booster, the one card of the list that takes a press, until the player picks it. The list
// holds still meanwhile.
Routine TutorialCarSelectMode::PickLessonBooster(Ref<BoosterSelectionPopup> popup, Ref<ScrollView> scrolling,
                                                 std::shared_ptr<bool> stopped, std::shared_ptr<Ref<Object>> shown)
{
    // The reference is copied out, because a pointer into the dictionary should not be held across
    // a wait. If the booster has no card, the routine returns at once and the caller goes on as it
    // does after a pick.
    const Ref<AbilityLoot>* found = popup->boosterDictionary.Find(LessonBooster);
    const Ref<AbilityLoot> target = found ? *found : nullptr;
    if (!target)
        co_return;
    const Ref<Object> hand = CopyHand(tutorialLeftHand, popup->GetObject());
    *shown = hand;
    Point(hand, target->GetObject());
    Raise(target->GetObject(), RaisedOrder);
    if (scrolling)
        scrolling->vertical = false;
    const auto picked = std::make_shared<bool>(false);
    target->OnLootPressed.Add(this, [picked] { *picked = true; });
    Switch(PressOf(target), true);
    co_await Until([stopped, picked] { return *stopped || *picked; });
    target->OnLootPressed.RemoveAll(this);
    Lower(target->GetObject());
    if (hand)
        Destroy(hand);
}

void TutorialCarSelectMode::QualifyAgainTutorial()
{
    StartRoutine(QualifyAgainTutorialCoroutine());
}

// Two steps in a fixed order: the press to qualify again, then the press to race. A missing button
// skips its step, as a wait for its press could never end.
Routine TutorialCarSelectMode::QualifyAgainTutorialCoroutine()
{
    const Ref<BetSelectTab> tab = Scenes::Find<BetSelectTab>(Hidden::Include);
    if (!tab)
        co_return;
    TutorialMemory::Set(true, BetSelectTutorialName);
    const Ref<Button> race = tab->betAcceptButton;
    const Ref<Button> again = tab->qualifyAgain;
    for (const Ref<SortRibbon>& ribbon : tab->sortRibbons)
        if (ribbon)
            ribbon->unTouchable = true;
    Switch(race, false);
    Switch(again, false);
    if (tab->coinParent)
        Switch(tab->coinParent->GetComponentInChildren<Button>(Hidden::Include), false);
    Switch(tab->backButton, false);
    co_await Seconds(QualifyLessonDelay);

    if (again) {
        Point(tutorialLeftHand, again->GetObject());
        Point(qualifyAgainButtonMessagebox, again->GetObject());
        const Ref<Canvas> layer = Lift(again->GetObject());
        // Set before the button opens, so that it already holds when the press comes.
        tab->noAd = true;
        Switch(again, true);
        const auto pressed = std::make_shared<bool>(false);
        again->OnClick.Add(this, [pressed] { *pressed = true; });
        co_await Until([pressed] { return *pressed; });
        again->OnClick.RemoveAll(this);
        Drop(layer);
    }
    MenuStep("Qualify Try Again");
    // Shut again after the one press, so the player cannot start another try while the lesson
    // moves on to the race button.
    Switch(again, false);
    if (qualifyAgainButtonMessagebox)
        qualifyAgainButtonMessagebox->SetActive(false);
    if (tutorialLeftHand)
        tutorialLeftHand->SetActive(false);
    // The two waits add up: 5 + 1 = 6 seconds pass between the press and the race hint. Without
    // the button to qualify again, the hint comes 5 + 5 + 1 = 11 seconds after the start.
    co_await Seconds(QualifyLessonDelay);
    co_await Seconds(RaceHintDelay);

    if (acceptRaceMessageBox)
        acceptRaceMessageBox->SetActive(true);
    if (race) {
        // The hint stands over the button it speaks of, wherever the screen's shape puts it.
        Point(acceptRaceMessageBox, race->GetObject());
        Point(tutorialLeftHand, race->GetObject());
        const Ref<Canvas> layer = Lift(race->GetObject());
        Switch(race, true);
        const auto pressed = std::make_shared<bool>(false);
        race->OnClick.Add(this, [pressed] { *pressed = true; });
        co_await Until([pressed] { return *pressed; });
        race->OnClick.RemoveAll(this);
        Drop(layer);
    }
    MenuStep("Race");
    TutorialMemory::Set(false, "");
    if (tutorialLeftHand)
        tutorialLeftHand->SetActive(false);
    if (acceptRaceMessageBox)
        acceptRaceMessageBox->SetActive(false);
    co_await Seconds(RaceHintDelay);
}

void TutorialCarSelectMode::StartMissionTutorial()
{
    StartRoutine(StartMissionCompletedTutorial());
}

Routine TutorialCarSelectMode::StartMissionCompletedTutorial()
{
    const Ref<MissionController> missions = MissionController::Existing();
    const Ref<MenuController> menu = MenuController::Existing();
    if (!missions || !menu)
        co_return;
    const std::vector<MissionData> current = missions->CurrentMissionsOfPlayer();
    // Takes the first mission whose two counts are equal: 3 of 3 matches, 2 of 3 does not. If none
    // matches, the lesson leaves before it has shut anything.
    const auto done = std::ranges::find_if(current, [](const MissionData& mission) {
        return mission.missionCompletedCount == mission.missionTargetCompleteCount;
    });
    if (done == current.end())
        co_return;
    const std::string missionId = done->missionId;

    SwitchProfileBadge(false);
    SwitchTopBar(false);
    SwitchChestSlots(false);
    SwitchHome(false, true);
    const Ref<::RegimeSelect> home = Carousel();
    const Ref<MissionsScreen> screen = menu->MissionsScreen;
    if (!home || !home->missionsOpenButton || !screen)
        co_return;
    // Comes after SwitchHome, so that the shutting of the home view cannot undo it.
    Switch(home->missionsOpenButton, true);

    // A copy serves both steps, so it can be destroyed at the end without losing the driver's own
    // hand.
    const Ref<Object> hand = CopyHand(tutorialLeftHand, tutorialLeftHand ? tutorialLeftHand->Parent() : nullptr);
    Point(hand, home->missionsOpenButton->GetObject());
    const Ref<Canvas> missionsLayer = Lift(home->missionsOpenButton->GetObject());
    const auto opened = std::make_shared<bool>(false);
    home->missionsOpenButton->OnClick.Add(this, [opened] { *opened = true; });
    co_await Until([opened] { return *opened; });
    home->missionsOpenButton->OnClick.RemoveAll(this);
    Drop(missionsLayer);

    if (hand)
        hand->SetActive(false);
    co_await Until([screen] { return !screen || screen->GetObject()->IsActiveInHierarchy(); });
    if (!screen)
        co_return;
    Switch(screen->closeMissionPopupButton, false);
    co_await Seconds(SlotsSettle);

    Ref<Button> claim;
    // Every row present has its change and claim buttons shut, the finished mission's included;
    // that claim button is remembered and opened after the pause. If no row has the id, claim
    // stays empty and the lesson goes straight to opening the menu again.
    for (const auto& [mission, row] : screen->missions) {
        if (!row)
            continue;
        Switch(row->changeMissionButton, false);
        Switch(row->claimButton, false);
        if (mission.missionId == missionId)
            claim = row->claimButton;
    }
    co_await Seconds(SlotsSettle);

    if (claim) {
        Switch(claim, true);
        const auto claimed = std::make_shared<bool>(false);
        claim->OnClick.Add(this, [claimed] { *claimed = true; });
        Point(hand, claim->GetObject());
        const Ref<Canvas> claimLayer = Lift(claim->GetObject());
        co_await Until([claimed] { return *claimed; });
        Drop(claimLayer);
        // Tested again, since the button may have gone with its row by the time the wait ends.
        if (claim)
            claim->OnClick.RemoveAll(this);
    }
    if (hand)
        Destroy(hand);

    if (home)
        Switch(home->_2xCoinButton, true);
    // Must open before the last wait, which lasts until the screen is hidden or gone; this button
    // was shut when the screen appeared.
    Switch(screen->closeMissionPopupButton, true);
    SwitchTopBar(true);
    SwitchProfileBadge(true);
    SwitchChestSlots(true);
    SwitchHome(true, true);
    co_await Until([screen] { return !screen || !screen->GetObject()->IsActiveInHierarchy(); });
    // Left until after the wait, so that the popup is not switched on while the missions screen is
    // still showing.
    if (menu && menu->notifyPopup)
        menu->notifyPopup->SetActive(true);
}
