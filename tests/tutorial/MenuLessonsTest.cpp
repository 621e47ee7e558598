/*
 * Tests the league menu's lessons: which one starts, which buttons it locks, and what frees them
 * and is marked as done. Most tests set the profile, call Open, start a lesson through the menu
 * controller, let its waits pass in frames and then compare Locked and the profile's flags.
 * Preferences, profile and tutorial memory are shared static state, so the tests depend on each
 * having a process of its own. Some steps call a button's handlers directly, which tests the
 * lesson's logic but not whether a finger could reach the button.
 */
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/content/BossScriptableObject.h"
#include "data/content/Speeches.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "garage/league/CarCardsScreen.h"
#include "garage/league/GarageScreen.h"
#include "garage/setup/BetSelectTab.h"
#include "garage/setup/BoosterSelectTab.h"
#include "garage/setup/RaceSetupScreen.h"
#include "garage/showroom/ShowRoomScreen.h"
#include "menu/frame/BottomButton.h"
#include "menu/frame/BottomHeader.h"
#include "menu/frame/MenuController.h"
#include "menu/frame/PlayScreen.h"
#include "menu/home/RegimeSelect.h"
#include "menu/notifications/MenuMessages.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/profile/ProfileBadget.h"
#include "rewards/chests/LootOpenedScreen.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/chests/LootTab.h"
#include "rewards/chests/LootTabSlot.h"
#include "support/GameScreen.h"
#include "support/Harness.h"
#include "support/LeagueMenu.h"
#include "tutorial/TutorialMemory.h"
#include "tutorial/guide/RuzoveGuideViews.h"
#include "tutorial/menu/TutorialCarSelectMode.h"

namespace {

/// Gives cards of the first `count` boosters, with uses left, and the shock wave's as told.
void GiveBoosters(int count, int shockWaveUses)
{
    // Counts only the boosters given besides the shock wave.
    int given = 0;
    for (const auto& booster : GameData::AllAbilities()) {
        auto record = PlayerProfile::GetPlayerAbilityData(booster->AbilityId);
        // A booster without a record is passed over and doesn't use up the count.
        if (!record)
            continue;
        const bool shockWave = booster->AbilityId == "shockwave_1";
        // The shock wave is owned whatever the count: a count of 3 makes four boosters with it.
        // The others past the count are set to 0 cards, which also takes back what an earlier call
        // gave.
        record->abilityCollected = shockWave || given < count ? 1 : 0;
        record->remainingAmount = shockWave ? shockWaveUses : 3;
        if (record->abilityCollected && !shockWave)
            ++given;
        PlayerProfile::SavePlayerAbilityData(*record, false);
    }
}

// The real menu scene, opened by a returning player. Menu, Home and Locked follow references into
// the loaded scene, so they may be used only after Open.
class MenuLessons : public testing::Test {
protected:
    // Profile values that decide how a lesson starts are set before this call; the second of
    // frames lets the menu settle before a lesson begins.
    void Open()
    {
        AsAReturningPlayer();
        Scenes::LoadNow("MenuScene");
        RunSeconds(1);
    }
    static MenuController& Menu() { return *MenuController::Existing(); }
    static RegimeSelect& Home() { return *Menu().FindScreen<PlayScreen>()->regimeSelect; }
    // The buttons of the home screen, the profile badge and the bottom tabs that refuse presses. A
    // lesson can lock a button by disabling it or by making it not interactable, so either counts;
    // an empty list means the menu is free.
    static std::vector<Ref<Button>> Locked()
    {
        std::vector<Ref<Button>> off;
        const RegimeSelect& home = Home();
        for (const Ref<Button>& button :
             {home.dailyRewardButton, home.luckyWheelButton, home.missionsOpenButton, home.tournamentButton,
              home.VipButton, home.acceptButton, Menu().profileBadgetButton})
            if (button && (!button->IsEnabled() || !button->IsInteractable()))
                off.push_back(button);
        for (const Ref<BottomButton>& tab : Menu().bottomHeader->bottomButtons)
            if (tab->baseScreen && tab->childButton &&
                (!tab->childButton->IsEnabled() || !tab->childButton->IsInteractable()))
                off.push_back(tab->childButton);
        return off;
    }
};

} // namespace

