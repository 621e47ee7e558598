/*
 * Switches the menu between its tabs and runs its start. OpenScreen hides all the screens, moves
 * the selection in the bottom bar, sets the bars for the new tab and then activates it. The start
 * goes from OnStart to StartView, which either hands over to the first lesson or reaches
 * StartScreen; that opens the play tab and leaves the garage and then the shop to be prepared in a
 * routine. Notifications wait until some tab is active, and a lost connection brings up the sync
 * box.
 */
#include "menu/frame/MenuController.h"

#include "core/profile/PlayerProfile.h"
#include "core/sound/SoundController.h"
#include "data/GameData.h"
#include "data/events/EventData.h"
#include "data/leagues/Leagues.h"
#include "engine/ui/Button.h"
#include "events/EventStartScreen.h"
#include "garage/league/AbilityCardsScreen.h"
#include "garage/league/CarCardsScreen.h"
#include "garage/league/GarageBoosterPopup.h"
#include "garage/league/GarageScreen.h"
#include "garage/league/RarityMaterialHolder.h"
#include "garage/showroom/ShowRoomScreen.h"
#include "leagues/road/ProgressPopup.h"
#include "menu/frame/BaseScreen.h"
#include "menu/frame/BottomButton.h"
#include "menu/frame/BottomHeader.h"
#include "menu/frame/PlayScreen.h"
#include "menu/frame/TopHeader.h"
#include "menu/home/RegimeUI.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/NotifyPopupController.h"
#include "menu/notifications/WelcomeMessages.h"
#include "menu/popups/CoinSwapPopup.h"
#include "menu/profile/ProfileBadget.h"
#include "menu/tournament/TournamentPopup.h"
#include "menu/widgets/RequestLoadingUI.h"
#include "missions/menu/MissionsScreen.h"
#include "online/ads/AdBanner.h"
#include "online/login/PlayFabLoginController.h"
#include "online/startup/SyncMessageBox.h"
#include "race/setup/RaceProfile.h"
#include "race/setup/RaceSettings.h"
#include "race_ui/boosters/PlayerCarAbilityViewController.h"
#include "rewards/watch/WatchAndWinTab.h"
#include "rewards/wheel/LuckyWheelScreen.h"
#include "shop/AppPurchaseController.h"
#include "shop/ShopScreen.h"
#include "tutorial/TutorialMemory.h"
#include "tutorial/menu/TutorialCarSelectMode.h"

REFLECT(MenuController, FIELDS(gamepPlayScreen, screens, topHeader, bottomHeader, lootSelectionMode, notifyPopup),
        OPTIONAL(profileBadgetButton, settingsButton, profileBar, loadingBar, profileBadget, CoinSwapPopup,
                 garageBoosterPopup, rarityMaterialHolder, raceTypeSelectionScreen, MissionsScreen, progressPopup,
                 tutorialCarSelectMode, tournamentPopup, wathcAndWinTab),
        HANDLERS(OnPressedLuckyWheelButton, OnPressedCarGarageScreen, OnPressedSyncGameButton, OpenSettingsPopup,
                 CheckDailyRewardsPop, OnPressedDailyWinButton, OnPressedProfileBadge, OnPressedWinAndWatchButton,
                 OnPressedOpenMissionPopup, OnPressedMissionsButton, OnPressedProgressPopup,
                 OnPressedTournamentScreenOpentButton, OnPressedViewTeamInfoFromRegimeSelect, SkipPlayScreen))

void MenuController::AwakeSingleton()
{
    NotifyController::OnNotifyAdded.Add(this, &MenuController::ShowNotify);
    if (const Ref<AdBanner> banner = AdBanner::Instance())
        banner->SecureMainMenu();
}

void MenuController::OnStart()
{
    // These are static and outlive a scene, so values set before the menu loaded would otherwise
    // carry over into it.
    PlayerCarAbilityViewController::limitlessCountableBoosters.clear();
    PlayerCarAbilityViewController::limitlessInstant = false;
    PlayerCarAbilityViewController::limitlessPerfect = false;
    if (const Ref<SoundController> sounds = SoundController::Instance())
        sounds->SetGameMusicState(true);
    // The time scale is global too; a slowed or stopped one would go on in the menu.
    Time::SetScale(1);
    StartView();
    sendPassSuccesfullEvent = false;
}

void MenuController::OnDestroy()
{
    DeSubscribeSounds();
    // The subscriptions end with this component; nothing else is left to undo.
}

