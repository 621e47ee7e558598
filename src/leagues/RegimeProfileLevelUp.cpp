/*
 * Tells the player about level changes and hands out what a new level brings.
 * SendNotificationOpenedElements first prepares a chest with the cards the player needs at that
 * level, then announces the cars and boosters that open there, and last the new level itself.
 * GiveRegimeLevelUpChest starts from the bronze chest for the level and edits its own copy before
 * saving it. Relegation messages and boss league invitations are appended to the queue instead of
 * put in front.
 */
#include "leagues/RegimeProfile.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/boosters/BoosterPreset.h"
#include "data/cars/CarPreset.h"
#include "data/leagues/Leagues.h"
#include "engine/base/Lists.h"
#include "leagues/LevelMessages.h"
#include "menu/notifications/NotifyController.h"
#include "menu/notifications/ProfileMessages.h"
#include "rewards/chests/LootProfile.h"

namespace {

constexpr int FirstBossLevel = 2;
/// From these levels on the leagues ask for such a car.
constexpr int OffroadLevel = 3;
constexpr int DriftLevel = 7;
constexpr int UsesOfANewCountableBooster = 3;

/// A card of a car of the type that the level calls for, unless the player owns one.
GameData::CarCards CarsNeededAt(int level)
{
    if (level != OffroadLevel && level != DriftLevel)
        return {};
    const CarType type = level == OffroadLevel ? CarType::Offroad : CarType::Drift;

    std::vector<PlayerCarData> cars = GameData::AllPlayerCarData();
    // Cars of other types go first, so that the ownership test looks at the needed type alone. One
    // owned car of that type means no card; otherwise the first one open at this level is chosen.
    std::erase_if(cars, [&](const PlayerCarData& car) { return !Lists::Contains(car.CarTypes(), type); });
    if (std::ranges::any_of(cars, &PlayerCarData::isCollected))
        return {};
    for (const PlayerCarData& car : cars)
        if (car.collectableLevel <= level)
            return {{car, 1}};
    return {};
}

/// When the level opens a booster, a card of every open one that the player lacks.
GameData::BoosterCards BoostersNeededAt(int level)
{
    // If level 5 opens a booster and the player still lacks one from level 4, both get a card. A
    // level that opens none gives nothing, even when earlier boosters are lacking.
    GameData::BoosterCards cards;
    if (Lists::Contains(GameData::AllAbilities(), level, &BoosterPreset::collectableLevel))
        for (const PlayerBoosterData& booster : GameData::AllPlayerAbilityDatas())
            if (!booster.isCollected() && booster.collectableLevel <= level)
                cards.push_back({booster, 1});
    return cards;
}

// Replaces the amount and doesn't add to it: a chest that drew 5 of a card and is asked for 1 ends
// up with 1.
void SetCards(LootCollectableData& cards, const std::string& id, int amount)
{
    const auto held = std::ranges::find(cards.lootObjects, id, &LootObject::collectableId);
    if (held != cards.lootObjects.end())
        held->collectAmount = amount;
    else
        cards.AddLootObject({id, amount});
}

} // namespace

void RegimeProfile::SendNotificationOpenedElements(const std::string& regimeId, int reachedLevel)
{
    // Each goes to the front of the queue, so the player sees them in the opposite order.
    GiveRegimeLevelUpChest(reachedLevel, BoostersNeededAt(reachedLevel), CarsNeededAt(reachedLevel), 0);
    for (const auto& car : GameData::AllAvailableCars())
        if (car->collectableLevel == reachedLevel && !car->isPlayerBossCar)
            NotifyController::PlayerProfileEventListenerAddFirst(std::make_shared<CarOpenedMessage>(car->CarID()),
                                                                 false);
    for (const auto& booster : GameData::AllAbilities())
        if (booster->collectableLevel == reachedLevel)
            NotifyController::PlayerProfileEventListenerAddFirst(
                std::make_shared<BoosterOpenedMessage>(booster->AbilityId), false);
    // Queued last and so seen first, ahead of the boosters, the cars and the chest.
    GiveReachedNotification(regimeId);
}

void RegimeProfile::GiveRegimeLevelUpChest(int reachLevel, const PairList<PlayerBoosterData, int>& mustbeBoosters,
                                           const PairList<PlayerCarData, int>& mustbeCarss, int coin)
{
    LootData chest = GameData::GetCertainChestData(std::clamp(reachLevel, 1, MaxLevelOfRegime), ChestType::Bronze);
    chest.giftDiamond = 1;
    chest.rewardType = "Level Up";
    if (coin != 0)
        chest.giftCoin = coin;

    // The chest's own booster uses are dropped, so that it holds only those of the required
    // boosters, three for each counted one.
    if (!mustbeBoosters.empty())
        chest.countableBooster = {};
    for (const auto& [booster, cards] : mustbeBoosters) {
        SetCards(chest.lootCollectableBooster, booster.boosterID, cards);
        if (const auto preset = GameData::FindBooster(booster.boosterID); preset && preset->countedBooster)
            chest.countableBooster.AddLootObject({booster.boosterID, UsesOfANewCountableBooster});
    }
    for (const auto& [car, cards] : mustbeCarss)
        SetCards(chest.lootCollectableCar, car.carId, cards);

    LootProfile::SaveGiftLoot(chest, true, true, false);
}

void RegimeProfile::GiveReachedNotification(const std::string&)
{
    NotifyController::PutInFront<LevelUpMessage>("YOU LEVELED UP! IT’S TIME TO SEE WHAT YOU UNLOCKED.", false);
}

void RegimeProfile::GiveDownLevelNotification(const std::string& regimeId)
{
    // Reads the stored trophies, so the lower total must be saved before this is called.
    const std::string text = "RELEGATED TO " + GetRegimeTrophyName(GetRegimeTrophy(regimeId));
    NotifyController::Append<LevelUpMessage>(text, true);
}

void RegimeProfile::SaveLeagueWinned(int newLevelReached)
{
    const Leagues::List bossLeagues = GameData::GetLeagues()->BossLeagues();
    // Level 2 opens the first league, at index 0, and level 3 the second. A lower level would give
    // a negative index, and one past the end of the list has no league.
    if (newLevelReached < FirstBossLevel || newLevelReached - FirstBossLevel >= int(bossLeagues.size()))
        return;
    const auto& league = bossLeagues[newLevelReached - FirstBossLevel];
    if (Lists::Contains(PlayerProfile::GetSentInviteMessageOfBossesLeagueIds(), league->leagueId))
        return;

    PlayerProfile::SetShowBossInviteMessage(league->leagueId);
    NotifyController::Append<BossRaceInviteMessageEvent>(league);
    Leagues::LastLeagueOpenedBossLeagueId(league->leagueId);
}
