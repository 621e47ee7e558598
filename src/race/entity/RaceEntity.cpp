/*
 * Builds one record for each car the race controller lists, keeps the records sorted by distance
 * and tells listeners when the order changes. The constructor needs a live controller and hooks
 * the check to its FixedUpdateAction. From then on the vector's order is the standing, and
 * NewRating passes it on to the records. The emoji methods compare an order taken before a sort
 * with the present one.
 */
#include "race/entity/RaceEntity.h"

#include "data/content/BossScriptableObject.h"
#include "data/content/EmojiType.h"
#include "engine/base/Random.h"
#include "online/leaderboards/LeaderboardRacerInfo.h"
#include "race/entity/PositioningCar.h"
#include "race/flow/GameController.h"
#include "race/setup/Racer.h"
#include "race/setup/WorldLoading.h"
#include "race_ui/plates/CarHudManager.h"
#include "vehicles/physics/CarController.h"

namespace {

using enum EmojiType;

// Each face is listed as often as it is likely.
constexpr EmojiType Gloats[] = {Sunglass, Sunglass, Laugh, Laugh, Laugh, Blinking};
// Eight equal slots: a lost place draws Annoyed in 4 of 8, Cry in 1 of 8 and no face at all in 3
// of 8.
constexpr std::optional<EmojiType> Sulks[] = {Annoyed, Annoyed, Annoyed, Annoyed, Cry, {}, {}, {}};
constexpr int ReactingOneIn = 5;

template <class Face, size_t Count>
Face Draw(const Face (&faces)[Count])
{
    return faces[Random::Looks().Range(0, int(Count))];
}

float DistanceOf(const std::shared_ptr<CarStatistic>& record)
{
    // A car without a tracker counts as standing at 0.
    return record->PositioningCar ? record->PositioningCar->GetSafeResetDistance() : 0;
}

std::shared_ptr<CarStatistic> MakeRecord(const Ref<CarController>& car, std::string name)
{
    auto record = std::make_shared<CarStatistic>(car, std::move(name), true);
    if (const auto racer = RaceEntity::RacerOf(car); racer && racer->isBossRacer) {
        record->isBossCar = true;
        record->useQueue = racer->bossScriptableObject && racer->bossScriptableObject->useQueue;
    }
    return record;
}

} // namespace

RaceEntity::RaceEntity()
{
    GameController& game = *GameController::Instance();
    for (const Ref<CarController>& car : game.m_AllCars) {
        if (car == game.m_PlayerCar)
            CarsStatistics.push_back(PlayerStatistics = MakeRecord(car, WorldLoading::PlayerName()));
        else
            CarsStatistics.push_back(MakeRecord(car, GetNameForBot(car)));
    }
    game.FixedUpdateAction.Add(this, &RaceEntity::CheckRatingOfPlayers);
    game.IsInitRaceEntity = true;
    Log::Debug("Race Entity Created {}", CarsStatistics.size());
}

RaceEntity::~RaceEntity()
{
    // A record whose car has gone has nothing left to harm, and the last entity outlives every scene.
    for (const auto& record : CarsStatistics)
        if (record->Car)
            record->Release();
}

std::shared_ptr<Racer> RaceEntity::RacerOf(Ref<CarController> car)
{
    // The map may still hold a car that has gone, whose empty handle would match.
    if (!car)
        return nullptr;
    for (const auto& [racer, racersCar] : GameController::Instance()->m_CarDictionary)
        if (racersCar == car)
            return racer;
    return nullptr;
}

std::string RaceEntity::GetNameForBot(Ref<CarController> carController)
{
    const auto racer = RacerOf(carController);
    return racer && racer->leaderboardRacerInfo ? racer->leaderboardRacerInfo->racerName : WorldLoading::BotName;
}

std::shared_ptr<CarStatistic> RaceEntity::RecordOf(const Ref<CarController>& car) const
{
    // The handle is tested as well, because an empty one would equal the car of a record whose car
    // has gone.
    const auto found = std::ranges::find_if(CarsStatistics, [&](const auto& record) { return record->Car == car; });
    return car && found != CarsStatistics.end() ? *found : nullptr;
}

void RaceEntity::Remove(Ref<CarController> car)
{
    std::erase_if(CarsStatistics, [&](const auto& record) { return record->Car == car; });
}

void RaceEntity::CheckRatingOfPlayers()
{
    // Equal distances count as sorted, so a tie raises no events.
    if (std::ranges::is_sorted(CarsStatistics, std::greater{}, DistanceOf))
        return;
    // The copy shares the records and keeps just their old order, which the listeners need for
    // comparison.
    const Records before = CarsStatistics;
    std::ranges::stable_sort(CarsStatistics, std::greater{}, DistanceOf);
    // Listeners run here with CarsStatistics already in the new order but before NewRating has
    // been called on the records.
    OnRatingChanged.SafeInvoke(before);
    for (size_t i = 0; i < CarsStatistics.size(); ++i)
        CarsStatistics[i]->NewRating(int(i) + 1);
    GameController::Instance()->RatingOfPlayersChanged.SafeInvoke();
}

int RaceEntity::PlacesGained(const Records& before, size_t index) const
{
    const auto now = std::ranges::find(CarsStatistics, before[index]);
    // A car at index 3 before and 1 now gained 3 - 1 = 2 places; one that fell from 1 to 3 gives
    // -2.
    return now == CarsStatistics.end() || *now == PlayerStatistics ? 0 : int(index) - int(now - CarsStatistics.begin());
}

void RaceEntity::ShowPassEmoji(const Records& before)
{
    for (size_t i = 0; i < before.size(); ++i)
        if (const int gained = PlacesGained(before, i))
            CarHudManager::HandleEmoji(before[i]->Car, gained > 0 ? Draw(Gloats) : Annoyed);
}

void RaceEntity::ShowPassEmojiWithRandom(const Records& before)
{
    for (size_t i = 0; i < before.size(); ++i) {
        const int gained = PlacesGained(before, i);
        if (gained == 0 || Random::Looks().Range(0, ReactingOneIn) != 0)
            continue;
        // With the one-in-five draw above, a car that lost a place shows a face in 1/5 x 5/8, or
        // one case in eight.
        if (const std::optional<EmojiType> face = gained > 0 ? Draw(Gloats) : Draw(Sulks))
            CarHudManager::HandleEmoji(before[i]->Car, *face);
    }
}
