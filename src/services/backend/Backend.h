#pragma once

#include "services/backend/BackendTypes.h"

#include <filesystem>

/// The game backend's client. Every request but a login fails without one, and a player writes only their own records.
/// Everybody's user data is public.
namespace Backend {

/// A name by which a player logs in. Device ids and custom ids are separate sets.
struct Identity {
    enum class Kind { Device, Custom };

    Kind kind;
    std::string id;
};

/// Creates the account when the identity is new; `countryCode`, which may be empty, becomes its location.
void Login(const Identity& identity, const std::string& countryCode, Reply<LoginResult> reply);
bool IsClientLoggedIn();
void Link(const Identity& identity, Reply<> reply = {});
void Unlink(const Identity& identity, Reply<> reply = {});
/// Notes where the player's push notifications go, and the one that is to confirm it.
void RegisterForPush(const std::string& token, const std::string& confirmation, Reply<> reply = {});

void GetPlayerProfile(const std::string& playerId, Reply<BackendProfile> reply);
/// 3 to 25 characters.
void UpdateDisplayName(const std::string& name, Reply<> reply = {});

/// No keys means all of them.
void GetUserData(const std::string& playerId, const std::vector<std::string>& keys, Reply<DataRecords> reply);
void UpdateUserData(const DataUpdate& data, Reply<> reply = {});
/// Only those of `keys` that the title holds; no keys means all of them.
void GetTitleData(const std::vector<std::string>& keys, Reply<DataRecords> reply);
/// Without a version, the title's default catalog. An unknown version fails.
void GetCatalogItems(const std::optional<std::string>& version, Reply<std::vector<CatalogItem>> reply);

void UpdatePlayerStatistics(const std::vector<StatisticValue>& updates, Reply<> reply = {});
/// Only those of `names` that the player has posted to.
void GetPlayerStatistics(const std::vector<std::string>& names, Reply<std::vector<StatisticValue>> reply);
/// Highest first; of equal values, the earlier post. Without a version it is the current one.
void GetLeaderboard(const std::string& statistic, int startPosition, int maxCount, Reply<Leaderboard> reply,
                    std::optional<int> version = {});
/// A player who has not posted yet is listed last, with 0. Without a version it is the current one.
void GetLeaderboardAroundPlayer(const std::string& statistic, int maxCount, Reply<Leaderboard> reply,
                                std::optional<int> version = {});

/// The logged-in player's inventory, oldest first.
void GetUserInventory(Reply<std::vector<ItemInstance>> reply);
/// Uses `count` of the item's uses up and answers with what is left; an item used up is gone. An item that is not the
/// player's, or has fewer uses left, fails, and nothing is used.
void ConsumeItem(const std::string& itemInstanceId, int count, Reply<int> reply = {});

/// `parameters` is a JSON object. An unknown function fails.
void ExecuteFunction(const std::string& name, const std::string& parameters, Reply<> reply = {});

// The server's side.

/// Logs out. The file is opened, and `seed` asked, at the first request; an empty path keeps everything in memory.
void Host(std::filesystem::path file, std::function<BackendSeed()> seed);
/// Says, by the client function's name ("Login", "GetUserData", ...) or the server function's, which requests the
/// server refuses and how, as a broken server would. Nothing means the request is served.
using Fault = std::function<std::optional<BackendError>(std::string_view call)>;
void SetFault(Fault fault);
/// The server's own time, in UTC, by which daily statistics reset; the device's UTC clock unless set.
void SetClock(std::function<DateTime()> utcNow);
/// Starts the statistic's next version at once, as its reset would: the finished version's prizes are handed out and
/// the seeded players enter the new one.
void RollOver(const std::string& statistic);
/// Puts an item into the player's inventory, as the title's own side does; without uses it is never used up.
void GrantItem(const std::string& playerId, const std::string& itemId, std::optional<int> uses);
/// The players' feedback, oldest first, for whoever runs the title to read.
std::vector<std::string> Feedback();

} // namespace Backend
