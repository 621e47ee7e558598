#pragma once

#include "core/singleton/Singleton.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>
#include <vector>

class AdditionalBoosterCardPopUp;
class AdvertisementPopup;
class BaseScreen;
class BottomHeader;
class Button;
class CoinSwapPopup;
class GarageBoosterPopup;
class MissionsScreen;
class NeedCardPopup;
class NeedDiamondPopup;
class NotifyPopupController;
class ProgressPopup;
class ProfileBadget;
class RarityMaterialHolder;
class RequestLoadingUI;
class TopHeader;
class TournamentPopup;
class TutorialCarSelectMode;
class WatchAndWinTab;
class BoosterSelectTab;
struct EventData;
struct LeagueData;

/// The frame of the league menu: its tabs, the bars around them, the notification popup and the popups that the tabs
/// share. Every change of tab goes through OpenScreen.
class MenuController : public Singleton<MenuController> {
    COMPONENT(MenuController, Singleton<MenuController>)

public:
    /// Set by the start scene just before it loads the menu; cleared once the menu has started.
    inline static bool sendPassSuccesfullEvent = false;

    /// Hides every tab, selects the tab's bar button, sets both bars for it and shows it.
    void OpenScreen(Ref<BaseScreen> baseScreen);
    /// Hides every tab and both bars; a race's load calls it.
    void CloseAll();
    void BottomHeaderState(bool state);
    void UpdateGarageButtonMessage();
    void UpdateEventMessage();
    void SetCanvasRatio() {}

    void SkipPlayScreen();
    void OnPressedLuckyWheelButton();
    void OnPressedCarGarageScreen();
    void StartView();
    void StartScreen();
    /// Shows the notification popup unless it is already showing one.
    void ShowNotify();
    Routine InitShopScreen();
    void SavePlayerNickNameAndFlag(std::string nickName, std::string flagName);

    void ListenInternetConnection();
    void HandleFailedInternetConnection(bool state);
    /// Opens the cloud-sync popup, whose only button restarts the start-up.
    void OnPressedSyncGameButton();

    /// Every control's press already plays the interface click, once, through the kit's one listener, so these have
    /// no listener of their own to add or remove.
    void SubscribeSounds() {}
    void DeSubscribeSounds() {}

    // The shared popups, each a new copy of its template. The caller fills and shows it (MenuControllerPopups.cpp).

    static constexpr const char* AdvertisementPopupPath = "Popups/AdversitementPopup";
    static constexpr const char* NeedCardPopupPath = "Popups/MenuScenePopups/NeedCardPopup";
    static constexpr const char* AdditionalBoosterPopUpPath = "Popups/MenuScenePopups/AdditionalBoosterCardPopUp";
    static constexpr const char* NeedDiamondPopupPath = "Popups/MenuScenePopups/NeedDiamond";
    static constexpr const char* SettingsPopupPath = "Popups/MenuScenePopups/SettingsPopup";
    static constexpr const char* SyncMessageBoxPath = "Popups/MenuScenePopups/SyncMessageBox";
    static constexpr const char* DailyRewardsPopupPath = "Popups/DailyRewardsPopup";

    template <class Popup = AdvertisementPopup>
    Ref<Popup> GetAdvertisementPopup()
    {
        return Instantiate<Popup>(AdvertisementPopupPath, gamepPlayScreen);
    }
    template <class Popup = NeedCardPopup>
    Ref<Popup> GetNeedCardPopup()
    {
        return Instantiate<Popup>(NeedCardPopupPath, gamepPlayScreen);
    }
    template <class Popup = AdditionalBoosterCardPopUp>
    Ref<Popup> GetAdditionalBoosterPopUp()
    {
        return Instantiate<Popup>(AdditionalBoosterPopUpPath, gamepPlayScreen);
    }
    /// Made at the root of the scene, over everything of the menu.
    template <class Popup = NeedDiamondPopup>
    Ref<Popup> GetNeedDiamondPopup()
    {
        return Instantiate<Popup>(NeedDiamondPopupResource<Popup>());
    }
    /// The template itself, for a screen that makes its own copy.
    template <class Popup = NeedDiamondPopup>
    Ref<Popup> GetNeedDiamondPopupResourceFile()
    {
        return NeedDiamondPopupResource<Popup>().Original();
    }