TEST(BoosterSlotLesson, StartsOnlyForAPlayerWithFourBoostersAndShockWavesLeft)
{
    // One set of conditions and whether the lesson should start; boosters leaves out the shock
    // wave.
    struct Case {
        int boosters;
        int shockWaves;
        bool completed;
        bool filled;
        bool starts;
    };
    // Never shown: the rule reads only the records and the filled slots.
    const Ref<Object> holder = Object::Create("Tab");
    holder->SetActive(false);
    const Ref<BoosterSelectTab> tab = holder->AddComponent<BoosterSelectTab>();
    const Ref<AbilityLoot> slot = Object::Create("Slot", holder)->AddComponent<AbilityLoot>();
    // The first case meets every condition, and each later one breaks a single one: three boosters
    // in all, no shock waves left, the lesson already completed, and no filled slot.
    for (const Case& test :
         {Case{3, 2, false, true, true}, Case{2, 2, false, true, false}, Case{3, 0, false, true, false},
          Case{3, 2, true, true, false}, Case{3, 2, false, false, false}}) {
        GiveBoosters(test.boosters, test.shockWaves);
        PlayerProfile::SetIsCompletedFourthBoosterTutorial(test.completed);
        // Empties the slots that the case before may have filled.
        tab->filledAbilityLoot = {};
        if (test.filled)
            tab->filledAbilityLoot[slot] = "turbo_1";
        EXPECT_EQ(TutorialCarSelectMode::ShouldStartBoosterLesson(*tab), test.starts)
            << test.boosters << " boosters and the shock wave, " << test.shockWaves << " shock waves";
    }
}

TEST_F(MenuLessons, TheRaceButtonLessonLocksTheMenuAtOnceAfterARaceAndTheChestsCollectFreesIt)
{
    // With races behind the player the lesson must start without its wait, so two frames are
    // enough below.
    PlayerProfile::SetRaceCount(2);
    Open();
    // Shows that the menu was free beforehand, so what is locked later is the lesson's doing.
    EXPECT_TRUE(Locked().empty());
    Menu().StartMakeRaceTutorial();
    RunFrames(2);
    EXPECT_TRUE(Menu().tutorialCarSelectMode->tutorialLeftHand->IsActiveInHierarchy()) << "no wait after a race";
    EXPECT_FALSE(Locked().empty());
    EXPECT_TRUE(Home().acceptButton->IsEnabled()) << "only the race button takes presses";

    // Unlocks directly; the test of the tutorial chest goes through the chest's collect instead.
    Menu().tutorialCarSelectMode->ActivateButtons();
    EXPECT_TRUE(Locked().empty());
}

TEST_F(MenuLessons, TheRaceButtonLessonsPressOpensTheSetUpOnceAndFreesTheButton)
{
    PlayerProfile::SetRaceCount(2);
    Open();
    Menu().StartMakeRaceTutorial();
    RunFrames(2);
    // A real tap, so it also fails if something the lesson lays over the menu blocks the race
    // button.
    GameScreen::Tap("PlayButton");
    RunFrames(2);
    const Ref<RaceSetupScreen> setUp = Menu().FindScreen<RaceSetupScreen>();
    ASSERT_TRUE(setUp && setUp->GetObject()->IsActiveInHierarchy());
    EXPECT_TRUE(PlayerProfile::IsMakeRaceTutorialCompleted());
    EXPECT_FALSE(Menu().tutorialCarSelectMode->tutorialLeftHand->IsActiveInHierarchy());
    setUp->OnPressedCancelButton();
    // A second of frames after the cancel would bring up the set-up screen again if the press had
    // left another opening behind.
    RunSeconds(1);
    EXPECT_FALSE(setUp->GetObject()->IsActiveInHierarchy()) << "and its cancel leaves it";
}

TEST_F(MenuLessons, BeforeTheFirstRaceTheRaceButtonLessonWaits)
{
    // Without a race the lesson gives the player time first: the menu is still free after 1 s and
    // locked by 1.7 s, so the wait must end between the two.
    PlayerProfile::SetRaceCount(0);
    Open();
    Menu().StartMakeRaceTutorial();
    RunSeconds(1);
    EXPECT_TRUE(Locked().empty());
    RunSeconds(0.7f);
    EXPECT_FALSE(Locked().empty());
}

