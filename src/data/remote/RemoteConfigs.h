#pragma once

#include "data/leagues/OpponentBoosterProfile.h"
#include "data/rewards/LuckyWheelGiftData.h"

// The names in these records are only there to make the title data readable.

struct CarRemoteConfig {
    std::string carId;
    std::string carName;
    float maxMotorTorque = 0;
    float handlingAtMax = 0;
    float handlingatMin = 0;
    RECORD(CarRemoteConfig, carId, carName, maxMotorTorque, handlingAtMax, handlingatMin)
};

struct NormalLeagueRemoteConfig {
    std::string leagueId;
    std::string leagueName;
    int leagueFeeCoin = 0;
    OpponentBoosterProfile leagueOpponentBoosterProfile;
    std::vector<int> gainAmounts;
    RECORD(NormalLeagueRemoteConfig, leagueId, leagueName, leagueFeeCoin, leagueOpponentBoosterProfile, gainAmounts)
};

struct BossLeagueRemoteConfig {
    std::string leagueId;
    std::string leagueName;
    int leagueFeeDiamond = 0;
    OpponentBoosterProfile leagueProfile;
    RECORD(BossLeagueRemoteConfig, leagueId, leagueName, leagueFeeDiamond, leagueProfile)
};

/// The gems that fill the piggy bank's two levels, and the diamonds that each pays.
struct PiggyBankRemoteConfig {
    int Gem1Level = 0;
    int Gem2Level = 0;
    int diamondAmount = 0;
    int diamondAmount2 = 0;
    RECORD(PiggyBankRemoteConfig, Gem1Level, Gem2Level, diamondAmount, diamondAmount2)
};

struct DiscountShopRemoteConfig {
    int discountItem = 0;
    RECORD(DiscountShopRemoteConfig, discountItem)
};

/// What the title data may override. An override lives in memory until the process ends; one for an unknown car or
/// league is skipped.
class RemoteConfigs {
public:
    /// For each of the lucky wheel's twelve orders, the percentages of its twelve positions.
    static PairList<int, std::vector<int>> spinWheelRatio;
    inline static PiggyBankRemoteConfig piggyBankRemoteConfig{120, 200, 2, 5};
    inline static DiscountShopRemoteConfig discountShopRemoteConfig;
    inline static std::vector<CarRemoteConfig> carRemoteConfigs;
    inline static std::vector<BossLeagueRemoteConfig> bossRemoteConfigs;
    inline static std::vector<LuckyWheelGiftData> LuckyWheelGiftDatas;
    inline static std::vector<int> spinWheelRatios;

    static void SetCarDefaultConfigs(const std::vector<CarRemoteConfig>& configs);
    static void SetNormalLeagueRemoteConfigs(const std::vector<NormalLeagueRemoteConfig>& configs);
    static void SetBossLeagueRemoteConfigs(const std::vector<BossLeagueRemoteConfig>& configs);
    static void SetShopCarDiamond(const PairList<std::string, int>& prices);
    static void SetPiggyBankRemoteConfig(const PiggyBankRemoteConfig& config) { piggyBankRemoteConfig = config; }
    static void SetSpinWheelRemote(const std::vector<LuckyWheelGiftData>& gifts) { LuckyWheelGiftDatas = gifts; }
    static void SetSpinWheelRatios(const std::vector<int>& ratios) { spinWheelRatios = ratios; }
    static void SetBossRemoteConfig(const std::vector<BossLeagueRemoteConfig>& configs) { bossRemoteConfigs = configs; }
};
