#include "playtest/LeagueErrands.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "events/EventProfile.h"
#include "events/screen/EventSlot.h"
#include "garage/setup/RaceSetupRules.h"
#include "garage/showroom/ShowRoomScreen.h"
#include "menu/home/RegimeUI.h"
#include "playtest/Fingertip.h"
#include "playtest/Frames.h"
#include "playtest/Hand.h"
#include "playtest/Target.h"
#include "race/setup/RaceSetupSettings.h"
#include "rewards/chests/ChestClock.h"
#include "rewards/chests/LootProfile.h"
#include "rewards/wheel/LuckyWheelProfile.h"
#include "shop/AppPurchaseController.h"
#include "shop/views/CarShopPackView.h"

using namespace Fingertip;

namespace {

/// A day's event comes after this many races of its league.
constexpr int LeagueRacesBeforeAnEvent = 3;

/// A car pack is bought when the car it has has lost so many of the last races.
constexpr size_t ResultsLookedAt = 5;
constexpr long LossesToBuy = 4;
/// A car pack is bought for a car this much faster than the player's fastest.
constexpr int FasterEnough = 10;
/// The longest that a rewarded ad plays.
constexpr float AdSeconds = 12;

/// The kinds of what was done, in the order of the line.
constexpr std::array Kinds{"opened", "started", "claimed",    "upgraded", "bought",
                           "raced",  "spun",    "tournament", "shop",     "event"};

/// What a notice or a reward's screen is answered with on the way home: gifts and chests are taken, the guide is
/// heard out, and what else covers the home tab is closed.
constexpr std::array NoticeChoices{"FirstCarDone",      "FirstCar1",     "CloseSettings", "ClaimGift", "OpenChest",
                                   "OpenAll",           "CollectCards",  "ClaimCards",    "CardsDone", "TextMessageOk",
                                   "BoosterUnlockedOk", "UnlockedCarOk", "TapToContinue"};

std::optional<CarType> TypeOf(RaceEventType event)
{
    switch (event) {
    case RaceEventType::RaceTypeEvent: return CarType::Race;
    case RaceEventType::DriftTypeEvent: return CarType::Drift;
    case RaceEventType::OffroadTypeEvent: return CarType::Offroad;
    case RaceEventType::StreetTypeEvent: return CarType::Street;
    default: return std::nullopt;
    }
}

std::string KindOf(const LootData& loot)
{
    constexpr std::array names{"Bronze", "Silver", "Gold", "Platinum", "Race", "Key", "Tutorial", "Welcome"};
    const auto index = size_t(loot.ChestType);
    return index < names.size() ? names[index] : "Chest";
}

std::optional<PlayerCarData> RaceCar()
{
    return RegimeUI::currentCarId.empty() ? std::nullopt : PlayerProfile::GetPlayerCarData(RegimeUI::currentCarId);
}

/// The coins kept back for the next race's fee, in the league it raced last or else the first.
int Reserve()
{
    const auto leagues = GameData::GetLeagues()->NormalLeagues();
    const auto last = std::ranges::find(leagues, Leagues::GetLastLeagueId(), &LeagueData::leagueId);
    return last != leagues.end() ? (*last)->leagueFee : leagues.empty() ? 0 : leagues.front()->leagueFee;
}

/// What the car chooser sorts by, and a player looks at first.
int Speed(const PlayerCarData& car)
{
    return RaceSetupRules::StatsOf(car.carId, std::max(car.carLevel, 1)).speed;
}

/// A press on the first reachable control inside the object.
bool PressInside(const Object& outer)
{
    const auto controls = UiQuery::Controls([&](const Object& object) { return object.IsInside(outer); });
    if (controls.empty())
        return false;
    Hand::Press(controls.front().point);
    Frames::RunSeconds(ReadingSeconds);
    return true;
}

bool CanUpgrade(const PlayerCarData& car)
{
    return car.isCollected() && !car.isMaximumLevelReached() &&
           car.CollectedAmountAtThisLevel() >= car.NeededCurrentLevelPassAmountOfCard() &&
           PlayerProfile::Coin() - GameData::GetCarUpgradCoin(car.CarLevelView()) >= Reserve();
}

void Hold(std::string_view name, float seconds)
{
    if (const auto point = Target(std::string(name)).Point())
        Hand::Press(*point, seconds);
}

} // namespace

