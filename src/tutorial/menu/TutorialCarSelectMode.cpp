/*
 * Gives the menu lessons their shared tools: switching groups of controls, placing the hand,
 * layering a control above the menu, reporting steps and running delayed actions. Plain buttons go
 * through Switch, while the carousel's arrows and play button and the bottom bar have open and
 * close calls of their own. Menu, carousel, chest tab and analytics are looked up at each use, and
 * a part that is not found is skipped. Waiting is done in routines, so CallEvent and AddListener
 * return without holding up their caller.
 */
#include "tutorial/menu/TutorialCarSelectMode.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "garage/setup/RaceSetupScreen.h"
#include "menu/frame/BottomHeader.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/TopHeader.h"
#include "menu/home/RegimeSelect.h"
#include "menu/widgets/Pinned.h"
#include "online/analytics/AnalyticController.h"
#include "rewards/chests/LootTab.h"
#include "rewards/chests/LootTabSlot.h"

REFLECT(TutorialCarSelectMode,
        OPTIONAL(bottomHeader, RegimeSelect, tutorialLeftHand, tutorialRightHand, raceSetupScreen, playerFlagName,
                 qualifyAgainButtonMessagebox, acceptRaceMessageBox, openWithDiamondButton, qualifyAgainButton))

// On again, it also takes presses that the menu's own locks (the bar's, the carousel's) had taken away.
void TutorialCarSelectMode::Switch(const Ref<Button>& button, bool on)
{
    if (!button)
        return;
    // Off clears just the enabled flag and leaves the interactable flag as it was; on sets both.
    button->SetEnabled(on);
    if (on)
        button->SetInteractable(true);
}

void TutorialCarSelectMode::Point(const Ref<Object>& hand, const Ref<Object>& target)
{
    if (!hand || !target)
        return;
    // It follows the control, which a layout or a scroll may still move.
    Pinned::To(hand, target);
    hand->SetActive(true);
}

// Returns null when there is no hand to copy. Point accepts that null, so the result can be handed
// straight on. Without `blocker`, the child named "Blocker" is hidden on the copy alone and the
// original hand keeps its own.
Ref<Object> TutorialCarSelectMode::CopyHand(const Ref<Object>& hand, const Ref<Object>& parent, bool blocker)
{
    if (!hand)
        return nullptr;
    const Ref<Object> copy = Instantiate(hand, Placement(parent));
    if (!blocker)
        if (const Ref<Object> shield = copy->Find("Blocker"))
            shield->SetActive(false);
    return copy;
}

// A canvas already on the control is reused, so raising it again changes its order instead of
// adding a second layer. The control must not be null; Lift checks that before it calls.
Ref<Canvas> TutorialCarSelectMode::Raise(const Ref<Object>& control, int order)
{
    const Ref<Canvas> layer = control->GetOrAddComponent<Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = order;
    return layer;
}

// Returns a layer only if it added one. Lifting the same control twice gives a layer at order 3
// and then null, and Drop ignores null, so dropping the result cannot destroy a canvas that the
// control had before.
Ref<Canvas> TutorialCarSelectMode::Lift(const Ref<Object>& control)
{
    if (!control || control->GetComponent<Canvas>())
        return nullptr;
    return Raise(control, RaisedOrder);
}

void TutorialCarSelectMode::Drop(const Ref<Canvas>& layer)
{
    if (layer)
        Destroy(layer);
}

// Unlike Drop, this keeps the canvas and only ends its own sorting, so a later Raise finds the
// same canvas again.
void TutorialCarSelectMode::Lower(const Ref<Object>& control)
{
    if (const Ref<Canvas> layer = control ? control->GetComponent<Canvas>() : nullptr)
        layer->overrideSorting = false;
}

Ref<RegimeSelect> TutorialCarSelectMode::Carousel()
{
    // The field shares its name with the class, so inside the methods the type has to be written
    // with a leading `::`. The search includes hidden objects, because the home tab need not be
    // showing.
    if (!RegimeSelect)
        RegimeSelect = Scenes::Find<::RegimeSelect>(Hidden::Include);
    return RegimeSelect;
}

void TutorialCarSelectMode::SwitchProfileBadge(bool on)
{
    if (const Ref<MenuController> menu = MenuController::Existing())
        Switch(menu->profileBadgetButton, on);
}