    /// Hides the settings button until the popup closes or a tab press hides the popup.
    void OpenSettingsPopup();
    /// Hides an open settings popup, and brings the settings button back.
    void HideSettingsPopup();
    /// The VIP pack's popup; nothing while the catalog has no VIP pack.
    void OnPressedVIPButton(bool nextToEvent);
    void CheckDailyRewardsPop();
    /// The daily rewards' popup over the tabs, remembered in dailyRewardsPop.
    void OnPressedDailyWinButton();
    void OnPressedProfileBadge();
    void OnPressedWinAndWatchButton();
    void OnPressedOpenMissionPopup();
    /// The home tab's missions button: the missions tab, without the settings button.
    void OnPressedMissionsButton();
    /// The home tab's trophy-road buttons: the road, scrolled to the next gift point.
    void OnPressedProgressPopup();
    void OnPressedTournamentScreenOpentButton();
    /// Opens the event start screen and fills it for the event.
    void PassEventStartScreen(const EventData& eventData);
    void OnPressedViewTeamInfoFromRegimeSelect() {}

    // Getting a league race ready (MenuControllerRace.cpp).

    /// The home tab's play: the race-type choice, or the normal leagues while the player is new to them.
    void SetRaceTypeScreen();
    /// Non-countable boosters are always the player's.
    void CheckNonCoutables();
    void CloseRaceTypeScreen();
    void BackFromRaceTypeScreen();
    void BackFromRaceSetupScreen();
    /// Fills the hand-over for RaceSettings::selectedLeague, one of `leagueDatas`, and shows the race setup, or before
    /// the first league race goes straight to it.
    void SetRaceSetupScreen(std::vector<std::shared_ptr<LeagueData>> leagueDatas, bool openRaceSetupScreen);
    /// The first league race: stores its set-up, not accepted, and passes it on to the race.
    Routine DelayPass();
    /// The race-type choice, where the scene has one.
    Ref<Object> raceTypeSelectionScreen;

    /// The first tab of the given type, or an empty handle.
    template <class Screen>
    Ref<Screen> FindScreen() const;

    /// The root of the tabs; parent of the tabs' shared popups.
    Ref<Object> gamepPlayScreen;
    /// The tab opened last.
    Ref<BaseScreen> currentBaseScreen;
    std::vector<Ref<BaseScreen>> screens;
    Ref<TopHeader> topHeader;
    Ref<BottomHeader> bottomHeader;
    Ref<Button> profileBadgetButton;
    Ref<Button> settingsButton;
    /// The player's strip under the top bar, shown only while the play tab is open.
    Ref<Object> profileBar;
    /// The popup layer: parent of the cloud-sync, settings and VIP popups.
    Ref<Object> lootSelectionMode;
    Ref<RequestLoadingUI> loadingBar;
    Ref<NotifyPopupController> notifyPopup;
    Ref<ProfileBadget> profileBadget;
    Ref<CoinSwapPopup> CoinSwapPopup;
    /// The settings popup made last.
    Ref<Object> settingsPopupTransfom;
    /// The daily rewards' popup made last.
    Ref<Object> dailyRewardsPop;
    /// The current tab is the shop.
    bool shopButton = false;
    /// The one booster popup, which the garage and the race set-up open.
    Ref<GarageBoosterPopup> garageBoosterPopup;
    /// The frames of the garage's cards by rarity.
    Ref<RarityMaterialHolder> rarityMaterialHolder;
    Ref<::MissionsScreen> MissionsScreen;
    /// The trophy road.
    Ref<ProgressPopup> progressPopup;
    /// The menu's lessons.
    Ref<TutorialCarSelectMode> tutorialCarSelectMode;
    /// The daily tournament's popup, which the notifications also show copies of.
    Ref<TournamentPopup> tournamentPopup;
    /// A watch-and-win tab standing in the scene, where one does; the notifications show copies of their own.
    Ref<WatchAndWinTab> wathcAndWinTab;

    // The lessons' entries: each shows the lesson driver and starts its lesson (tutorial/menu).
    void StartLootTutorial();
    void StartFourthBoosterSelectTutorial(Ref<BoosterSelectTab> boosterSelectTab);
    void StartQualifyAgainTutorial();
    void StartGarageTutorial();
    void StartMakeRaceTutorial();
    void StartCollectTutorial();
    void StartMissionCompletedTutorial();
    void StartThirdPartCoroutine();

private:
    template <class Popup>
    Prefab<Popup> NeedDiamondPopupResource() const
    {
        return Prefab<Popup>::Load(NeedDiamondPopupPath);
    }
    void AwakeSingleton() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine ShowNotifyWhenATabIsUp();
    Routine RunGarageThenShop();
    void ShowSettingsButton(bool shown);
    void WatchSettingsPopup();

    RoutineHandle notifyWait;
};

template <class Screen>
Ref<Screen> MenuController::FindScreen() const
{
    for (const Ref<BaseScreen>& screen : screens)
        if (auto found = screen.template As<Screen>())
            return found;
    return {};
}