void LeagueErrands::Run()
{
    if (!GoHome())
        throw Stuck("the home tab's PlayButton before its errands");
    for (void (LeagueErrands::*errand)() :
         {&LeagueErrands::OpenSlots, &LeagueErrands::ClaimRoad, &LeagueErrands::ClaimMissions,
          &LeagueErrands::ClaimDaily, &LeagueErrands::SpinWheel, &LeagueErrands::TakeTournamentPrize,
          &LeagueErrands::BuyCar, &LeagueErrands::Shop, &LeagueErrands::Upgrade}) {
        (this->*errand)();
        if (!GoHome())
            throw Stuck("the home tab's PlayButton after an errand");
    }
    Watch();
}

std::string LeagueErrands::TakeLine()
{
    for (const auto& [what, count] : claims)
        Add("claimed", fmt::format("{}:{}", what, count));
    claims.clear();
    std::string line = "menu";
    for (const char* kind : Kinds)
        if (const auto items = done.find(kind); items != done.end())
            line += fmt::format(" {}={}", kind, Text::Join(items->second, ","));
    done.clear();
    return line;
}

void LeagueErrands::Raced(bool won, bool inItsLeague)
{
    const std::string today = EventProfile::Now().ToString("yyyy-MM-dd");
    if (today != raceDay)
        leagueRacesToday = 0;
    raceDay = today;
    leagueRacesToday += inItsLeague;
    lastResults.push_back(won);
    if (lastResults.size() > ResultsLookedAt)
        lastResults.erase(lastResults.begin());
}

void LeagueErrands::Claimed(const std::string& what)
{
    const auto counted = std::ranges::find(claims, what, &std::pair<std::string, int>::first);
    if (counted == claims.end())
        claims.emplace_back(what, 1);
    else
        ++counted->second;
}

void LeagueErrands::Add(const std::string& kind, const std::string& what)
{
    auto& items = done[kind];
    if (kind != "raced" || items.empty() || items.back() != what)
        items.push_back(what);
}

void LeagueErrands::Watch()
{
    std::map<std::string, std::string> now;
    for (const LootData& loot : LootProfile::GetAllLoots())
        now[loot.lootId] = KindOf(loot);
    for (const StarLoot& slot : LootProfile::GetAllStarLoot())
        now[slot.lootData.lootId] = KindOf(slot.lootData);
    for (const auto& [id, kind] : queued)
        if (!now.contains(id))
            Add("opened", "chest:" + kind);
    queued = std::move(now);
}

bool LeagueErrands::ChooseFirstCar()
{
    return Reachable("FirstCar1") && Tap("FirstCar1") && Tap("FirstCarDone");
}

bool LeagueErrands::GoHome(float seconds)
{
    return Frames::RunUntil(
        [&] {
            Watch();
            if (Reachable("PlayButton")) {
                // A notice may be on its way in.
                Frames::RunSeconds(ReadingSeconds);
                if (Reachable("PlayButton"))
                    return true;
            }
            // The trophy road opens by itself at a gift that a race has reached.
            if (Tap("ClaimFree")) {
                Claimed("road");
                return false;
            }
            if (ChooseFirstCar() || std::ranges::any_of(NoticeChoices, Tap) || Press(Key::Escape) ||
                Tap("HomeTabButton") || Press(Key::Return))
                return false;
            Frames::RunSeconds(ReadingSeconds);
            return false;
        },
        seconds);
}