TEST_F(MenuLessons, OnceTheChestLessonHasRunEveryNextOfTheOpenedChestClearsTheGarageAndRaceFlags)
{
    Open();
    Menu().StartLootTutorial();
    RunFrames(2);
    const Ref<Button> next = Menu().notifyPopup->LootOpenedScreen->nextButton;
    // Both flags are set again before each press, so the second round proves that the handler
    // stays on the button and isn't used up by the first.
    for (int press = 0; press < 2; ++press) {
        PlayerProfile::SetIsGarageTutorialCompleted(true);
        PlayerProfile::SetIsMakeRaceTutorialCompleted(true);
        next->OnClick.SafeInvoke();
        EXPECT_FALSE(PlayerProfile::IsGarageTutorialCompleted()) << press;
        EXPECT_FALSE(PlayerProfile::IsMakeRaceTutorialCompleted()) << press;
    }
}

TEST_F(MenuLessons, TheChestSlotLessonNeedsTheTutorialChestAndStopsOnItsRaisedSlotOnceTheGuideHasSpoken)
{
    Open();
    const Ref<TutorialCarSelectMode> lessons = Menu().tutorialCarSelectMode;
    // The lesson is called on its driver directly, so the driver has to be activated by hand.
    lessons->SetActive(true);
    lessons->StartLootSlotTutorial();
    RunFrames(2);
    EXPECT_TRUE(Locked().empty()) << "without the tutorial chest nothing changes";
    // The lesson must give up before it marks anything, or the race lesson would count as done
    // without a chest.
    EXPECT_FALSE(PlayerProfile::IsMakeRaceTutorialCompleted());

    LootProfile::AddTutorialStarLoot();
    // With this notice already recorded, the second start runs as it does after the guide has
    // spoken.
    PlayerProfile::AddShowedRuzoveNotificationId("gfc");
    RunFrames(2);
    lessons->StartLootSlotTutorial();
    RunSeconds(1);
    EXPECT_FALSE(Locked().empty()) << "the collect is what frees the menu";
    // The chest lies in the first slot. Its canvas sorts by itself, which lifts the slot above
    // what covers the rest of the menu.
    const Ref<Canvas> raised = Scenes::Find<LootTab>()->slots.at(0)->GetObject()->GetComponent<Canvas>();
    ASSERT_TRUE(raised);
    EXPECT_TRUE(raised->overrideSorting);
    EXPECT_FALSE(lessons->tutorialRightHand->IsActiveInHierarchy()) << "and no hand points at it";
}

TEST_F(MenuLessons, TheMissionLessonWithoutACompletedMissionChangesNothing)
{
    Open();
    // There is no completed mission to collect, so a lock here would leave the player with nothing
    // to press.
    Menu().StartMissionCompletedTutorial();
    RunSeconds(0.5f);
    EXPECT_TRUE(Locked().empty());
}

TEST_F(MenuLessons, TheBossLeaguesViewSpeaksTheFirstLineUnderItsHeaderAndItsCloseCompletesItsNotice)
{
    Open();
    int completed = 0;
    const auto notice = std::make_shared<RuzoveFirstTimeLeagueOpenedScreen>();
    notice->OnCompleted = [&] { ++completed; };
    // The notice is shown without the queue, so the popup that carries it must be activated here.
    Menu().notifyPopup->SetActive(true);
    notice->ImplementMessage(*Menu().notifyPopup);
    RunFrames(2);
    const Ref<RuzoveBossLeaguesOpenedMessageView> view =
        Scenes::Find<RuzoveBossLeaguesOpenedMessageView>(Hidden::Include);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->header->Text(), "BOSS LEAGUES ARE OPEN");
    EXPECT_EQ(view->ruzoveNameText->Text(), GameData::GetRuzoveBossData()->bossName);
    EXPECT_EQ(view->speech->Text(), GameData::GetRuzoveFirstTimeLeagueOpened()->spechDatas.front().speech);
    view->OnPressedClose();
    RunFrames(2);
    // The close reports to the notice exactly once; a second report would run what follows it
    // twice.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Scenes::Find<RuzoveBossLeaguesOpenedMessageView>(Hidden::Include));
}

