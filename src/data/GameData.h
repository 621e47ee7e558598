/*
 * Declares the static lookups through which game code reads balance data, together with shared ids
 * and limits. The class has no instance state; the sections below name the source files that hold
 * the bodies. Functions that return a const reference hand out data kept elsewhere, while those
 * that return by value give the caller a container of its own, though the rows behind shared
 * pointers stay common. Figures about the player's cars and boosters are worked out from data
 * passed in as arguments. The trophy table can be replaced at run time through its two setters,
 * which affects later readers.
 */
#pragma once

#include "core/util/SeriazablePair.h"
#include "data/cars/CarEnums.h"
#include "data/chests/ChestType.h"
#include "engine/base/OrderedMap.h"

// The names are enough for the declarations below, even for functions that return such a type by
// value or in a vector. A source file that calls one of those functions must include the full
// definition itself.
class CarController;
class Material;
class Object;
class Sprite;
// No default for T is given here, so this header has to write Prefab<Object> in full where
// GameData.cpp can write Prefab<>.
template <class T>
class Prefab;
// An enum class declared without a base type has int underneath, so it can already be passed by
// value. Its definition must not name a different base type, or the two declarations will clash.
enum class EmojiType;
struct AiConfig;
struct BaseRT;
struct BoosterPreset;
struct BossScriptableObject;
struct CarConfig;
struct CarDriftConfig;
struct CarPreset;
struct ChestContentData;
struct CityInfoScriptableObject;
struct CityScriptableObject;
struct DailyRewardDatas;
struct DailyRewardPresets;
struct EventsScriptsableObject;
struct GameTipsScriptableObject;
struct Leagues;
struct LimitedTimeOffersSO;
struct LocalCarDatas;
struct LootData;
struct LootObject;
struct MissionInfo;
struct OP;
struct PerkScriptableObject;
struct PlayerBoosterData;
struct PlayerCarData;
struct RegimeData;
struct RegimeSettings;
struct RT;
struct RuzoveAllSpeeches;
struct RuzoveNotificationScriptableObject;
struct ShopDiamondCarScriptableObject;
struct SpechScriptableObject;
struct TrackPreset;
struct TunedWheelColliderConfig;
struct VersionData;
struct WatchAndWinDatas;
struct ZorvathMissionScriptableObject;
struct ZorvathProgressScriptableObject;

/// The one door to the balance data. Each table is loaded at first use and kept. A search that returns a pointer gives
/// null for an unknown id; any other throws. So does every lookup whose table is missing.
class GameData {
public:
    // Copying a List copies the pointers and not the rows: a change made to a row through one copy
    // is seen through every other. Use CreateDeepCopy on a row before editing it.
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;
    /// Cars or boosters, each with a number of cards.
    using CarCards = PairList<PlayerCarData, int>;
    using BoosterCards = PairList<PlayerBoosterData, int>;

    // AllAvailableCars takes its cars from the regime with this id and throws when no regime
    // carries it, so the id here and the one in the regime asset must change together.
    static constexpr const char* StreetRegimeId = "streetRegime_1";
    // The `inline` lets this header define the list while the whole program still shares a single
    // one.
    inline static const std::vector<std::string> selectableThreeCars{"s_14", "s_70", "s_23"};
    static constexpr int SwapCoinAmountAgainstDiamond = 1000;
    // ZorvathCarMaximumLevel has the same value, but neither is derived from the other, so
    // changing one leaves the other as it is.
    static constexpr int MaximumLevelOfBoosterCard = 6;
    static constexpr int IntersitialMinRaceCount = 3;
    static constexpr int MaxRegimeLevel = 15;
    static constexpr int MIN_LEVEL_FOR_CREATING_A_TEAM = 1;
    static constexpr int MAX_MEMBER_COUNT_AT_TEAM = 50;
    // A plain C string, like the other ids here: == between two of them compares addresses. Turn
    // one side into a std::string or std::string_view to compare the text.
    static constexpr const char* StarLootTutorialLootId = "StarLootTutorialLootId";
    static constexpr const char* LimitlessTime = "LimitlessTime";
    static constexpr const char* TutorialMissionId = "TutorialMissionId";
    /// The stage game's garage upgrades no further.
    static constexpr int ZorvathCarMaximumLevel() { return 6; }