// A chest whose time has run out opens into the queue, a running one is sped up by an ad, and while the slots allow
// a timer the quickest chest's is started.
void LeagueErrands::OpenSlots()
{
    std::optional<StarLoot> quickest;
    for (const StarLoot& slot : LootProfile::GetAllStarLoot()) {
        const std::string name = fmt::format("ChestSlot{}", slot.index);
        const auto remaining = ChestClock::Remaining(slot);
        if (remaining && *remaining <= TimeSpan{}) {
            if (Tap(name))
                TapWhenThere("OpenChest", 3);
            GoHome();
        } else if (slot.giveTime != StarLoot::TimerNotStarted) {
            // The running chest's ad takes hours off it, and the chest opens once they are gone. The welcome chest
            // waits for its level.
            if (Tap(name) && TapWhenThere("SkipHours", 2)) {
                Frames::RunUntil([] { return Reachable("OpenChest") || Reachable("SkipHours"); }, AdSeconds);
                TapWhenThere("OpenChest", 1);
            }
            GoHome();
        } else if (slot.GetNeededHourForOPen() > 0 &&
                   (!quickest || slot.GetNeededHourForOPen() < quickest->GetNeededHourForOPen())) {
            quickest = slot;
        }
    }
    if (!quickest || ChestClock::IsBusy(LootProfile::GetAllStarLoot()))
        return;
    if (Tap(fmt::format("ChestSlot{}", quickest->index)) && TapWhenThere("UnlockChest", 3))
        Add("started", "chest:" + KindOf(quickest->lootData));
}

void LeagueErrands::ClaimRoad()
{
    if (!Tap("TrophyRoadButton"))
        return;
    // The road scrolls to the player's place before its gifts can be pressed.
    while (TapWhenThere("ClaimFree", 3)) {
        Claimed("road");
        TapWhenThere("ClaimGift", 3);
    }
}

void LeagueErrands::ClaimMissions()
{
    if (!Tap("MissionsButton"))
        return;
    while (TapWhenThere("ClaimMission", 2)) {
        Claimed("mission");
        Frames::RunSeconds(1);
    }
}

void LeagueErrands::ClaimDaily()
{
    // The days are drawn when the tab first opens.
    if (Tap("DailyRewardsButton") && TapWhenThere("ClaimDay", 3))
        Claimed("daily");
}

void LeagueErrands::SpinWheel()
{
    if (!LuckyWheelProfile::IsClaimable() || !Tap("LuckyWheelButton"))
        return;
    if (!Frames::RunUntil([] { return Reachable("PedalArea") || Reachable("SpinWithDiamonds"); }, 5) ||
        Reachable("SpinWithDiamonds"))
        return;
    Hold("PedalArea", 1.5f);
    if (TapWhenThere("ClaimGift", 15))
        Add("spun", "1");
}

void LeagueErrands::TakeTournamentPrize()
{
    if (!Tap("TournamentButton"))
        return;
    // The guide speaks of the first tournament before the popup can be used.
    if (Frames::RunUntil([] { return Reachable("TapToContinue") || Reachable("TournamentPopupClaim"); }, 3) &&
        Reachable("TapToContinue"))
        Tap("TapToContinue");
    if (TapWhenThere("TournamentPopupClaim", 2))
        Add("tournament", "prize");
}

// The car it races is upgraded while the coins last, keeping the next race's fee.
void LeagueErrands::Upgrade()
{
    auto car = RaceCar();
    if (!car || !CanUpgrade(*car) || !Tap("HomeCarButton") ||
        !Frames::RunUntil([] { return Reachable("ShowRoomUpgrade"); }, 5))
        return;
    while (car && CanUpgrade(*car)) {
        const int level = car->carLevel;
        Tap("ShowRoomUpgrade");
        car = PlayerProfile::GetPlayerCarData(car->carId);
        if (!car || car->carLevel == level)
            break;
        Add("upgraded", fmt::format("{}:{}", car->carId, car->CarLevelView()));
    }
}