// Needs a tab that is set. The shop's checks come before anything is changed, so a refused request
// leaves the current tab and bars as they were.
void MenuController::OpenScreen(Ref<BaseScreen> baseScreen)
{
    const MenuTab tab = baseScreen->Tab();
    if (tab == MenuTab::Shop) {
        // Still true from the last opening, so asking for the shop again does nothing until
        // another tab has been opened.
        if (shopButton)
            return;
        // Without a login the player gets the sync box in place of the shop.
        if (!PlayFabLoginController::IsPlayfabLogged()) {
            OnPressedSyncGameButton();
            return;
        }
    }
    for (const Ref<BaseScreen>& screen : screens)
        screen->GetObject()->SetActive(false);
    currentBaseScreen = baseScreen;

    // The old button is lowered before the new one is looked for, or two could stand raised at
    // once.
    if (bottomHeader->currentBottomButton)
        bottomHeader->currentBottomButton->CloseButton();
    bottomHeader->currentBottomButton = nullptr;
    // A screen with no button in the bar, such as one reached from elsewhere in the menu, matches
    // nothing here; the current button then stays empty and none is raised.
    for (const Ref<BottomButton>& button : bottomHeader->bottomButtons)
        if (button->baseScreen == currentBaseScreen) {
            bottomHeader->currentBottomButton = button;
            break;
        }

    // The shop keeps the top bar but loses the bottom one, race set-up and the tournament lose
    // both, and the play tab has both.
    const bool bottomShown =
        tab != MenuTab::Missions && tab != MenuTab::Shop && tab != MenuTab::RaceSetup && tab != MenuTab::Tournament;
    const bool topShown = tab != MenuTab::RaceSetup && tab != MenuTab::Tournament;
    bottomHeader->SetActive(bottomShown);
    topHeader->SetActive(topShown);

    if (bottomHeader->currentBottomButton)
        bottomHeader->currentBottomButton->OpenButton();
    // Activated first, so that OpenScreen runs on a tab that is already active.
    baseScreen->SetActive(true);
    baseScreen->OpenScreen();
    if (profileBar)
        profileBar->SetActive(tab == MenuTab::Play);
    // Taken from the tab itself, so opening any other tab clears it and lets the shop be opened
    // again.
    shopButton = tab == MenuTab::Shop;
}

// Leaves `currentBaseScreen` as it was, so that field alone does not tell whether a tab is on
// screen.
void MenuController::CloseAll()
{
    for (const Ref<BaseScreen>& screen : screens)
        screen->GetObject()->SetActive(false);
    // A race may be started where no menu scene stands, from a menu made on demand without bars.
    if (topHeader)
        topHeader->SetActive(false);
    if (bottomHeader)
        bottomHeader->SetActive(false);
}

void MenuController::BottomHeaderState(bool state)
{
    bottomHeader->SetActive(state);
}

void MenuController::UpdateGarageButtonMessage()
{
    bottomHeader->UpdateGarageButton();
}

void MenuController::UpdateEventMessage()
{
    bottomHeader->UpdateEventButton();
}

// The start tab is opened first and given its event afterwards; if the menu has no such tab,
// nothing happens.
void MenuController::PassEventStartScreen(const EventData& eventData)
{
    const Ref<EventStartScreen> start = FindScreen<EventStartScreen>();
    if (!start)
        return;
    OpenScreen(start);
    start->SetEventStartScreen(eventData);
}

void MenuController::SkipPlayScreen()
{
    if (const Ref<PlayScreen> play = FindScreen<PlayScreen>())
        Instance()->OpenScreen(play);
}

void MenuController::OnPressedLuckyWheelButton()
{
    const Ref<LuckyWheelScreen> wheel = FindScreen<LuckyWheelScreen>();
    if (!wheel)
        return;
    // The changes below must follow this call, because OpenScreen sets the bars itself.
    OpenScreen(wheel);
    if (profileBar)
        profileBar->SetActive(false);
    if (topHeader->settingsButton)
        topHeader->settingsButton->SetActive(false);
}

void MenuController::OnPressedCarGarageScreen()
{
    const Ref<ShowRoomScreen> showroom = FindScreen<ShowRoomScreen>();
    const auto car = PlayerProfile::GetPlayerCarData(RegimeUI::currentCarId);
    // The record is missing when the player does not hold the current car; the showroom is then
    // not opened, as there is nothing to give it.
    if (!showroom || !car)
        return;
    // The return tab and the car are set before the showroom is opened, so they are in place when
    // activation starts its work.
    showroom->targetScreen = FindScreen<PlayScreen>();
    showroom->SetPopupCar(*car);
    showroom->rightLeftButton = false;
    OpenScreen(showroom);
}

void MenuController::StartView()
{
    // A first run either enters the lesson and returns, or, when the lesson is done or absent,
    // saves the name and flag and goes on to the start screen. Later runs go straight there. The
    // early return also skips SavePlayerNickNameAndFlag, which clears the first-run mark.
    if (PlayerProfile::IsFirstOpenGame()) {
        NotifyController::messagesInit = true;
        PlayerProfile::SetIsShowGiftTime(false);
        // The scripted first race comes first; its lesson opens the start screen itself.
        if (!PlayerProfile::IsGameTutorialCompleted() && tutorialCarSelectMode) {
            tutorialCarSelectMode->GetObject()->SetActive(true);
            tutorialCarSelectMode->SetEnabled(true);
            tutorialCarSelectMode->StartTutorialCarSelectModeCoroutine();
            return;
        }
        PlayerProfile::SetRaceCount(0);
        SavePlayerNickNameAndFlag(PlayerProfile::NickNameWithId(), PlayerProfile::FlagName());
    }
    StartScreen();
}

