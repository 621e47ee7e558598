#pragma once

#include "core/util/SeriazablePair.h"
#include "data/SplitRecord.h"
#include "data/cars/CarEnums.h"
#include "data/leagues/OpponentBoosterProfile.h"
#include "engine/assets/Assets.h"
#include "engine/base/OrderedMap.h"

class Material;
class Sprite;
struct BossScriptableObject;
struct EventData;
struct TrackPreset;

struct LeagueData {
    std::string LeagueName;
    std::string leagueId;
    /// The text key of the level shown.
    std::string leagueLevel;
    /// The hardness level at which the league counts as reached.
    int openedLevel = 0;
    Color body;
    std::shared_ptr<Material> bodyMaterial;
    std::shared_ptr<Sprite> LeagueSprite;
    /// The level of its star chests, opponents and cars.
    int LeagueLevel = 0;
    std::vector<CarType> leagueCarTypes;
    int leagueFee = 0;
    std::vector<std::shared_ptr<TrackPreset>> leagueTracks;
    /// Coins by finishing place, first place first.
    std::vector<int> gainAmounts;
    OpponentBoosterProfile opponentBoosterProfile;
    int needRaceToPass = 0;
    bool isBoss = false;
    std::shared_ptr<BossScriptableObject> boss;
    std::string ruzoveLeagueInfoNotificationId;
    std::string leagueCloseText;
    /// League ids, each with the first places needed there.
    PairList<std::string, int> openingConditions;
    std::shared_ptr<Sprite> leagueTypeSprite;
    bool isEventLeague = false;
    /// Set when an event is joined.
    std::shared_ptr<EventData> eventOfLeague;

    /// Coins by finishing place, counted from 1.
    OrderedMap<int, int> GetGainAmount() const;
    LeagueData GetLeagueDataOfBoss() const { return {}; }

    DECLARE_RECORD(LeagueData)
};

/// The league catalogue, and the player's bookmarks in it.
struct Leagues : Asset {
    using List = std::vector<std::shared_ptr<LeagueData>>;

    static constexpr const char* LastCompletedLeagueConstant = "LastCompletedLeagueName";
    static constexpr const char* LastLeagueOpenedConstant = "LastLeagueOpenedAndCompletedId";
    static constexpr const char* LastPlayedBossLeagueId = "LastBossPlayedLeagueId";
    static constexpr const char* LastBossLeagueOpenedConstant = "LastBossLeagueOpenedConstant";

    List LeagueDatas;

    List NormalLeagues() const;
    List BossLeagues() const;
    List EventLeagues() const;

    // Kept on this device only.
    static void SaveLastLeagueId(const std::string& id);
    static std::string GetLastLeagueId();
    static void SaveLastPlayedLeagueId(const std::string& leagueId);
    static std::string GetLastPlayedLeagueId();
    static void SaveLastBossLeague(const std::string& bossLeagueId);
    static std::string GetLastBossLeague();

    // Mirrored to the backend.
    static void SaveLastCompletedLeague(const std::string& leagueId);
    static std::string GetLastCompletedLeagueName();
    static void LastLeagueOpenedId(const std::string& lastLeagueId);
    static std::string GetLastOpenedLeagueId();
    static void LastLeagueOpenedBossLeagueId(const std::string& value);
    static std::string GetLastOpenedBossLeagueId();

    DECLARE_RECORD(Leagues)
};