    // The ids in this block are all different strings. Keep it so when adding one, or a search by
    // id could not tell two notifications apart.
    static constexpr const char* RuzoveShopNotificationId = "st";
    static constexpr const char* RuzoveGarageNotificationId = "gt";
    static constexpr const char* RuzoveRewardsNotificationId = "rt";
    static constexpr const char* RuzoveChangeNameNotificationId = "nt";
    static constexpr const char* RuzoveSelectBoosterNotificationId = "bt";
    static constexpr const char* RuzoveUnlockedNewCarNotificationId = "ut";
    static constexpr const char* RuzoveNewCarDropChestNotificationId = "ct";
    static constexpr const char* RuzoveTournamentInfoNotificationId = "tt";
    static constexpr const char* RuzoveMissionsInfoNotificationId = "mt";
    static constexpr const char* RuzoveFreeStarChestNotificationId = "fsc";
    static constexpr const char* RuzoveFreeStarGetChestNotificationId = "gfc";

    // Lists (GameData.cpp)

    static const List<RegimeSettings>& AllRegimes();
    /// Every car of the game, in display order.
    static const List<CarPreset>& AllAvailableCars();
    // The list is loaded into a function-local static, so the reference stays valid across later
    // calls and need not be copied.
    static const List<BoosterPreset>& AllAbilities();
    // Searches AllAvailableCars, so a car that is listed only under a regime other than the street
    // one is not found. The result can be null and must be tested before use.
    static std::shared_ptr<CarPreset> FindCar(std::string_view carId);
    /// Throws when there is no such car.
    static std::shared_ptr<CarPreset> RequiredCar(const std::string& carId);
    // Compares against the AbilityId of each row in AllAbilities, so the first search also loads
    // that table.
    static std::shared_ptr<BoosterPreset> FindBooster(std::string_view boosterId);
    /// These two read the profile at every call, and include what the player does not own.
    static std::vector<PlayerCarData> AllPlayerCarData();
    // Goes through AllAbilities in order, so entry i belongs to booster i of that list. The vector
    // is built afresh each time; keep the result instead of calling this inside a loop.
    static std::vector<PlayerBoosterData> AllPlayerAbilityDatas();
    /// As they stood at the first call.
    static const std::vector<RegimeData>& GetAllRegimeDatas();
    // Runs Common, Rare, Epic, Legend. The list is built once and shared.
    static const std::vector<CarRarity>& GetAllCarRarities();
    // The index is a place in GetAllCarRarities, from 0 for Common to 3 for Legend. Any other
    // index throws std::out_of_range instead of giving a default.
    static CarRarity GetCarRarityEnumValue(int enumIndex);
    // The path goes to Prefab's loader unchanged, and this class keeps no table of what was
    // loaded.
    static Prefab<Object> GetGameObjectFromResources(const std::string& pathOfGameObject);

    /// Table rows hold everything by value, so a plain copy shares nothing.
    template <class Row>
    static Row CreateDeepCopy(const Row& row)
    {
        // The return by value makes the copy; the caller's row is left untouched.
        return row;
    }
    // A shared pointer fits both overloads, and the compiler picks this one as the more
    // specialised. Without it the pointer alone would be copied and both sides would go on sharing
    // one row.
    template <class Row>
    static std::shared_ptr<Row> CreateDeepCopy(const std::shared_ptr<Row>& row)
    {
        // Null stays null. The new object is built as exactly Row, so if the pointer refers to a
        // derived type, the derived part is not copied.
        return row ? std::make_shared<Row>(*row) : nullptr;
    }

    // Cars (GameDataCars.cpp)

    static const CarConfig& GetCarConfigWithId(const std::string& carId);
    /// Of a template's own car; empty for any other, also for one made from that template.
    static std::string GetCarID(const CarController& car);
    static std::shared_ptr<RegimeSettings> GetCarRegime(const std::string& carId);
    static int GetBossCarLevel(const std::string& carId);

