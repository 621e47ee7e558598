/*
 * Turns what happens in the game into analytics calls with fixed texts. Four local helpers do most
 * of the work: Count sends a design event with the value 1, Gain and Spend report currency coming
 * in and going out, and Note only writes to the debug log. Progression, shop purchases and two
 * design events call Analytics directly. Nothing is stored between calls, so the caller must call
 * at the right moment and exactly once per happening.
 */
#include "online/analytics/AnalyticController.h"

#include "data/chests/ChestType.h"
#include "engine/base/DateTime.h"
#include "engine/base/Lists.h"
#include "services/analytics/Analytics.h"
#include "shop/AppPurchaseController.h"

#include <algorithm>

REFLECT(AnalyticController, FIELDS(eventBaseName, baseButtonClickEventType))

namespace {

using Analytics::Progress;

// Each call adds 1 under its name, so the sum for a name is the number of times it happened.
void Count(const std::string& name)
{
    Analytics::Design(name, 1);
}

// Amounts are passed on unchecked and unchanged. Item type is the broad group and item id the
// entry within it.
void Gain(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId)
{
    Analytics::Resource(Analytics::Flow::Source, currency, amount, itemType, itemId);
}

// Takes the amount as a positive number; the Sink flow is what marks it as spending, so callers
// don't negate it.
void Spend(std::string_view currency, int amount, std::string_view itemType, std::string_view itemId)
{
    Analytics::Resource(Analytics::Flow::Sink, currency, amount, itemType, itemId);
}

// The default type is needed for calls with a label alone: nothing can be deduced from a default
// argument, so the value falls back to an empty string_view.
template <class Value = std::string_view>
void Note(std::string_view label, const Value& value = {})
{
    Log::Debug("Analytics: {} {}", label, value);
}

} // namespace

// The colons split the name into levels and the value becomes the last one: "Shop" gives
// "guiClick:Ad:Shop".
void AnalyticController::AdClick(const std::string& value)
{
    Count("guiClick:Ad:" + value);
}

void AnalyticController::AdCompleted(const std::string& value)
{
    Count("guiClick:AdCompleted:" + value);
}

void AnalyticController::AdCancelled(const std::string& value)
{
    Count("guiClick:AdCancelled:" + value);
}

void AnalyticController::FirstRaceTutorialEvent(const std::string& step)
{
    Count("Tutorial:FirstRace:" + step);
}

void AnalyticController::TutorialMenuEvent(const std::string& step)
{
    Count("Tutorial:Menu:" + step);
}

void AnalyticController::UsedWelcomeChest()
{
    Count("Used:WelcomePop:WELCOME CHEST");
}

// League and car share one level, joined by a space: "Bronze" and "Falcon" give "Used:Car:Bronze
// Falcon".
void AnalyticController::UsedCar(const std::string& leagueName, const std::string& carName)
{
    Count("Used:Car:" + leagueName + " " + carName);
}

void AnalyticController::UsedBooster(const std::string& /*leagueName*/, const std::vector<std::string>& boosterNames)
{
    // Raised before use, so numbering starts at 1: the names {"Nitro", "Shield"} send
    // "Used:Booster1:Nitro" and "Used:Booster2:Shield". An empty list sends nothing, and the order
    // of the list decides the number.
    int position = 0;
    for (const std::string& name : boosterNames)
        Count(fmt::format("Used:Booster{}:{}", ++position, name));
}

void AnalyticController::PlayedLeague(const std::string& leagueName)
{
    Count("Race:" + leagueName);
}

// The place follows the league name directly: "Bronze" and 2 give "Race:Bronze2". PlayedLeague
// uses the same prefix without a place.
void AnalyticController::OverAllResult(const std::string& leagueName, int place)
{
    Count(fmt::format("Race:{0}{1}", leagueName, place));
}

// One race within a league: "Bronze", race 3 and place 1 give "Race:BronzeRace3Result1".
void AnalyticController::RaceResult(const std::string& leagueName, int raceNumber, int place)
{
    Count(fmt::format("Race:{}Race{}Result{}", leagueName, raceNumber, place));
}

// The highest level reached comes before the new one: reaching level 7 with a maximum of 12 gives
// "Level:Up:12:7".
void AnalyticController::LevelChanged(int /*fromLevel*/, int toLevel, int reachedMaxLevel)
{
    Count(fmt::format("Level:Up:{}:{}", reachedMaxLevel, toLevel));
}

