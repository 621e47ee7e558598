#pragma once

#include "core/util/SeriazablePair.h"
#include "data/cars/CarEnums.h"
#include "data/chests/ChestType.h"
#include "engine/assets/Assets.h"

/// The VIP gift beside a gift point.
struct RTPairVip {
    std::string RtPairVipGiftId;
    int coin = 0;
    int diamond = 0;
    int instantBooster = 0;
    PairList<ChestType, int> chestTypes;
    PairList<std::string, int> carCardAmounts;
    PairList<std::string, int> boosterCardAmounts;
    PairList<CarRarity, int> randomCarCardPairs;
    std::vector<int> randomBoosterCardAmounts;

    RECORD(RTPairVip, RtPairVipGiftId, coin, diamond, instantBooster, chestTypes, carCardAmounts, boosterCardAmounts,
           randomCarCardPairs, randomBoosterCardAmounts)
};

/// One gift point of the trophy road.
struct RTPair {
    std::string rtPairGiftId;
    /// The trophies at which the point lies.
    int gapValue = 0;
    int coin = 0;
    int diamond = 0;
    int instantBoosterAmount = 0;
    PairList<ChestType, int> chestTypes;
    PairList<std::string, int> carCardAmounts;
    PairList<std::string, int> boosterCardAmounts;
    PairList<CarRarity, int> randomCarCardPairs;
    std::vector<int> randomBoosterCardAmounts;
    bool IsLevelStartPoint = false;
    int levelStartTrophy = 0;
    RTPairVip vipRtPair;

    RECORD(RTPair, rtPairGiftId, gapValue, coin, diamond, instantBoosterAmount, chestTypes, carCardAmounts,
           boosterCardAmounts, randomCarCardPairs, randomBoosterCardAmounts, IsLevelStartPoint, levelStartTrophy,
           vipRtPair)
};

/// One trophy level.
struct RT {
    std::string name;
    /// The trophies at which the next level begins.
    int minValue = 0;
    int levelValue = 0;
    std::vector<RTPair> rTPairs;
    RECORD(RT, name, minValue, levelValue, rTPairs)
};

/// The trophy table as the title data sends it.
struct BaseRT {
    std::vector<RT> rts;
    std::vector<RTPair> legendLevels;
    RECORD(BaseRT, rts, legendLevels)
};

/// Levels 1 to 15 are authored. The legend levels from 16 on are 500 trophies each and share five gift points.
/// A saved trophy count may be anything an int holds, and a remote table any rows: figures stop at the ends of an
/// int's range rather than wrap.
struct RegimeTrophyPreset : Asset {
    static constexpr const char* ProgressClaimed = "ProgressClaimed";
    static constexpr int LegendGiftCount = 5;

    std::vector<RT> regimeTrophyValues;
    std::vector<RTPair> legendRTPairs;

    int GetLevelOfTrophy(int sumOfTrophy) const;
    std::string GetNameOfTrophyValue(int sumOfTrophy) const;
    std::string GetLevelName(int viewLevel) const;
    /// The width in trophies of the level that holds the sum.
    int GetMaxLevelPercentageOfRegime(int sumOfTrophy) const;
    /// The trophies gained within the current level.
    int GetLevelPercentageOfTrophy(int trophy) const;
    /// The trophies at which a level begins.
    int GetNeededTrophtForThisLevel(int playerLevel) const;
    /// A level's width in trophies.
    int GetLevelMaxPercentageFromLevelValue(int viewLevel) const;
    /// The trophies at which a level ends.
    int GetLevelMaxPercentageOfLevels(int viewLevel) const;
    /// The trophies at which the authored levels end.
    int GetMaxTrophySum() const;
    /// One row, or none for an authored level.
    std::vector<RT> GetLegendLevelRegimeTrophyValues(int currentLevel) const;

    static std::vector<std::string> GetClaimedPrizes();
    static void SaveNewClaimProgress(const std::string& id);

    RECORD(RegimeTrophyPreset, regimeTrophyValues, legendRTPairs)
};
