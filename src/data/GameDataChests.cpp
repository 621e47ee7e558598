/*
 * Builds the contents of chests: cards for cars and boosters, coins, and for some chests diamonds
 * or a countable booster. Regular and star chests share AddCardsAndCoins, which reads the content
 * table, gathers the cards still waiting in other chests, and deals new ones through the car and
 * booster methods. Those methods deal only to cars and boosters that the trophy level allows, and
 * count waiting cards against the collection limit. Welcome, tutorial and coin-only chests skip
 * the dealing and are filled directly. The methods return the chest and leave storing it to the
 * caller.
 */
#include "data/GameData.h"

#include "core/profile/PlayerProfile.h"
#include "core/util/Collections.h"
#include "core/util/Numbers.h"
#include "data/boosters/BoosterPreset.h"
#include "data/chests/CardDealer.h"
#include "data/chests/ChestContent.h"
#include "data/chests/LootData.h"
#include "engine/assets/RequiredAsset.h"
#include "engine/base/Guid.h"
#include "engine/base/Lists.h"
#include "leagues/RegimeProfile.h"
#include "rewards/chests/LootProfile.h"

#include <algorithm>
#include <cstdint>

using ExtensionMethods::ShakeElements;

namespace {

constexpr int CountableBoosterChance = 50;

// A chance of 0 or less never passes, because the draw starts at 0.
bool RollPercent(int chance)
{
    return Random::Range(0, 100) < chance;
}

// The street regime's trophies alone set this level. It caps what may drop, whatever level a
// caller asks for.
int TrophyLevel()
{
    return GameData::GetLevelOfRegime(RegimeProfile::GetRegimeData(GameData::StreetRegimeId).regimeTrophy);
}

// Sets the enum and a fresh id but leaves the separate chestType text alone. Chests that need the
// text too go through NewNamedChest.
LootData NewChest(ChestType kind)
{
    LootData chest;
    chest.ChestType = kind;
    chest.lootId = Guid::New();
    return chest;
}

LootData NewNamedChest(ChestType kind)
{
    LootData chest = NewChest(kind);
    chest.chestType = EnumName(kind);
    return chest;
}

// Joins the ordinary chests and those in star slots into one list of copies, so that cards waiting
// in either place count when room is worked out.
std::vector<LootData> UnopenedChests()
{
    std::vector<LootData> chests = LootProfile::GetAllLoots();
    for (const StarLoot& slot : LootProfile::GetAllStarLoot())
        chests.push_back(slot.lootData);
    return chests;
}

/// The entries of one list of each chest, with the records that they name. An unknown id is passed over.
template <class Record>
PairList<Record, int> CardsIn(const std::vector<LootData>& chests, LootCollectableData LootData::*list,
                              const std::vector<Record>& records, std::string Record::*id)
{
    // Each match is copied, so the result stays valid after a temporary records list passed by the
    // caller is gone. The same record appears once for every entry that names it; SumOfCards adds
    // these up later.
    PairList<Record, int> cards;
    for (const LootData& chest : chests)
        for (const LootObject& entry : (chest.*list).lootObjects)
            if (const Record* record = Lists::Find(records, entry.collectableId, id))
                cards.push_back({*record, entry.collectAmount});
    return cards;
}

// Compares ids only, so two copies of a record with different counts still match. No match gives
// 0, and a sum too large for int stops at the limit instead of overflowing.
template <class Record>
int SumOfCards(const Record& record, const PairList<Record, int>& pairs, std::string Record::*id)
{
    int sum = 0;
    for (const auto& [holder, cards] : pairs)
        if (holder.*id == record.*id)
            sum = MathExtentions::SaturatingAdd(sum, cards);
    return sum;
}

bool CanDrop(const PlayerCarData& car, int level)
{
    // These cars can gain cards from a chest but cannot be unlocked by one: they drop only once
    // owned. Other cars may drop while still uncollected, unless isBosCar rules them out.
    const bool mustBeOwned = car.isPlayerBossCar || car.carId == LootProfile::WelcomeChestCarId;
    return car.collectableLevel <= level && !car.isBosCar && (car.isCollected() || !mustBeOwned);
}

void MaybeAddCountableBooster(LootData& chest)
{
    if (!RollPercent(CountableBoosterChance))
        return;
    std::vector<PlayerBoosterData> owned = GameData::AllPlayerAbilityDatas();
    std::erase_if(owned, [](const PlayerBoosterData& booster) {
        return !booster.isCollected() || !GameData::FindBooster(booster.boosterID)->countedBooster;
    });
    // With no suitable booster owned, a successful roll still adds nothing. The check also keeps
    // RandomChoice from being given an empty list.
    if (!owned.empty())
        chest.countableBooster.AddLootObject({ArrayExtensions::RandomChoice(owned).boosterID, Random::Range(3, 6)});
}

// Two levels are at work: contentLevel picks the row of amounts, while the trophy level decides
// which cars and boosters may fill them. A chest asked for at content level 5 by a player at
// trophy level 2 has level 5 amounts but only level 2 cards.
void AddCardsAndCoins(LootData& chest, int contentLevel)
{
    const ChestContentData& content = GameData::GetChestContentData(contentLevel, chest.ChestType);
    // Taken once, so cars and boosters are measured against the same waiting chests. The chest
    // being filled is not among them, as the callers have only just created it.
    const std::vector<LootData> unopened = UnopenedChests();
    const int level = TrophyLevel();

    PairList<CarRarity, int> amounts;
    // Rarities with no cards are dropped here, so the dealing below never handles an empty amount.
    for (const CarCardPair& pair : content.carCardPairs)
        if (pair.totalAmount > 0)
            amounts.push_back({pair.CarRarity, pair.totalAmount});
    const auto waitingCars =
        CardsIn(unopened, &LootData::lootCollectableCar, GameData::AllPlayerCarData(), &PlayerCarData::carId);
    for (const auto& [car, cards] : GameData::GetCarCardDiffrentQuantitiy(level, amounts, 0, waitingCars))
        chest.lootCollectableCar.AddLootObject({car.carId, cards});

    const auto waitingBoosters = CardsIn(unopened, &LootData::lootCollectableBooster, GameData::AllPlayerAbilityDatas(),
                                         &PlayerBoosterData::boosterID);
    for (const auto& [booster, cards] :
         GameData::GetLootBoosterCard(content.boosterAmount, level, waitingBoosters, content.BoosterDropRateChance()))
        chest.lootCollectableBooster.AddLootObject({booster.boosterID, cards});

    chest.giftCoin = Random::Range(content.coinMinAndMaxValues.at(0), content.coinMinAndMaxValues.at(1));
}

} // namespace