    // This is a function and not a constexpr value like MaximumLevelOfBoosterCard, so it cannot
    // serve as an array size or a case label.
    static int MaximumCarLevel();
    static int GetMaximumCollectableAmountOfCarCard(CarRarity carRarity);
    // Forwards its argument unchanged, so both names give the same cap and a change to the other
    // function reaches the callers of this one.
    static int GetCollectableCardOfCar(CarRarity carRarity) { return GetMaximumCollectableAmountOfCarCard(carRarity); }
    static int NeedToCollectThisLevelForCar(int level, CarRarity carRarity);
    static int CarCardCollectableLevelAtThisLevel(int carLevel, CarRarity carRarity);
    static int GetExtraLevelOfCar(CarRarity carRarity);
    static int GetMaximumUpgradableLevelOfCar(CarRarity carRarity);
    static bool IsMaximumCountCarCardCollected(const PlayerCarData& playerCarData);
    static float GetLevelPercentageOfCar(const PlayerCarData& playerCarData);
    /// The price of leaving that level in the league garage, and in the stage game's.
    static int GetCarUpgradCoin(int carCurrentLevel);
    // Has the same signature as GetCarUpgradCoin, so the compiler will not notice when the price
    // for the wrong garage is asked.
    static int GetCoinAmountThisLevel(int carLevel);
    // The map comes back by value, so a caller may change its entries without affecting the next
    // call.
    static OrderedMap<CarRarity, int> GetCarDropRates(int regimeLevel);

    static CarDriftConfig GetCarDriftConfig();
    static TunedWheelColliderConfig GetFrontWheelsConfig();
    static TunedWheelColliderConfig GetRearWheelsConfig();
    // Unlike the drift and wheel configs above, this comes back by const reference. Storing it in
    // a plain `auto` variable makes a copy.
    static const AiConfig& GetDriftAiConfig();

    /// These are the figures shown; the physics has its own.
    static int GetCarSpeed(float maxMotorTorque, float maxRpm = 0);
    static int GetLevelTorque(float maxMotorTorque, int carLevel);
    static int GetSpeed(const std::string& carId, int level);
    static int GetPlayerCarSpeed(const PlayerCarData& playerCarData);
    static float GetCarAcceleration(float torque, float wheelRadius);
    static int GetLevelPercentage(CarRarity carRarity, int carLevel);
    static std::vector<CarRarity> GetRaceableCarsCount(int currentRarityValue);

    // Boosters (GameDataBoosters.cpp)

    static int GetBoosterMaximumCollectableCount();
    static int GetNeededCollectionAmountForThisLevelOfBooster(int boosterLevel);
    static int GetNeededBoosterCardAmountForGetThisLevel(int level);
    // This function and the two after it take a number of collected cards, while the two before it
    // take a level. Both are ints, so a mix-up compiles without a warning.
    static int GetCurrentLevelOfBoosterCard(int collectedCardAmount);
    static float GetCurrentLevelSliderValueOfBoosterCard(int collectedBoosterCardAmount);
    static float GetLevelPercentageOfBooster(int abilityCollected);
    static bool IsMaximumCountBoosterCardCollected(const PlayerBoosterData& playerBoosterData);
    // This is the same type as BoosterCards, so the compiler will not object if these rates are
    // passed where card counts are expected.
    static PairList<PlayerBoosterData, int> GetBoosterDropRates(int playerLevel,
                                                                const std::vector<PlayerBoosterData>& boosters);
    static int GetBoosterUpgradeCoin(int boosterCurrentLevel);
    static int GetOpponentBoosterCount(int stage);

    // Chests (GameDataChests.cpp). A draw never passes a card cap, counting the cards in unopened chests.

    static LootData GetCertainChestData(int level, ChestType chestType);
    static LootData GetStarChestData(int level);
    static const ChestContentData& GetChestContentData(int level, ChestType chestType);
    static ChestType GetChestTypeCycleValue(int cylcleNumber);
    // `amounts` is taken by value, so the caller's list stays as it was whatever the draw does
    // with its own copy. `inLoot` is read through a const reference, and the drawn cards come back
    // as a separate list that the caller has to add.
    static CarCards GetCarCardDiffrentQuantitiy(int collectableLevel, PairList<CarRarity, int> amounts,
                                                int difQuantityCount, const CarCards& inLoot);
    // Three of the four parameters are ints with nothing but their order to tell them apart, so
    // check each call against this declaration. The drawn cards are returned and not added to
    // `inLoot`.
    static BoosterCards GetLootBoosterCard(int boosterCardAmount, int collectableLevel, const BoosterCards& inLoot,
                                           int boosterDropRateChance);
    /// These two add up all the entries of that car or booster.
    static int GetAmountInLootPlayerCarDataCard(const PlayerCarData& playerCarData, const CarCards& pairs);
    static int GetBoosterAmountInPairs(const PlayerBoosterData& playerBoosterData, const BoosterCards& pairs);