// Stores the name and flag, sends the name to PlayFab, and ends the first run. The order matters
// in two places: the name is stored before it is read back for sending, and the tutorial mark is
// tested before it is cleared.
void MenuController::SavePlayerNickNameAndFlag(std::string nickName, std::string flagName)
{
    TutorialMemory::Set(false, "");
    PlayerProfile::SetNickNameWithId(nickName);
    PlayerProfile::SetFlagName(flagName);
    PlayFabLoginController::Instance()->SetDisplayNameForPlayer(PlayerProfile::NickNameWithId(), false);
    PlayerProfile::SetIsNameChanged(false);
    PlayerProfile::SetShowChangeName(true);
    PlayerProfile::SetIsGarageTutorialCompleted(false);
    // Has to stand above `SetIsTutorial(false)`; below it, the test would pass for a tutorial
    // player as well.
    if (!RaceSettings::IsTutorial())
        PlayFabLoginController::Instance()->CheckOldUserName();
    // Just the first league's saved race set-up is removed; the check keeps `front()` off an empty
    // list.
    if (const auto& leagues = GameData::GetLeagues()->LeagueDatas; !leagues.empty())
        RaceProfile::DeleteRaceSettingsSetup(*leagues.front());
    RaceSettings::SetIsTutorial(false);
    PlayerProfile::SetIsFirstOpenGame(false);
}

// Without a play tab the method stops after showing the bars: no preparation, notifications,
// sounds or connection listening are started.
void MenuController::StartScreen()
{
    if (!PlayerProfile::IsNameSuccesfullChangedOnPlayfab())
        PlayFabLoginController::Instance()->SetDisplayNameForPlayer(PlayerProfile::NickNameWithId(), true);
    // Loads the messages before the list is tested further down.
    NotifyController::InitCurrentMessages();
    gamepPlayScreen->SetActive(true);
    topHeader->SetActive(true);
    bottomHeader->SetActive(true);

    const Ref<PlayScreen> play = FindScreen<PlayScreen>();
    if (!play)
        return;
    OpenScreen(play);
    // Runs as a routine, so the play tab is up while the cards and the shop are still being made.
    StartRoutine(RunGarageThenShop());
    if (!NotifyController::messages.empty())
        ShowNotify();
    SubscribeSounds();
    ListenInternetConnection();
}

Routine MenuController::RunGarageThenShop()
{
    // The garage's cards are made one a frame, the cars' and then the boosters', before the shop's preparation.
    if (const Ref<GarageScreen> garage = FindScreen<GarageScreen>()) {
        co_await garage->CarCarsScreen->InitCarGarageScreen(nullptr);
        co_await garage->AbilityCardsScreen->InitBoosterScreen(nullptr);
    }
    // The shop waits for the garage, so the two do not compete for the same frames.
    co_await InitShopScreen();
}

Routine MenuController::InitShopScreen()
{
    // Both the catalogue and the purchase service must be ready. Until then the routine stays
    // suspended here and the shop is not prepared.
    co_await Until(
        [] { return AppPurchaseController::IsCatalogInitiliazed && AppPurchaseController::IsInitiliazed(); });
    if (const Ref<ShopScreen> shop = FindScreen<ShopScreen>())
        co_await shop->InitShopScreen();
}

// Runs at the start and whenever a notification is added. If the popup is already up or a wait is
// under way, the call is dropped, so several messages added together start one routine.
void MenuController::ShowNotify()
{
    if (notifyPopup->IsActiveAndEnabled() || notifyWait)
        return;
    notifyWait = StartRoutine(ShowNotifyWhenATabIsUp());
}

Routine MenuController::ShowNotifyWhenATabIsUp()
{
    // With every screen hidden, as CloseAll leaves them, the popup is held back until a tab is
    // active again.
    co_await Until([this] {
        return std::ranges::any_of(screens, [](const Ref<BaseScreen>& s) { return s->GetObject()->IsActiveSelf(); });
    });
    co_await EndOfFrame();
    // Tested again because the popup may have been opened by another path during the wait.
    if (!notifyPopup->GetObject()->IsActiveSelf())
        notifyPopup->SetActive(true);
}

void MenuController::ListenInternetConnection()
{
    PlayFabLoginController::HandleInternetConnectionStatus.Add(this, &MenuController::HandleFailedInternetConnection);
}

// Only a lost connection is acted on; news that it is up is ignored.
void MenuController::HandleFailedInternetConnection(bool state)
{
    if (!state)
        OnPressedSyncGameButton();
}

// Serves the button, a failed connection and the shop's login check alike. The listener is removed
// first, so that further failures do not pile up more boxes; it listens again only after another
// ListenInternetConnection.
void MenuController::OnPressedSyncGameButton()
{
    PlayFabLoginController::HandleInternetConnectionStatus.Remove(this,
                                                                  &MenuController::HandleFailedInternetConnection);
    const Ref<Object> made = Instantiate(GameData::GetGameObjectFromResources(SyncMessageBoxPath), lootSelectionMode);
    const Ref<SyncMessageBox> box = made->GetComponent<SyncMessageBox>();
    // Set before the box is activated, so it does not appear with the wrong button state.
    box->SetStateOfCLoseButton(false);
    box->SetActive(true);
}
