#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Reflect.h"

#include <map>

struct BackendError {
    enum class Code { Unreachable, NotLoggedIn, NotFound, Refused, Storage };

    Code code = Code::Refused;
    std::string message;

    std::string Report() const { return EnumName(code) + ": " + message; }
};

/// Where a request's answer goes: exactly one of the two is called, in a later frame, unless the owner has gone by
/// then. Any member may be left out.
template <class... Result>
struct Reply {
    const Trackable* owner = nullptr;
    std::function<void(const Result&...)> succeeded;
    std::function<void(const BackendError&)> failed;
};

struct LoginResult {
    std::string PlayFabId;
    bool NewlyCreated = false;
};

struct PlayerLocation {
    /// Upper case, such as "US".
    std::string CountryCode;
};

struct BackendProfile {
    std::string PlayerId;
    std::string DisplayName;
    /// May be empty.
    std::vector<PlayerLocation> Locations;
};

struct StatisticValue {
    std::string StatisticName;
    int Value = 0;
    RECORD(StatisticValue, StatisticName, Value)
};

struct LeaderboardEntry {
    std::string PlayFabId;
    std::string DisplayName;
    int StatValue = 0;
    /// The best is 0.
    int Position = 0;
    BackendProfile Profile;
};

struct Leaderboard {
    std::vector<LeaderboardEntry> Entries;
    int Version = 0;
    /// When the statistic starts its next version, in UTC; nothing for one that is never reset.
    std::optional<DateTime> NextReset;
};

using DataRecords = std::map<std::string, std::string>;
/// A key without a value is removed.
using DataUpdate = std::map<std::string, std::optional<std::string>>;

/// One thing the title sells. `CustomData` is the title's own JSON text, passed on as it stands.
struct CatalogItem {
    std::string ItemId;
    std::string DisplayName;
    std::string CustomData;
    RECORD(CatalogItem, ItemId, DisplayName, CustomData)
};

/// One thing in a player's inventory.
struct ItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    /// How many times it can still be used; nothing for a thing that is never used up.
    std::optional<int> RemainingUses;
};

/// What a backend holds before anybody has played.
struct BackendSeed {
    struct Record {
        std::string key;
        std::string value;
        RECORD(Record, key, value)
    };
    struct Player {
        std::string displayName;
        std::string country;
        /// Of a daily statistic, the score about which each new version draws the player's.
        std::vector<StatisticValue> statistics;
        std::vector<Record> data;
        RECORD(Player, displayName, country, statistics, data)
    };

    struct Catalog {
        std::string version;
        std::vector<CatalogItem> items;
        RECORD(Catalog, version, items)
    };

    /// A post to one of these is added to the stored value; any other statistic keeps the last value.
    std::vector<std::string> summedStatistics;
    /// These start a new version every day at 00:00 UTC. The title data "TournamentData" names the prizes of the one
    /// it runs: at each reset every player of the finished version gets the record "*P", the prize of their place.
    std::vector<std::string> dailyStatistics;
    std::vector<Record> titleData;
    /// The first is the one asked for without a version.
    std::vector<Catalog> catalogs;
    std::vector<Player> players;
    RECORD(BackendSeed, summedStatistics, dailyStatistics, titleData, catalogs, players)
};