    static LootData GetWelomeLootData();
    static LootData GetTutorialLootData();
    static LootObject GetTutorialCarLootObject();
    static LootData GetLootJustWithCoin();

    // Shop cards and timed rewards (GameDataRewards.cpp)

    /// Grants and announces a pack's cards, or changes nothing when nothing has room for them.
    static void GiveShopCards(const LocalCarDatas& pack, const std::function<void()>& gived,
                              const std::function<void()>& notGived);
    static std::vector<LootObject> GetEndGameResultRewards();

    static std::shared_ptr<DailyRewardPresets> GetDailyRewardPreset();
    static DailyRewardDatas GetDefaultDailyRewardDatas();
    static DailyRewardDatas GetDailyFreeCoinReward();
    static DailyRewardDatas GetDailyFreeLootData();
    static WatchAndWinDatas GetDefaultWatchAndWinDatas();

    // Trophies, leagues and opponents (GameDataLeagues.cpp)

    static const std::vector<RT>& GetAllRegimeTrophyDatas();
    // Returns a vector of its own, whereas GetAllRegimeTrophyDatas returns a reference to the
    // table.
    static std::vector<RT> GetLegendLevelRegimeTrophyDatas(int currentLevel);
    // Two kinds of int go into this group: trophies, as here and in GetLevelNameOfRegimeTrophy,
    // and a level, as in GetSumOfTrophyNeeedOfThisLevel. Only the parameter names show which one
    // is meant.
    static int GetLevelOfRegime(int sumOfTrophy);
    static std::string GetLevelNameOfRegimeTrophy(int sumOfTrophy);
    static std::string GetRegimeTrophyNameFromLevel(int viewLevel);
    static int GetLevelMaxPercentageOfRegime(int sumOfTrophy);
    static int GetRegimeTrophyPercentage(int trophy);
    static int GetSumOfTrophyNeeedOfThisLevel(int playerLevel);
    static int GetSumOfLevelPercentage(int viewLevel);
    // Takes a level, while the nearly identical name GetLevelMaxPercentageOfRegime takes a sum of
    // trophies. Passing one in place of the other still compiles.
    static int GetLevelMaxPercentageOfRegimeLevel(int viewLevel);
    static int GetMaxTrophySum();
    static std::vector<std::string> GetAllClaimedProgressPrizes();
    /// These two replace the table's rows, and its legend gifts, until the process ends.
    static void SetRegimeTrophyPreset(const BaseRT& baseRT);
    // Do not hold a reference to a row from GetAllRegimeTrophyDatas across either setter, as the
    // rows are replaced. Figures worked out earlier from the trophy table are best asked for again
    // afterwards.
    static void SetRegimeTrophyPresetLegend(const BaseRT& baseRT);

    static std::shared_ptr<Leagues> GetLeagues();
    static std::string GetLevelId(int level);
    static std::string GetLeagueId(const std::string& leagueName);
    static std::string GetRaceId();
    static std::vector<OP> GetRandomOpponentProfiles(int playerRegimeLevel, int profileCount,
                                                     const std::vector<CarType>& carTypes);
    // Has the same parameters and result as GetRandomOpponentProfiles, so a caller can switch
    // between the two by name alone.
    static std::vector<OP> GetRandomBasicOpponentProfiles(int playerRegimeLevel, int profileCount,
                                                          const std::vector<CarType>& carTypes);
    static int GetOpponentRacerCount(int playerlevel);
    static int GetPlayerLevelPercentage(int level);
    static OrderedMap<int, std::vector<int>> GetGainAmounts(int currentPolePosition, int playerCoin);
    static OrderedMap<int, std::vector<int>> GetStackAmounts();
    static float GetEarningCross(int pollPosition, int targetPollPosition);
    static int GetLootCoin(int playerCoin);
    // Returns the list by value, unlike AllRegimes and AllAvailableCars. Sorting or trimming the
    // result affects only the caller's list.
    static List<TrackPreset> AllTracks();

    // Stages and other content (GameDataContent.cpp)

