#pragma once

#include "core/singleton/Singleton.h"
#include "engine/routine/Routine.h"

#include <string>
#include <vector>

class BaseScreen;
class BottomHeader;
class Button;
class CoinSwapPopup;
class NotifyPopupController;
class ProfileBadget;
class RequestLoadingUI;
class TopHeader;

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

    void SubscribeSounds();
    void DeSubscribeSounds();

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
    /// The current tab is the shop.
    bool shopButton = false;

private:
    void AwakeSingleton() override;
    void OnStart() override;
    void OnDestroy() override;
    Routine ShowNotifyWhenATabIsUp();
};

template <class Screen>
Ref<Screen> MenuController::FindScreen() const
{
    for (const Ref<BaseScreen>& screen : screens)
        if (auto found = screen.template As<Screen>())
            return found;
    return {};
}