TEST(GuideBoxes, TheTutorialWelcomeFillsItselfWithTheGuide)
{
    // No frame runs after this, so the texts must be filled in by the time the box has been
    // instantiated.
    const Ref<RuzoveTutorialWelcomeMessageBox> box =
        Instantiate<RuzoveTutorialWelcomeMessageBox>("Popups/Tutorial/RuzoveTutorialWelcome");
    const auto guide = GameData::GetRuzoveBossData();
    EXPECT_EQ(box->nameTExT->Text(), guide->bossName);
    EXPECT_EQ(box->infoText->Text(), guide->bossInfoData.personality);
    EXPECT_EQ(box->header->Text(), "TUTORIAL");
    EXPECT_EQ(box->aboutTexT->Text(), GameData::GetRuzoveGamePlayTutorialSpeech()->spechDatas.front().speech);
}

TEST_F(MenuLessons, TheTutorialChestStartsItsLessonAndItsCollectFreesTheWholeMenu)
{
    PlayerProfile::SetRaceCount(2);
    Open();
    // Locks the menu with another lesson first, so that the collect has something to free.
    Menu().StartMakeRaceTutorial();
    RunFrames(2);
    ASSERT_FALSE(Locked().empty());

    LootData chest;
    // The type is what makes this chest start its lesson when the screen is set.
    chest.ChestType = ChestType::TutorialChest;
    const Ref<LootOpenedScreen> screen = Menu().notifyPopup->LootOpenedScreen;
    Menu().notifyPopup->SetActive(true);
    screen->SetActive(true);
    screen->SetLootOpenedScreen(chest);
    RunFrames(2);
    EXPECT_TRUE(Menu().tutorialCarSelectMode->IsActiveAndEnabled()) << "the chest's lesson runs on the driver";
    screen->OnPressedCollect();
    RunFrames(2);
    EXPECT_TRUE(Locked().empty());
}

TEST_F(MenuLessons, TheGarageLessonOpensOnlyTheFirstCarsCardAndItsUpgradeEndsIt)
{
    Open();
    Menu().StartGarageTutorial();
    RunSeconds(0.6f);
    const Ref<GarageScreen> garage = Menu().FindScreen<GarageScreen>();
    Ref<BottomButton> garageTab;
    // The tabs are known by the screen they open, not by their place in the header.
    for (const Ref<BottomButton>& tab : Menu().bottomHeader->bottomButtons)
        if (tab->baseScreen == garage)
            garageTab = tab;
    ASSERT_TRUE(garageTab);
    EXPECT_TRUE(garageTab->childButton->IsEnabled()) << "the garage's tab is the way on";
    garageTab->childButton->Click();
    ASSERT_TRUE(RunUntil([&] { return garage->GetObject()->IsActiveInHierarchy(); }, 5));
    RunFrames(2);

    // Only the first car's card may open, or the player could leave the path to its upgrade.
    for (const auto& [carId, card] : garage->CarCarsScreen->Cards())
        EXPECT_EQ(card->closeClick, carId != "s_1") << carId;
    garage->OpenCarPopup("s_1");
    const Ref<ShowRoomScreen> popup = garage->GarageCarPopup;
    ASSERT_TRUE(RunUntil([&] { return popup->GetObject()->IsActiveInHierarchy(); }, 5));
    RunFrames(2);
    // The popup stays shut in two ways, by its own flag and by its disabled button, until the
    // upgrade is made.
    EXPECT_TRUE(popup->notClosable);
    EXPECT_FALSE(popup->closeButton->IsEnabled());

    popup->carLevelUpButton->OnClick.SafeInvoke();
    RunFrames(2);
    EXPECT_TRUE(PlayerProfile::IsGarageTutorialCompleted());
    // Ending this lesson must leave the race lesson still to come.
    EXPECT_FALSE(PlayerProfile::IsMakeRaceTutorialCompleted());
}

