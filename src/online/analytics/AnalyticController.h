/*
 * Declares a singleton through which game code reports events, currency flows, race progress and
 * purchases. Its methods are grouped by what becomes of a call, from events that are sent to calls
 * that only leave a log line. They don't depend on each other and keep no state; the two public
 * fields are settings that only SendButtonClickEvent reads. Moving a method between the groups
 * therefore changes where its data ends up, not just its place in the list.
 */
#pragma once

#include "core/singleton/Singleton.h"

// Declarations are enough here, as DateTime is taken by reference and a scoped enum has a known
// size. Callers that name a chest type need the full header.
class DateTime;
enum class ChestType;

/// The one place where the game talks to analytics. The event texts are a fixed vocabulary that reports are built on.
class AnalyticController : public Singleton<AnalyticController> {
    COMPONENT(AnalyticController, Singleton<AnalyticController>)

public:
    // The order matters: SendButtonClickEvent compares with >=, so a new kind placed before Custom
    // would never be logged.
    enum class ButtonClickEventType { BaseType, None, Custom, Amplitude, Appflyer, Firebase, GameAnalytics };

    /// Button clicks are logged only when this is set.
    std::string eventBaseName;
    // Used for clicks passed as BaseType. Setting it to None, or to BaseType itself, silences
    // those clicks but not the ones with an explicit kind.
    ButtonClickEventType baseButtonClickEventType = ButtonClickEventType::Custom;

    AnalyticController() { dontDestroyOnLoad = true; }

    // Design events.
    void AdClick(const std::string& value);
    void AdCompleted(const std::string& value);
    void AdCancelled(const std::string& value);
    void FirstRaceTutorialEvent(const std::string& step);
    void TutorialMenuEvent(const std::string& step);
    void UsedWelcomeChest();
    void UsedCar(const std::string& leagueName, const std::string& carName);
    // Position in the list becomes part of the event name, so pass the boosters in a stable order.
    // The league name isn't used.
    void UsedBooster(const std::string& leagueName, const std::vector<std::string>& boosterNames);
    void PlayedLeague(const std::string& leagueName);
    void OverAllResult(const std::string& leagueName, int place);
    void RaceResult(const std::string& leagueName, int raceNumber, int place);
    // The starting level isn't used; the other two are both sent.
    void LevelChanged(int fromLevel, int toLevel, int reachedMaxLevel);
    void LastPauseScreenInGameMenu(const std::string& name, const DateTime& time);
    void SendPressedDepartureButton();
    void GameOpenedWithNotification(const std::string& type, const std::string& name);

    // What the player gains.
    void AddResultCoin(int place, int coins);
    void GaEarnedCoinFromStore(int amount);
    void GaEarnedCoinFromFreeStoreCoin(int amount);
    void GaEarnedCoinFromSponsorCoin(int amount);
    void GaEarnedInstantFromShop(int amount);
    void WatchAndWinCoin(int amount);
    void WatchAndWinDiamond(int amount);
    void DailyRewardsCoin(int amount);
    void DailyRewardDiamond(int amount);
    void ProgressCoin(int amount);
    void ProgressDiamond(int amount);
    void TournamentCoin(int amount);
    void TournamentDiamond(int amount);
    void ChestCoin(ChestType chestType, int amount);
    // The arguments are in the opposite order to ChestCoin. A mix-up doesn't compile, since a
    // scoped enum and an int don't convert into each other.
    void ChestDiamond(int amount, ChestType chestType);
    void MissionEarnedDiamond(int amount, const std::string& missionName);
    void StoreDiamond(int amount);

    // What the player spends.
    void SpentCoinForUpgradeCarCard(int coins, int toLevel, const std::string& carName);
    void SpentCoinForUpgradeBoosterCard(int coins, int toLevel, const std::string& boosterName);
    void SpentCoinForBetStack(int coins);
    void SpentCoinForTeamCreatin(int coins);
    void OpenChestWithDiamond(int diamonds, ChestType chestType);
    void PurchaseChestWithDiamond(int diamonds, ChestType chestType);
    void GetSkinWithDiamond(int diamonds);

    // Report the start before the outcome, with the same level and race type in both.
    void GAProgressionEventLevelStart(int level, const std::string& raceType);
    void GAProgressionEventLevelFail(int level, const std::string& raceType);
    void GAProgressionEventLevelCompleted(int level, const std::string& raceType, int earnedXp);

    /// Only for a pack of the shop's catalog. `amount` is in hundredths of the currency.
    void SendShopGameAnalyticsEvent(const std::string& currency, const std::string& packId, const std::string& itemType,
                                    int amount, const std::string& cartType, const std::string& storeName);

    // These send no event; they leave a line in the debug log.
    void RaceGuiEvent(const std::string& name);
    // An overload for text values; numbers take the int version below.
    void RaceGuiEvent(const std::string& name, const std::string& value);
    void RaceGuiEvent(const std::string& name, int value);
    void SendTrackName(const std::string& trackName);
    void SendPolePosition(int position);
    void SendTurboStart();
    void SendTutorialStart(const std::string& name);
    void SendTutorialFinish(const std::string& name);
    void SendRaceResultStartPosition(int position);
    void SendGaineXp(int xp);
    void LoginExit(float seconds);
    void SessionStartWallet(const std::string& parameterName, int value);
    void ShowIntersitialAd(int completedRaceCount);
    void OnPopupClick(const std::string& kind, const std::string& name);
    void OnClosedPopup(const std::string& kind, const std::string& name);
    void OnOpenedPopup(const std::string& kind, const std::string& name);
    void SendButtonClickEvent(const std::string& eventName, ButtonClickEventType eventType);

private:
    void AwakeSingleton() override {}
};