LootData GameData::GetCertainChestData(int level, ChestType chestType)
{
    // Tutorial and key chests borrow the contents of bronze and silver ones. The type is replaced
    // before the chest is made, so the returned chest carries the borrowed type, not the one
    // requested.
    if (chestType == ChestType::TutorialChest)
        chestType = ChestType::Bronze;
    else if (chestType == ChestType::KeyChest)
        chestType = ChestType::Silver;

    LootData chest = NewChest(chestType);
    MaybeAddCountableBooster(chest);
    AddCardsAndCoins(chest, level);
    return chest;
}

LootData GameData::GetStarChestData(int level)
{
    // The number of star chests given so far picks the type from the cycle. The count is only read
    // here, so asking again before it changes gives the same type.
    LootData chest = NewNamedChest(GetChestTypeCycleValue(LootProfile::GivenStarChestCount()));
    AddCardsAndCoins(chest, level);
    return chest;
}

const ChestContentData& GameData::GetChestContentData(int level, ChestType chestType)
{
    return RequiredAsset<ChestContent>("Balance/ChestContents/ChestContent")->GetChestContent(level, chestType);
}

ChestType GameData::GetChestTypeCycleValue(int cylcleNumber)
{
    return RequiredAsset<ChestCyle>("Balance/ChestContents/ChestCyle")->GetChestType(cylcleNumber);
}

// Deals each rarity's amount to random cars that have room for it. Cars are shuffled once, then
// each amount gets a list of rooms, and CardDealer answers with shares that point back into the
// car list. The unnamed int is ignored.
GameData::CarCards GameData::GetCarCardDiffrentQuantitiy(int collectableLevel, PairList<CarRarity, int> amounts, int,
                                                         const CarCards& inLoot)
{
    // A caller may ask for a lower level than the trophies allow, but never a higher one.
    const int level = std::min(collectableLevel, TrophyLevel());
    std::vector<PlayerCarData> cars = ShakeElements(AllPlayerCarData());
    std::erase_if(cars, [&](const PlayerCarData& car) { return !CanDrop(car, level); });

    // The largest amount has the first pick.
    std::ranges::stable_sort(amounts, {}, &SeriazablePair<CarRarity, int>::value);
    // Reversing after an ascending sort also reverses ties: Common 10, Rare 3, Epic 10 becomes
    // Epic 10, Common 10, Rare 3. The order matters when a rarity is listed twice, since a car
    // dealt to once is closed to later amounts.
    std::ranges::reverse(amounts);

    CarCards dealt;
    for (const auto& [rarity, amount] : amounts) {
        const int cap = GetMaximumCollectableAmountOfCarCard(rarity);
        // Rooms run parallel to cars, and share.taker indexes both. A car that cannot take cards
        // must therefore get a 0 and not be skipped, or later shares would go to the wrong car.
        std::vector<int> rooms;
        for (const PlayerCarData& car : cars) {
            const bool eligible = car.CarRarity == rarity && GetAmountInLootPlayerCarDataCard(car, dealt) == 0;
            // Counts are widened first: a damaged save may hold any count at all.
            const std::int64_t room =
                std::int64_t(cap) - car.carCollectedAmount - GetAmountInLootPlayerCarDataCard(car, inLoot);
            rooms.push_back(eligible ? int(std::clamp<std::int64_t>(room, 0, cap)) : 0);
        }
        const bool split = amount >= CardDealer::SplitAmount;
        for (const auto& share : split ? CardDealer::Split(amount, rooms) : CardDealer::GiveOrFillUp(amount, rooms))
            dealt.push_back({cars[share.taker], share.cards});
    }
    return dealt;
}

