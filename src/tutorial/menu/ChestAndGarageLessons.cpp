// The menu's lessons of the chests, the garage and the race button.

#include "core/profile/PlayerProfile.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "garage/league/CarCardsScreen.h"
#include "garage/league/GarageScreen.h"
#include "garage/showroom/ShowRoomScreen.h"
#include "garage/showroom/SkinObjectView.h"
#include "menu/frame/BottomButton.h"
#include "menu/frame/BottomHeader.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/frame/TopButton.h"
#include "menu/frame/TopHeader.h"
#include "menu/home/RegimeSelect.h"
#include "menu/notifications/NotifyPopupController.h"
#include "rewards/chests/LootOpenedScreen.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/chests/LootTab.h"
#include "rewards/chests/LootTabSlot.h"
#include "rewards/chests/OpenStarLootPopup.h"
#include "tutorial/RuzoveNotificationManager.h"
#include "tutorial/TutorialMemory.h"
#include "tutorial/menu/TutorialCarSelectMode.h"

namespace {

constexpr char OpenChestTutorial[] = "OpenChestTutorial";
constexpr char UnlockSlotChest[] = "UnlockSlotChest";
constexpr char GarageTutorialName[] = "GarageTutorial";
// The race lesson has two names: this one for `TutorialMemory`, and `MakeRace` for `TutorialStart`
// and `TutorialFinish`.
constexpr char MakeRaceTutorialName[] = "MakeRaceTutorial";
constexpr char MakeRace[] = "MakeRace";
/// The car whose card the garage lesson opens.
constexpr char GarageLessonCar[] = "s_1";

constexpr float OpenedChestLessonSeconds = 1;
constexpr float HandDelay = 0.3f;
constexpr float GarageHandDelay = 0.4f;
constexpr float UpgradeRestSeconds = 1.5f;
constexpr float FirstRaceHandDelay = 1.5f;

// Finds the bottom tab that belongs to `screen` by comparing screens, not positions. Null when the
// menu, its header, the screen or a matching tab is missing, so callers have to test the result.
Ref<BottomButton> TabButtonOf(const Ref<BaseScreen>& screen)
{
    const Ref<MenuController> menu = MenuController::Existing();
    if (!menu || !menu->bottomHeader || !screen)
        return nullptr;
    for (const Ref<BottomButton>& button : menu->bottomHeader->bottomButtons)
        if (button && button->baseScreen == screen)
            return button;
    return nullptr;
}

// Works on the Button component, not on its object, so the top button stays in place and only its
// pressing changes.
void SwitchTop(const Ref<TopButton>& button, bool on)
{
    if (button)
        if (const Ref<Button> press = button->GetComponent<Button>())
            press->SetEnabled(on);
}

} // namespace

void TutorialCarSelectMode::OpenLootTutorial()
{
    StartRoutine(OpenedLootTutorialCorotuine());
}

// Kept for the rest of the menu scene: every later press of the next button does this again.
void TutorialCarSelectMode::HandleClaimOpenedCards()
{
    MenuStep("Claim Opened Cards");
    // Both flags go down before the carousel is looked for, so they hold even when it is missing
    // or `EvaluateAcceptButton` throws.
    PlayerProfile::SetIsGarageTutorialCompleted(false);
    PlayerProfile::SetIsMakeRaceTutorialCompleted(false);
    const Ref<::RegimeSelect> home = Scenes::Find<::RegimeSelect>(Hidden::Include);
    if (!home) {
        Log::Error(" REgimeSelect is null on LOOT Tutorial");
        return;
    }
    try {
        home->EvaluateAcceptButton();
    } catch (const std::exception&) {
        Log::Error(" REgimeSelect is null on LOOT Tutorial");
    }
}

Routine TutorialCarSelectMode::OpenedLootTutorialCorotuine()
{
    TutorialStart(OpenChestTutorial);
    const Ref<MenuController> menu = MenuController::Existing();
    if (menu && menu->notifyPopup && menu->notifyPopup->LootOpenedScreen &&
        menu->notifyPopup->LootOpenedScreen->nextButton)
        menu->notifyPopup->LootOpenedScreen->nextButton->OnClick.Add(this,
                                                                     &TutorialCarSelectMode::HandleClaimOpenedCards);
    // The lesson ends after a second, whether or not the next button has been pressed by then.
    co_await Seconds(OpenedChestLessonSeconds);
    TutorialFinish(OpenChestTutorial);
}