// The time is part of the name, so moments that print differently count as different events.
void AnalyticController::LastPauseScreenInGameMenu(const std::string& name, const DateTime& time)
{
    Count("LastState:" + name + ":" + time.ToString());
}

// Sent without a value, unlike the events that go through Count.
void AnalyticController::SendPressedDepartureButton()
{
    Analytics::Design("guiClick:Button:DepartureButton");
}

void AnalyticController::GameOpenedWithNotification(const std::string& type, const std::string& name)
{
    Analytics::Design("openedWithNotification:" + type + ":" + name);
}

void AnalyticController::AddResultCoin(int place, int coins)
{
    constexpr std::string_view PaidPlaces[] = {"FirstPlace", "SecondPlace", "ThirdPlace"};
    // Place 2 reads index 1, "SecondPlace"; place 0, 4 or beyond sends nothing. ssize is signed,
    // which keeps the comparison with the int place signed too.
    if (place >= 1 && place <= std::ssize(PaidPlaces))
        Gain("Coin", coins, "Race", PaidPlaces[place - 1]);
}

void AnalyticController::GaEarnedCoinFromStore(int amount)
{
    Gain("Coin", amount, "Purchase", "Store Coin");
}

void AnalyticController::GaEarnedCoinFromFreeStoreCoin(int amount)
{
    Gain("InstantBooster", amount, "Purchase", "Store InstantBooster");
}

void AnalyticController::GaEarnedCoinFromSponsorCoin(int amount)
{
    Gain("Coin", amount, "Reward", "Sponsor Coin");
}

void AnalyticController::GaEarnedInstantFromShop(int amount)
{
    Gain("InstantBooster", amount, "Reward", "Store Instant Booster");
}

// WatchAndWinReminderPopup calls this after it has added the coins to the profile; the call itself
// changes no balance.
void AnalyticController::WatchAndWinCoin(int amount)
{
    Gain("Coin", amount, "Reward", "Watch And Win Coin");
}

void AnalyticController::WatchAndWinDiamond(int amount)
{
    Gain("Diamond", amount, "Reward", "Watch And Win Diamond");
}

void AnalyticController::DailyRewardsCoin(int amount)
{
    Gain("Coin", amount, "Reward", "Daily Rewards Coin");
}

void AnalyticController::DailyRewardDiamond(int amount)
{
    Gain("Diamond", amount, "Reward", "Daily Rewards Diamonds");
}

void AnalyticController::ProgressCoin(int amount)
{
    Gain("Coin", amount, "Reward", "Progress Coin");
}

void AnalyticController::ProgressDiamond(int amount)
{
    Gain("Diamond", amount, "Reward", "Progress Diamond");
}

void AnalyticController::TournamentCoin(int amount)
{
    Gain("Coin", amount, "Reward", "Tournament Coin");
}

void AnalyticController::TournamentDiamond(int amount)
{
    Gain("Diamond", amount, "Reward", "Tournament Diamond");
}

// The name of the enum value becomes the item id, so renaming a chest type also changes its entry
// in the reports.
void AnalyticController::ChestCoin(ChestType chestType, int amount)
{
    Gain("Coin", amount, "Chest", EnumName(chestType));
}

void AnalyticController::ChestDiamond(int amount, ChestType chestType)
{
    Gain("Diamond", amount, "Chest", EnumName(chestType));
}

// The mission name is the item id, so each mission gets an entry of its own.
void AnalyticController::MissionEarnedDiamond(int amount, const std::string& missionName)
{
    Gain("Diamond", amount, "Mission", missionName);
}

void AnalyticController::StoreDiamond(int amount)
{
    Gain("Diamond", amount, "Purchase", "Store Diamond");
}

// Level and car are accepted but not sent: all car upgrades add up under one item.
void AnalyticController::SpentCoinForUpgradeCarCard(int coins, int /*toLevel*/, const std::string& /*carName*/)
{
    Spend("Coin", coins, "Upgrade", "Car Upgrade");
}

void AnalyticController::SpentCoinForUpgradeBoosterCard(int coins, int /*toLevel*/, const std::string& /*boosterName*/)
{
    Spend("Coin", coins, "Upgrade", "Booster Upgrade");
}

void AnalyticController::SpentCoinForBetStack(int coins)
{
    Spend("Coin", coins, "Race", "Stack");
}

void AnalyticController::SpentCoinForTeamCreatin(int coins)
{
    Spend("Coin", coins, "Team", "Create Fee");
}