// Once its car has lost most of its last races, a car of the shop's car packs that is faster than all it owns: from the
// garage to its showroom, whose buy leads to its pack in the shop, which is paid through the store's sheet.
void LeagueErrands::BuyCar()
{
    if (boughtCar || std::ranges::count(lastResults, false) < LossesToBuy)
        return;
    int fastest = 0;
    for (const PlayerCarData& car : GameData::AllPlayerCarData())
        if (car.isCollected())
            fastest = std::max(fastest, Speed(car));
    std::optional<PlayerCarData> wanted;
    for (const PlayerCarData& car : GameData::AllPlayerCarData())
        if (!car.isCollected() && AppPurchaseController::AnyCarPackThisId(car.carId) &&
            Speed(car) >= fastest + FasterEnough && (!wanted || Speed(car) < Speed(*wanted)))
            wanted = car;
    if (!wanted || !Tap("GarageTab") || !Frames::RunUntil([] { return Shown("\"CARS COLLECTION\""); }, 5) ||
        !TapInside("CarCard") || !ShowInShowroom(wanted->carId) || !TapWhenThere("BuyFromShop", 2) ||
        !Frames::RunUntil([] { return Reachable("ShopClose"); }, 5))
        return;
    // The shop lays out its packs a few frames apart, and scrolls to the car's.
    Frames::RunSeconds(2);
    for (const Ref<CarShopPackView>& view : Scenes::FindAll<CarShopPackView>()) {
        const Pack* pack = AppPurchaseController::FindPack(view->PackId());
        if (!pack || !view->buyeButton ||
            !std::ranges::any_of(pack->shopcarPacks, [&](const auto& car) { return car.key == wanted->carId; }))
            continue;
        for (int page = 0; page < 6 && !PressInside(*view->buyeButton->GetObject()); ++page)
            Press(Key::Down);
        if (Frames::RunUntil([] { return Reachable("StoreSheet"); }, 3))
            PressWhenItActs(Key::Return, 2);
        break;
    }
    if (Frames::RunUntil([&] { return PlayerProfile::GetPlayerCarData(wanted->carId)->isCollected(); }, 5)) {
        boughtCar = true;
        Add("bought", wanted->carId);
    }
}

// One real-money pack through the store's sheet, the first time the shop is open; and one chest for diamonds once the
// diamonds reach it.
void LeagueErrands::Shop()
{
    // A player who has paid in the store before, on this profile, does not pay again.
    boughtInTheStore = boughtInTheStore || PlayerProfile::TotalTransaction() > 0;
    if ((boughtInTheStore && boughtWithDiamonds) || !Tap("ShopTab") ||
        !Frames::RunUntil([] { return Reachable("ShopClose"); }, 5))
        return;
    Frames::RunSeconds(1);
    if (!boughtInTheStore && Tap("ResourcesTab")) {
        Frames::RunSeconds(1);
        const int diamonds = PlayerProfile::Diamond();
        // The popular pack, second of the list, which is a page down.
        Press(Key::Down);
        const auto packs = UiQuery::Controls([](const Object& object) { return IsWithin(object, "DiamondPack"); });
        if (!packs.empty()) {
            Hand::Press(packs[std::min<size_t>(1, packs.size() - 1)].point);
            Frames::RunUntil([] { return Reachable("StoreSheet"); }, 3);
        }
        if (Reachable("StoreSheet") && PressWhenItActs(Key::Return, 2) &&
            Frames::RunUntil([&] { return PlayerProfile::Diamond() > diamonds; }, 5)) {
            boughtInTheStore = true;
            Add("shop", fmt::format("store:diamonds+{}", PlayerProfile::Diamond() - diamonds));
        }
        Press(Key::Escape);
    }
    if (!boughtWithDiamonds && Tap("OffersTab")) {
        Frames::RunSeconds(1);
        // The chests are a page or two down the offers.
        bool pressed = false;
        for (int page = 0; page < 4 && !(pressed = TapInside("ChestPack")); ++page)
            Press(Key::Down);
        const int diamonds = PlayerProfile::Diamond();
        if (pressed && Frames::RunUntil([] { return Reachable("ShopPackPopup"); }, 3)) {
            PressWhenItActs(Key::Return, 2);
            if (PlayerProfile::Diamond() < diamonds) {
                boughtWithDiamonds = true;
                Add("shop", fmt::format("diamonds:chest-{}", diamonds - PlayerProfile::Diamond()));
            }
        }
    }
}