void TutorialCarSelectMode::StartLootSlotTutorial()
{
    StartRoutine(StartLootSlotCoroutine());
}

// Leads the player through two presses: the tutorial chest's slot, then the button that opens the
// chest at once. The completion flag is set at the very end, so a routine that stops earlier
// leaves it untouched.
Routine TutorialCarSelectMode::StartLootSlotCoroutine()
{
    const std::vector<StarLoot> chests = LootProfile::GetAllStarLoot();
    const auto chest = std::ranges::find_if(
        chests, [](const StarLoot& loot) { return loot.lootData.ChestType == ChestType::TutorialChest; });
    // Without a tutorial chest it leaves before anything is started or switched off.
    if (chest == chests.end())
        co_return;
    // The chest's own slot number, which need not be its place in the list.
    const int slotIndex = chest->index;

    PlayerProfile::SetIsMakeRaceTutorialCompleted(true);
    TutorialStart(UnlockSlotChest);
    SwitchProfileBadge(false);
    SwitchTopBar(false);
    SwitchHome(false);

    const Ref<LootTab> bar = Scenes::Find<LootTab>(Hidden::Include);
    if (!bar || slotIndex < 0 || slotIndex >= int(bar->slots.size()))
        co_return;
    const Ref<LootTabSlot> slot = bar->slots[size_t(slotIndex)];
    const Ref<Canvas> layer = Raise(slot->GetObject(), RaisedOrder);
    // With the guide's word on the free chest already heard, the lesson ends on the raised slot; the collect unlocks.
    if (PlayerProfile::IsRuzoveCompletedNotification("gfc"))
        co_return;

    co_await Seconds(HandDelay);
    const Ref<Object> hand = CopyHand(tutorialRightHand, GetObject());
    Point(hand, slot->GetObject());
    // Shared by the handler and the routine: the handler stays on the button and may be called
    // after the routine's own locals are gone.
    const auto pressed = std::make_shared<bool>(false);
    slot->lootButton->OnClick.Add(this, [pressed, layer] {
        MenuStep("Unlock Chest");
        *pressed = true;
        if (layer)
            layer->sortingOrder = PressedSlotOrder;
    });
    // Switched on after the handler is added, so that the first press counts.
    Switch(slot->lootButton, true);
    co_await Until([pressed] { return *pressed; });

    if (hand)

        DestroyNow(hand);
    if (layer) {
        layer->overrideSorting = false;
        layer->sortingOrder = 0;
    }
    if (bar->tutorialPopup) {
        Raise(bar->tutorialPopup, RaisedOrder);
        // Also ends when the bar is destroyed, which would otherwise leave the routine waiting for
        // a popup that can't come.
        co_await Until([bar] { return !bar || (bar->tutorialPopup && bar->tutorialPopup->IsActiveInHierarchy()); });
    }

    const auto opened = std::make_shared<bool>(false);
    // The field may be set already; if not, the button is taken from the popup, hidden or not, and
    // kept for next time.
    if (!openWithDiamondButton)
        if (const Ref<OpenStarLootPopup> popup = Scenes::Find<OpenStarLootPopup>(Hidden::Include))
            openWithDiamondButton = popup->openWithDiamondButton ? popup->openWithDiamondButton->GetObject() : nullptr;
    const Ref<Button> openNow =
        openWithDiamondButton ? openWithDiamondButton->GetComponentInChildren<Button>() : nullptr;
    if (openNow)
        openNow->OnClick.Add(this, [opened] { *opened = true; });
    co_await NextFrame();
    co_await Seconds(HandDelay);
    const Ref<Object> leftHand = CopyHand(tutorialLeftHand, GetObject(), false);
    Point(leftHand, openWithDiamondButton);
    // With no button to press, the wait would never end, so the lesson goes straight to its
    // finish.
    if (openNow)
        co_await Until([opened] { return *opened; });

    MenuStep("Open Now Chest");
    if (leftHand)
        DestroyNow(leftHand);
    PlayerProfile::SetIsLootSlotTutorialCompleted(true);
    TutorialFinish(UnlockSlotChest);
}

void TutorialCarSelectMode::GarageTutorial()
{
    StartRoutine(GarageTutorialCoroutine());
}