// Opening is booked under one item whatever the chest, while PurchaseChestWithDiamond keeps the
// types apart.
void AnalyticController::OpenChestWithDiamond(int diamonds, ChestType /*chestType*/)
{
    Spend("Diamond", diamonds, "Chest", "Chest Open");
}

void AnalyticController::PurchaseChestWithDiamond(int diamonds, ChestType chestType)
{
    Spend("Diamond", diamonds, "Purchase", EnumName(chestType));
}

void AnalyticController::GetSkinWithDiamond(int diamonds)
{
    Spend("Diamond", diamonds, "Upgrade", "Car Skin");
}

// Start, fail and completion use the same level text and race type, which lets a start be matched
// with its outcome. Callers must pass equal values to both.
void AnalyticController::GAProgressionEventLevelStart(int level, const std::string& raceType)
{
    Analytics::Progression(Progress::Start, std::to_string(level), raceType, 0);
}

void AnalyticController::GAProgressionEventLevelFail(int level, const std::string& raceType)
{
    Analytics::Progression(Progress::Fail, std::to_string(level), raceType);
}

// Experience earned is sent as the score of the attempt.
void AnalyticController::GAProgressionEventLevelCompleted(int level, const std::string& raceType, int earnedXp)
{
    Analytics::Progression(Progress::Complete, std::to_string(level), raceType, earnedXp);
}

void AnalyticController::SendShopGameAnalyticsEvent(const std::string& currency, const std::string& packId,
                                                    const std::string& itemType, int amount,
                                                    const std::string& cartType, const std::string& /*storeName*/)
{
    // A pack id that the catalog doesn't hold is dropped silently. The store name isn't sent in
    // either case.
    if (Lists::Contains(AppPurchaseController::ShopPacks, packId, &Pack::packid))
        Analytics::Business(currency, amount, itemType, packId, cartType);
}

void AnalyticController::RaceGuiEvent(const std::string& name)
{
    Note(name);
}

void AnalyticController::RaceGuiEvent(const std::string& name, const std::string& value)
{
    Note(name, value);
}

// Keeps the number as an int up to the log formatter, so callers needn't turn it into text.
void AnalyticController::RaceGuiEvent(const std::string& name, int value)
{
    Note(name, value);
}

void AnalyticController::SendTrackName(const std::string& trackName)
{
    Note("Track", trackName);
}

void AnalyticController::SendPolePosition(int position)
{
    Note("Pole position", position);
}

void AnalyticController::SendTurboStart()
{
    Note("Turbo start");
}

void AnalyticController::SendTutorialStart(const std::string& name)
{
    Note("Tutorial start", name);
}

void AnalyticController::SendTutorialFinish(const std::string& name)
{
    Note("Tutorial finish", name);
}

void AnalyticController::SendRaceResultStartPosition(int position)
{
    Note("Start position", position);
}

void AnalyticController::SendGaineXp(int xp)
{
    Note("XP gained", xp);
}

void AnalyticController::LoginExit(float seconds)
{
    Note("Left the login after", seconds);
}

void AnalyticController::SessionStartWallet(const std::string& parameterName, int value)
{
    Note("Session_Start_Walle" + parameterName, value);
}

void AnalyticController::ShowIntersitialAd(int completedRaceCount)
{
    Note("Interstitial after race", completedRaceCount);
}

// The kind joins the label and the name is the value: "popup" and "Offer" log "Clicked popup
// Offer".
void AnalyticController::OnPopupClick(const std::string& kind, const std::string& name)
{
    Note("Clicked " + kind, name);
}

void AnalyticController::OnClosedPopup(const std::string& kind, const std::string& name)
{
    Note("Closed " + kind, name);
}

void AnalyticController::OnOpenedPopup(const std::string& kind, const std::string& name)
{
    Note("Opened " + kind, name);
}

void AnalyticController::SendButtonClickEvent(const std::string& eventName, ButtonClickEventType eventType)
{
    // BaseType stands for the component's own setting, and only the check uses the replacement;
    // the log line shows the type as it was passed.
    const auto tested = eventType == ButtonClickEventType::BaseType ? baseButtonClickEventType : eventType;
    // Relies on the enum's order: Custom and everything after it pass, BaseType and None don't.
    // With the default setting, a BaseType click is tested as Custom and logged.
    if (!eventName.empty() && !eventBaseName.empty() && tested >= ButtonClickEventType::Custom)
        Log::Debug("Button Click Event | title: {0}:{1} eventType: {2}", eventBaseName, eventName, EnumName(eventType));
}