void TutorialCarSelectMode::SwitchTopBar(bool on)
{
    const Ref<MenuController> menu = MenuController::Existing();
    if (!menu || !menu->topHeader)
        return;
    Switch(menu->topHeader->swapDiamondButton, on);
    Switch(menu->topHeader->settingsButton, on);
    Switch(menu->topHeader->shopCoinButton, on);
}

void TutorialCarSelectMode::SwitchChestSlots(bool on)
{
    if (const Ref<LootTab> chests = Scenes::Find<LootTab>(Hidden::Include))
        for (const Ref<LootTabSlot>& slot : chests->slots)
            Switch(slot->lootButton, on);
}

void TutorialCarSelectMode::SwitchHome(bool on, bool withDoubleCoin)
{
    if (const Ref<::RegimeSelect> home = Carousel()) {
        for (const Ref<Button>& button : {home->dailyRewardButton, home->luckyWheelButton, home->missionsOpenButton,
                                          home->tournamentButton, home->VipButton})
            Switch(button, on);
        // The double-coin button changes only on request, so a caller that switched it off here
        // has to pass the flag again to switch it on.
        if (withDoubleCoin)
            Switch(home->_2xCoinButton, on);
        home->SetInteractableStateOfProgressButton(on);
        if (on) {
            home->OpenArrowButtons();
            home->OpenPlayButton();
        } else {
            home->CloseArrowButton();
            home->ClosePlayButton();
        }
    }
    const Ref<MenuController> menu = MenuController::Existing();
    // The bar set on this component wins, then the menu's own; with neither, the step is skipped.
    if (const Ref<::BottomHeader> bar = bottomHeader ? bottomHeader : menu ? menu->bottomHeader : nullptr) {
        if (on)
            bar->OpenAllButtons();
        else
            bar->CloseAllButton();
    }
}

void TutorialCarSelectMode::MenuStep(const std::string& step)
{
    if (const auto analytics = AnalyticController::Instance())
        analytics->TutorialMenuEvent(step);
}

void TutorialCarSelectMode::TutorialStart(const std::string& name)
{
    if (const auto analytics = AnalyticController::Instance())
        analytics->SendTutorialStart(name);
}

void TutorialCarSelectMode::TutorialFinish(const std::string& name)
{
    if (const auto analytics = AnalyticController::Instance())
        analytics->SendTutorialFinish(name);
}

void TutorialCarSelectMode::CallEvent(float time, Action myevent)
{
    // The action is moved into the routine and runs after this call has returned, so whatever it
    // captured must still be valid by then.
    StartRoutine(Wait(time, std::move(myevent)));
}

Routine TutorialCarSelectMode::Wait(float time, Action myevent)
{
    co_await Seconds(time);
    // An empty action is allowed and makes this a plain wait.
    if (myevent)
        myevent();
}

void TutorialCarSelectMode::AddListener(Ref<Object> button, Ref<Object> screen)
{
    StartRoutine(ListenAndDestroy(std::move(button), std::move(screen)));
}

// Hides the button, without destroying it, once the screen is gone or no longer showing. A screen
// that is already hidden meets the condition at the first check. Both references are taken by
// value, because the routine outlives the call that started it.
Routine TutorialCarSelectMode::ListenAndDestroy(Ref<Object> button, Ref<Object> screen)
{
    co_await Until([screen] { return !screen || !screen->IsActiveInHierarchy(); });
    // The button may have disappeared during the wait.
    if (button)
        button->SetActive(false);
}

// In this order, as the lesson locked them: every control of the menu takes presses again.
void TutorialCarSelectMode::ActivateButtons()
{
    SwitchProfileBadge(true);
    const Ref<::RegimeSelect> home = Carousel();
    if (home) {
        Switch(home->dailyRewardButton, true);
        Switch(home->luckyWheelButton, true);
    }
    SwitchTopBar(true);
    if (home) {
        home->SetInteractableStateOfProgressButton(true);
        // Two of these buttons were switched on above already; Switch sets fixed values, so the
        // repeat changes nothing.
        for (const Ref<Button>& button : {home->dailyRewardButton, home->luckyWheelButton, home->missionsOpenButton,
                                          home->tournamentButton, home->VipButton})
            Switch(button, true);
    }
    const Ref<MenuController> menu = MenuController::Existing();
    if (const Ref<::BottomHeader> bar = bottomHeader ? bottomHeader : menu ? menu->bottomHeader : nullptr)
        bar->OpenAllButtons();
    if (home) {
        home->OpenArrowButtons();
        home->OpenPlayButton();
        home->SetInteractableStateOfProgressButton(true);
    }
}