// Takes the player from the garage tab to the lesson car's card, on to the upgrade button and back
// to the home tab. The stations work alike: point the hand, lift the target, wait for a press or
// for the next screen to show, then drop the target's layer again.
Routine TutorialCarSelectMode::GarageTutorialCoroutine()
{
    TutorialStart(GarageTutorialName);
    TutorialMemory::Set(true, GarageTutorialName);
    SwitchProfileBadge(false);
    SwitchHome(false);
    SwitchTopBar(false);

    const Ref<MenuController> menu = MenuController::Existing();
    const Ref<GarageScreen> garage = menu ? menu->FindScreen<GarageScreen>() : nullptr;
    const Ref<BottomButton> garageButton = TabButtonOf(garage);
    if (!garage || !garageButton || !tutorialLeftHand)
        co_return;
    co_await Seconds(GarageHandDelay);

    Point(tutorialLeftHand, garageButton->GetObject());
    const Ref<Canvas> tabLayer = Lift(garageButton->GetObject());
    const auto opened = std::make_shared<bool>(false);
    garageButton->childButton->OnClick.Add(this, [opened] { *opened = true; });
    Switch(garageButton->childButton, true);
    co_await Until([opened] { return *opened; });

    Switch(garageButton->childButton, false);
    Drop(tabLayer);
    tutorialLeftHand->SetActive(false);
    // Takes off all that this object has added to the tab's click, so later visits to the garage
    // don't reach the lesson's flag.
    garageButton->childButton->OnClick.RemoveAll(this);
    // The press alone doesn't prove that the screen is up, so the routine waits until it shows; a
    // destroyed garage ends the wait and is caught by the test that follows.
    co_await Until([garage] { return !garage || garage->GetObject()->IsActiveInHierarchy(); });
    if (!garage)
        co_return;

    MenuStep("Garage Open");
    Switch(garage->abilityCardsButton, false);
    const Ref<CarCardsScreen> cars = garage->CarCarsScreen;
    if (cars && cars->scrollParent)
        cars->scrollParent->SetEnabled(false);
    Ref<CarCard> lessonCard;
    if (cars)
        for (const auto& [carId, card] : cars->Cards()) {
            // Set on each card in the same pass that looks for the lesson's; that one alone is
            // cleared again below.
            card->closeClick = true;
            if (carId == GarageLessonCar)
                lessonCard = card;
        }
    Ref<Canvas> cardLayer;
    if (lessonCard) {
        lessonCard->closeClick = false;
        Point(tutorialLeftHand, lessonCard->GetObject());
        cardLayer = Lift(lessonCard->GetObject());
    }
    const Ref<ShowRoomScreen> popup = garage->GarageCarPopup;
    if (!popup)
        co_return;
    // Done ahead of the wait, so that these buttons are already off when the popup comes up.
    SwitchTop(popup->diamondTopButton, false);
    SwitchTop(popup->coinButton, false);
    co_await Until([popup] { return !popup || popup->GetObject()->IsActiveInHierarchy(); });
    if (!popup)
        co_return;

    MenuStep("Open Car Info");
    Drop(cardLayer);
    if (lessonCard)
        lessonCard->closeClick = true;
    for (const auto& [skin, view] : popup->pairs)
        if (view)
            Switch(view->buyButton, false);
    Switch(popup->closeButton, false);
    // With the close button off as well, the popup is meant to stay until the routine hides it
    // itself after the upgrade.
    popup->notClosable = true;
    Point(tutorialLeftHand, popup->carLevelUpButton->GetObject());
    const Ref<Canvas> upgradeLayer = Lift(popup->carLevelUpButton->GetObject());
    const auto upgraded = std::make_shared<bool>(false);
    popup->carLevelUpButton->OnClick.Add(this, [upgraded] { *upgraded = true; });
    co_await Until([upgraded] { return *upgraded; });
    Drop(upgradeLayer);

    MenuStep("Upgrade Car");
    // Stored before the walk back to the home tab, so a player who leaves during the last steps
    // has still finished the garage lesson.
    PlayerProfile::SetIsGarageTutorialCompleted(true);
    PlayerProfile::SetIsMakeRaceTutorialCompleted(false);
    tutorialLeftHand->SetActive(false);
    co_await Seconds(UpgradeRestSeconds);

    popup->SetActive(false);
    const Ref<BottomButton> playButton = TabButtonOf(menu ? menu->FindScreen<PlayScreen>() : nullptr);
    // The hand and the wait need a tab; without one the lesson goes on to its closing steps.
    if (playButton) {
        Point(tutorialLeftHand, playButton->GetObject());
        const Ref<Canvas> playLayer = Lift(playButton->GetObject());
        Switch(playButton->childButton, true);
        const auto home = std::make_shared<bool>(false);
        playButton->childButton->OnClick.Add(this, [home] { *home = true; });
        co_await Until([home] { return *home; });
        Drop(playLayer);
    }

    MenuStep("Main Menu Click");
    tutorialLeftHand->SetActive(false);
    // The flag goes down, and the name moves on to the race lesson, which raises the flag under
    // the same name.
    TutorialMemory::Set(false, MakeRaceTutorialName);
    if (const Ref<::RegimeSelect> carousel = Carousel()) {
        Switch(carousel->tournamentButton, true);
        Switch(carousel->missionsOpenButton, false);
    }
    SwitchTopBar(true);
    PlayerProfile::SetIsMakeRaceTutorialCompleted(false);
    TutorialFinish(GarageTutorialName);
    // Comes last, when the flags, the memory and the top bar are in their final state.
    if (const Ref<::RegimeSelect> carousel = Carousel())
        carousel->EvaluateAcceptButton();
}