GameData::BoosterCards GameData::GetLootBoosterCard(int amount, int collectableLevel, const BoosterCards& inLoot,
                                                    int boosterDropRateChance)
{
    // One roll decides for the whole chest: if it fails there are no booster cards at all,
    // whatever the amount.
    if (!RollPercent(boosterDropRateChance))
        return {};

    const int level = std::min(collectableLevel, TrophyLevel());
    const int cap = GetBoosterMaximumCollectableCount();
    const std::vector<PlayerBoosterData> boosters = ShakeElements(AllPlayerAbilityDatas());
    // Kept in step with boosters, as with the cars above, so boosters that are not eligible hold
    // their place with a 0.
    std::vector<int> rooms;
    for (const PlayerBoosterData& booster : boosters) {
        // Unlike car cards, these never unlock anything new.
        const bool eligible = booster.isCollected() && booster.collectableLevel <= level;
        rooms.push_back(eligible ? cap - booster.abilityCollected - GetBoosterAmountInPairs(booster, inLoot) : 0);
    }

    BoosterCards dealt;
    const bool split = amount >= CardDealer::SplitAmount;
    // Small amounts use a different dealing method from the one for cars; large ones are split in
    // the same way.
    for (const auto& share : split ? CardDealer::Split(amount, rooms) : CardDealer::GiveMostThatFit(amount, rooms))
        dealt.push_back({boosters[share.taker], share.cards});
    return dealt;
}

int GameData::GetAmountInLootPlayerCarDataCard(const PlayerCarData& playerCarData, const CarCards& pairs)
{
    return SumOfCards(playerCarData, pairs, &PlayerCarData::carId);
}

int GameData::GetBoosterAmountInPairs(const PlayerBoosterData& playerBoosterData, const BoosterCards& pairs)
{
    return SumOfCards(playerBoosterData, pairs, &PlayerBoosterData::boosterID);
}

LootData GameData::GetWelomeLootData()
{
    List<BoosterPreset> starters = AllAbilities();
    // Only the local list shrinks here; the presets themselves are untouched. If no booster is
    // available at level 1, the chest simply has none.
    std::erase_if(starters, [](const auto& booster) { return booster->collectableLevel > 1; });

    LootData chest = NewNamedChest(ChestType::WelcomeChest);
    chest.giftCoin = 10000;
    chest.giftDiamond = 15;
    chest.lootCollectableCar.AddLootObject({LootProfile::WelcomeChestCarId, 1});
    if (!starters.empty())
        chest.lootCollectableBooster.AddLootObject({ArrayExtensions::RandomChoice(starters)->AbilityId, 1});
    return chest;
}

LootData GameData::GetTutorialLootData()
{
    LootData chest = NewNamedChest(ChestType::TutorialChest);
    // Replaces the generated id with a fixed one, so tutorial chests all carry the same id.
    chest.lootId = StarLootTutorialLootId;
    chest.giftDiamond = 35;
    chest.lootCollectableBooster.lootObjects = {{"turbo_1", 1}, {"sleep_1", 1}, {"slick_1", 1}};
    // Only the car id is taken from the helper; its amount of 1 is replaced by 2.
    chest.lootCollectableCar.AddLootObject({GetTutorialCarLootObject().collectableId, 2});
    return chest;
}

LootObject GameData::GetTutorialCarLootObject()
{
    // Kept in a local so that the iterator found below, and the end it is compared with, belong to
    // the same living list.
    const std::vector<PlayerCarData> cars = AllPlayerCarData();
    const auto owned = std::ranges::find_if(cars, &PlayerCarData::isCollected);
    // The first owned car in list order is used, or "s_1" when the player owns none.
    return {owned == cars.end() ? "s_1" : owned->carId, 1};
}

LootData GameData::GetLootJustWithCoin()
{
    LootData chest = NewChest(ChestType::Bronze);
    // The amount depends on the coins the player holds now, so it is fixed when the chest is made,
    // not when it is opened.
    chest.giftCoin = GetLootCoin(PlayerProfile::Coin());
    return chest;
}