std::optional<std::string> LeagueErrands::BestCar()
{
    std::optional<PlayerCarData> best;
    for (const PlayerCarData& car : RaceSetupRules::OfferedCars())
        if (!best || Speed(car) > Speed(*best))
            best = car;
    if (!best || best->carId == RaceSetupSettings::selectedCarId)
        return std::nullopt;
    return best->carId;
}

// The car chooser is the showroom, whose arrows walk the fitting cars; Use takes the one shown.
void LeagueErrands::ChooseCar()
{
    const auto best = BestCar();
    if (!best || !Tap("ChangeCar") || !ShowInShowroom(*best))
        return;
    if (TapWhenThere("UseCarButton", 2))
        Add("raced", *best);
}

bool LeagueErrands::ShowInShowroom(const std::string& carId)
{
    if (!Frames::RunUntil([] { return Reachable("ShowRoomClose"); }, 5))
        return false;
    const auto shown = [] {
        const auto showroom = Scenes::Find<ShowRoomScreen>();
        return showroom ? showroom->currentId : std::string();
    };
    for (Key way : {Key::Right, Key::Left})
        for (int step = 0; step < 60 && shown() != carId && Press(way);)
            ++step;
    return shown() == carId;
}

// Once a day, after a few races of its league, a live event of the type of the car it races: joined, or raced on,
// which leads to its race. An event that has ended is claimed, or left.
bool LeagueErrands::EnterEvent()
{
    const std::string today = EventProfile::Now().ToString("yyyy-MM-dd");
    const auto car = RaceCar();
    const bool joining = today != eventDay && leagueRacesToday >= LeagueRacesBeforeAnEvent && car;
    if ((!joining && raced.empty()) || !Tap("EventsTab") ||
        !Frames::RunUntil([] { return !Scenes::FindAll<EventSlot>().empty(); }, 3)) {
        GoHome();
        return false;
    }
    Frames::RunSeconds(1);
    for (const Ref<EventSlot>& slot : Scenes::FindAll<EventSlot>()) {
        const EventData& event = slot->_eventData;
        const std::string key = event._eventId + "@" + event._eventStartTime;
        if (slot->_isFinished && slot->isJoinedEvent && slot->_raceOnButton &&
            PressInside(*slot->_raceOnButton->GetObject())) {
            // An event that has ended pays its places; one without a podium is left.
            if (TapWhenThere("EventClaim", 5))
                Claimed("event");
            else
                TapWhenThere("EventLeave", 2);
            break;
        }
        const auto type = TypeOf(event._raceEventType);
        if (!joining || slot->lockedByLevel || slot->_isFinished || raced.contains(key) || !type ||
            std::ranges::count(car->CarTypes(), *type) == 0)
            continue;
        const bool joined = slot->isJoinedEvent;
        const Ref<Button> button = joined ? slot->_raceOnButton : slot->_joinButton;
        if (!button || !PressInside(*button->GetObject()))
            continue;
        if (!TapWhenThere("EventRace", 5) || !Frames::RunUntil([] { return Reachable("RaceButton"); }, 10))
            break;
        // The grid comes with the first fitting car of the garage, which may be a card from a chest at its first
        // level: the player brings its best, and the grid is drawn again for it.
        ChooseCar();
        if (!Frames::RunUntil([] { return Reachable("RaceButton"); }, 10))
            break;
        raced.insert(key);
        eventDay = today;
        Add("event", fmt::format("{}:{}", joined ? "raced" : "joined", event._eventId));
        return true;
    }
    GoHome();
    return false;
}