TEST_F(MenuLessons, WithoutTheNamePromptTheProfileLessonWaitsThenPointsAtTheCloseAndStillMarksTheNameChanged)
{
    // Without the prompt no name is entered, yet the lesson must still finish.
    PlayerProfile::SetShowChangeName(false);
    Open();
    Menu().StartThirdPartCoroutine();
    RunSeconds(0.3f);
    EXPECT_FALSE(Locked().empty());
    Menu().profileBadgetButton->Click();
    const Ref<Object> panel = Menu().profileBadget->GetObject();
    ASSERT_TRUE(RunUntil([&] { return panel->IsActiveInHierarchy(); }, 3));
    const Ref<Button> close = panel->FindDescendant("CloseProfile")->GetComponentInChildren<Button>();
    RunSeconds(1.5f);
    // The close is still off 1.5 s after the panel opens and on after 3 s, so the lesson enables
    // it in between.
    EXPECT_FALSE(close->IsEnabled()) << "the panel keeps the player a moment";
    RunSeconds(1.5f);
    ASSERT_TRUE(close->IsEnabled());
    close->Click();
    ASSERT_TRUE(RunUntil([&] { return !panel->IsActiveInHierarchy(); }, 3));
    RunFrames(2);
    // Marked although the name is the same, because the lesson counts as done either way.
    EXPECT_TRUE(PlayerProfile::IsNameChanged());
    EXPECT_TRUE(Locked().empty());
    EXPECT_FALSE(Menu().tutorialCarSelectMode->GetObject()->IsActiveSelf());
}

TEST_F(MenuLessons, TheQualifyingLessonOffersAFreeSecondTryAndThenTheRace)
{
    Open();
    // The tab is hidden until the lesson opens it, so the search includes hidden objects.
    const Ref<BetSelectTab> qualifying = Scenes::Find<BetSelectTab>(Hidden::Include);
    ASSERT_TRUE(qualifying);
    Menu().StartQualifyAgainTutorial();
    RunSeconds(1);
    EXPECT_TRUE(TutorialMemory::IsGameInTutorial);
    // At first the player can neither try again, accept nor go back, while the lesson is running.
    EXPECT_FALSE(qualifying->qualifyAgain->IsEnabled());
    EXPECT_FALSE(qualifying->betAcceptButton->IsEnabled());
    EXPECT_FALSE(qualifying->backButton->IsEnabled());

    // About 5.2 s after the start, the second try alone is offered.
    RunSeconds(4.2f);
    EXPECT_TRUE(qualifying->qualifyAgain->IsEnabled());
    EXPECT_TRUE(qualifying->noAd) << "the second try needs no ad";
    EXPECT_TRUE(Menu().tutorialCarSelectMode->qualifyAgainButtonMessagebox->IsActiveSelf());
    qualifying->qualifyAgain->OnClick.SafeInvoke();
    RunFrames(2);
    // The press must take back both the button and its message at once, so the free try can't be
    // used twice.
    EXPECT_FALSE(qualifying->qualifyAgain->IsEnabled());
    EXPECT_FALSE(Menu().tutorialCarSelectMode->qualifyAgainButtonMessagebox->IsActiveSelf());

    // The second run gets its time before the race is offered.
    RunSeconds(6.2f);
    EXPECT_TRUE(Menu().tutorialCarSelectMode->acceptRaceMessageBox->IsActiveSelf());
    EXPECT_TRUE(qualifying->betAcceptButton->IsEnabled());
    qualifying->betAcceptButton->OnClick.SafeInvoke();
    RunFrames(2);
    // Accepting ends the lesson and also clears the shared tutorial state, which would otherwise
    // outlive it.
    EXPECT_FALSE(TutorialMemory::IsGameInTutorial);
    EXPECT_FALSE(Menu().tutorialCarSelectMode->acceptRaceMessageBox->IsActiveSelf());
}

TEST_F(MenuLessons, TheCollectStepMarksTheChestGarageAndRaceLessonsDone)
{
    Open();
    // Puts a lesson in progress first, so the checks below show that the step clears both the flag
    // and the name.
    TutorialMemory::Set(true, "GarageTutorial");
    Menu().StartCollectTutorial();
    RunFrames(2);
    EXPECT_TRUE(PlayerProfile::IsCollectTutorialCompleted());
    EXPECT_TRUE(PlayerProfile::IsGarageTutorialCompleted());
    EXPECT_TRUE(PlayerProfile::IsMakeRaceTutorialCompleted());
    EXPECT_FALSE(TutorialMemory::IsGameInTutorial);
    EXPECT_EQ(TutorialMemory::TutorialName, "");
}