void TutorialCarSelectMode::StartMakeRaceTutorial()
{
    StartRoutine(MakeRaceTutorialCoroutine());
}

// Switches off the header's settings, diamond and coin buttons, then puts the hand on the accept
// button, whose press ends the lesson. Only a player with no races yet gets the 1.5-second pause
// first.
Routine TutorialCarSelectMode::MakeRaceTutorialCoroutine()
{
    if (PlayerProfile::RaceCount() == 0)
        co_await Seconds(FirstRaceHandDelay);
    TutorialMemory::Set(true, MakeRaceTutorialName);
    SwitchProfileBadge(false);
    TutorialStart(MakeRace);
    const Ref<MenuController> menu = MenuController::Existing();
    if (menu && menu->topHeader) {
        Switch(menu->topHeader->settingsButton, false);
        Switch(menu->topHeader->swapDiamondButton, false);
        Switch(menu->topHeader->shopCoinButton, false);
    }
    SwitchChestSlots(false);
    SwitchHome(false);

    const Ref<::RegimeSelect> home = Carousel();
    if (!home || !home->acceptButton)
        co_return;
    const Ref<Button> accept = home->acceptButton;
    // The parent may be inactive, which would hide the button with it.
    if (accept->GetObject()->Parent())
        accept->GetObject()->Parent()->SetActive(true);
    Point(tutorialLeftHand, accept->GetObject());
    Raise(accept->GetObject(), RaisedOrder);

    // The scene's own handler of the button stays; only what code added goes. The carousel's own accept comes first.
    accept->OnClick.Clear();
    accept->OnClick.Add(this, [home] { home->OnPressedTutorialAcceptButton(); });
    const auto pressed = std::make_shared<bool>(false);
    // The closing work sits in the handler and not after the wait, so it is done within the press
    // itself and doesn't depend on the routine being resumed.
    accept->OnClick.Add(this, [this, pressed, accept] {
        TutorialFinish(MakeRace);
        *pressed = true;
        if (tutorialLeftHand)
            tutorialLeftHand->SetActive(false);
        PlayerProfile::SetIsMakeRaceTutorialCompleted(true);
        Switch(accept, true);
        if (const Ref<MenuController> frame = MenuController::Existing(); frame && frame->notifyPopup)
            frame->notifyPopup->SetBackgroundEnabled(true);
    });
    Switch(accept, true);
    co_await Until([pressed] { return *pressed; });
}

void TutorialCarSelectMode::StartCollectTutorial()
{
    StartRoutine(CollectTutorialCoroutine());
}

// Points at nothing itself: it empties the memory and marks the collect, garage and race lessons
// as done, then has the carousel evaluate its accept button with those flags stored.
Routine TutorialCarSelectMode::CollectTutorialCoroutine()
{
    TutorialMemory::Set(false, "");
    PlayerProfile::SetIsCollectTutorialCompleted(true);
    PlayerProfile::SetIsGarageTutorialCompleted(true);
    PlayerProfile::SetIsMakeRaceTutorialCompleted(true);
    if (const Ref<::RegimeSelect> home = Carousel())
        home->EvaluateAcceptButton();
    co_await NextFrame();
}
