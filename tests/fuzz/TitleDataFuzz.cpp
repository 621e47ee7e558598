/*
 * Feeds one title-data value to the game's receivers and then calls what reads the result. Prepare
 * runs once and keeps the shipped events and one event controller for all inputs; Run empties the
 * save, applies the value by its key, and ends with the trophy tables and timed rewards whatever
 * the key was.
 */
#include "data/GameData.h"
#include "data/events/EventsScriptsableObject.h"
#include "data/leagues/RegimeTrophyPreset.h"
#include "engine/base/Json.h"
#include "engine/scene/Object.h"
#include "engine/storage/Preferences.h"
#include "events/remote/EventRemoteController.h"
#include "events/tournaments/TournamentRecords.h"
#include "fuzz/FuzzTarget.h"
#include "online/remote/TitleDataReceivers.h"
#include "rewards/daily/DailyRewardProfile.h"
#include "rewards/timed/TimedRewards.h"
#include "rewards/timed/WatchAndWinProfile.h"
#include "shop/LimitedTimeOfferController.h"

#include <climits>

// One title-data value, with its key on the first line: any key that the league asks for. The value goes to the
// receiver that the game gives it, and then the game uses what it took.

namespace {

Ref<EventRemoteController> events;
std::vector<EventData> shippedEvents;

void UseTrophyTables()
{
    // The extremes would show an overflow in the sums; the others try zero, its neighbours and the
    // step from 99 to 100.
    for (const int sum : {INT_MIN, -1, 0, 1, 99, 100, 1000, 100'000, INT_MAX}) {
        GameData::GetLevelOfRegime(sum);
        GameData::GetLevelNameOfRegimeTrophy(sum);
        GameData::GetLevelMaxPercentageOfRegime(sum);
        GameData::GetRegimeTrophyPercentage(sum);
    }
    const int levels = int(GameData::GetAllRegimeTrophyDatas().size());
    // Goes past both ends of the table, whose size the input may have changed: with 5 levels it
    // asks for -1 to 7.
    for (int level = -1; level <= levels + 2; ++level) {
        GameData::GetRegimeTrophyNameFromLevel(level);
        GameData::GetSumOfTrophyNeeedOfThisLevel(level);
        GameData::GetSumOfLevelPercentage(level);
        GameData::GetLevelMaxPercentageOfRegimeLevel(level);
        GameData::GetLegendLevelRegimeTrophyDatas(level);
    }
    GameData::GetMaxTrophySum();
}

void UseTimedRewards()
{
    GameData::GetDefaultDailyRewardDatas();
    GameData::GetDailyFreeCoinReward();
    GameData::GetDailyFreeLootData();
    GameData::GetDefaultWatchAndWinDatas();
    DailyRewardProfile::GetDailyRewardDatas();
    WatchAndWinProfile::GetDailyRewards(true);
    DailyFreeCoinProfile::GetDailyFreeCoinReward(true);
    DailyLootProfile::GetDailyRewardDatas(true);
}

void Prepare()
{
    GameData::AllAvailableCars();
    // Copied before any input is applied, as Run needs the untouched list again and again.
    shippedEvents = GameData::GetEventsScriptsableObject()->EventDatas;
    events = Object::Create("Events")->AddComponent<EventRemoteController>();
}

void Run(std::string_view input)
{
    const auto [key, value] = SplitKey(input);
    const DataRecords answer{{std::string(key), std::string(value)}};
    Preferences::DeleteAll();

    TitleDataReceivers::Apply(answer);
    if (key == LimitedTimeOfferController::LimitedTimeOfferDatasPlayfabTableName)
        LimitedTimeOfferController::ApplyOffers(std::string(value));
    // Tried under every key, as any value may parse as a tournament. With 3 prizes the places run
    // from -1 to 3, so one on each side has no prize.
    if (const auto tournament = Json::Parse<TournametData>(value))
        for (int place = -1; place <= int(tournament->Prizes.CurrentPrizes.size()); ++place)
            TournamentResult::OfPosition(tournament->Prizes, place);
    if (key == EventRemoteController::eventRemoteDatasName || key == EventRemoteController::eventRemoteTimesName) {
        // The event list outlives a run. Without this, an input would work on events that an
        // earlier one had changed, and a fault could not be repeated from its input alone.
        GameData::GetEventsScriptsableObject()->EventDatas = shippedEvents;
        events->HandleTitleData(answer);
        events->ScoreRivals();
    }

    UseTrophyTables();
    UseTimedRewards();
}

const bool added = AddFuzzTarget({"TitleData", &Prepare, &Run});

} // namespace