    static std::shared_ptr<ZorvathMissionScriptableObject> GetMissionScriptableObject();
    static const std::vector<MissionInfo>& GetlAllOnboardingMissionInfo();
    static const std::vector<MissionInfo>& GetAllBossMissionInfo();
    static const std::vector<MissionInfo>& GetAllNormalMissionInfo();
    // Covers the normal missions alone. Onboarding and boss missions have lists of their own, so
    // code that needs every mission must read all three.
    static const std::vector<MissionInfo>& GetAllMissionInfos() { return GetAllNormalMissionInfo(); }
    static const List<ZorvathProgressScriptableObject>& GetAllZorvathsProgressScriptableObject();
    static const List<CityScriptableObject>& GetAllCityScriptableObjects();
    static std::shared_ptr<CityInfoScriptableObject> GetCityInfo(const std::string& cityId);
    static std::shared_ptr<BossScriptableObject> GetBossScriptableObject(const std::string& bossCarId);
    static std::shared_ptr<BossScriptableObject> GetRuzoveBossData();
    static std::shared_ptr<EventsScriptsableObject> GetEventsScriptsableObject();
    static std::shared_ptr<LimitedTimeOffersSO> GetLimitedTimeOfferScriptsableObject();
    static std::shared_ptr<ShopDiamondCarScriptableObject> GetShopDiamondCarScriptableObject();

    static std::shared_ptr<SpechScriptableObject> GetRuzoveGamePlayTutorialSpeech();
    static std::shared_ptr<SpechScriptableObject> GetRuzoveBossRacesOpenedSpeech();
    static std::shared_ptr<SpechScriptableObject> GetRuzoveWelcomeSpeech();
    static std::shared_ptr<SpechScriptableObject> GetRuzoveFirstTimeLeagueOpened();
    static std::shared_ptr<RuzoveAllSpeeches> GetRuzoveAllSpeechs();
    static List<RuzoveNotificationScriptableObject> GetAllRuzoveNotifications();
    static std::shared_ptr<GameTipsScriptableObject> GetGameTips();
    static std::string GetToolTip(const std::string& idOfToolTip);
    static List<PerkScriptableObject> GetAllPerks();
    static const VersionData& GetCurrentVersionData();

    // Pictures and names (GameDataPictures.cpp)

    /// Both give the flag "us" for an unknown code.
    static std::shared_ptr<Sprite> GetFlagSprite(const std::string& flagName) { return GetNewFlag(flagName); }
    // Does the work for GetFlagSprite, which passes its argument on unchanged, so a change here
    // affects the callers of both.
    static std::shared_ptr<Sprite> GetNewFlag(const std::string& countryCode);
    static List<Sprite> GetAllFlagSprites();
    static std::string GetRandomFlagName() { return "us"; }
    static std::shared_ptr<Sprite> GetChestSprite(const std::string& name);
    static std::shared_ptr<Sprite> GetRaritySpritesWithName(const std::string& name);
    static std::shared_ptr<Sprite> GetRaretySprite(int raretyValue);
    // EmojiType is a scoped enum, so a stored number needs an explicit cast before it can be
    // passed.
    static std::shared_ptr<Sprite> GetEmojiSprite(EmojiType emojiType);
    static std::shared_ptr<Sprite> GetCarSprite(const std::string& carId, const std::string& skinId);
    /// The material that tints a car's picture in its paint; null when the picture is shown as it is.
    static std::shared_ptr<Material> GetSpriteColor(const std::shared_ptr<CarPreset>& carPreset,
                                                    const PlayerCarData& playerCarData);
    // Needs no CarPreset or PlayerCarData: car, skin and colour arrive as plain values. The two
    // ids are both strings, car first, so swapping them still compiles.
    static std::shared_ptr<Material> GetSpriteColorRacer(const std::string& carId, const std::string& skinId,
                                                         int colorID);

    static std::string GetCarRaretyName(int raretyValue);
    static Color GetCarRarityColor(int raretyValue);
    // Differs from GetCarRarityColor in spelling only and returns the same colour for the same
    // value.
    static Color GetCarRaretyColor(int raretyValue) { return GetCarRarityColor(raretyValue); }
    /// Without the id that the profile puts before every nickname.
    static std::string GetDisplayName(const std::string& displayName);
    static bool IsComptibleFormate(const std::string& text);
};
