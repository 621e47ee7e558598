#pragma once

#include "engine/base/Sqlite.h"
#include "services/backend/Backend.h"

#include <set>

/// The embedded backend's tables, in a file that several profiles may share. A refusal throws BackendError, and a
/// failure of the file Sqlite::Error.
class BackendStore {
public:
    /// `utcNow` is the server's clock, by which the daily statistics reset.
    BackendStore(const std::string& file, const BackendSeed& seed, std::function<DateTime()> utcNow);

    void Transaction(const std::function<void()>& work) { database.Transaction(work); }

    LoginResult Login(const Backend::Identity& identity, const std::string& countryCode);
    void Link(const std::string& player, const Backend::Identity& identity);
    void Unlink(const std::string& player, const Backend::Identity& identity);
    void RegisterForPush(const std::string& player, const std::string& token, const std::string& confirmation);
    void DeletePlayer(const std::string& player);

    BackendProfile Profile(const std::string& player);
    void SetDisplayName(const std::string& player, const std::string& name);
    void SetCountry(const std::string& player, const std::string& countryCode);

    DataRecords UserData(const std::string& player);
    void UpdateUserData(const std::string& player, const DataUpdate& data);
    const DataRecords& TitleData() const { return titleData; }
    /// Nothing for an unknown version; without one, the first catalog.
    const std::vector<CatalogItem>* Catalog(const std::optional<std::string>& version) const;
    std::vector<ItemInstance> Inventory(const std::string& player);
    /// The uses left.
    int Consume(const std::string& player, const std::string& instance, int count);
    void Grant(const std::string& player, const std::string& item, std::optional<int> uses);

    /// Kept as text, and never read by the game.
    void AddFeedback(const std::string& player, const std::string& message);
    std::vector<std::string> Feedback();

    void Post(const std::string& player, const StatisticValue& update);
    std::optional<int> Score(const std::string& player, const std::string& statistic);
    Leaderboard WholeBoard(const std::string& statistic, std::optional<int> version);
    void RollOver(const std::string& statistic);

private:
    std::string CreatePlayer(const std::string& countryCode);
    void AddSeedPlayer(const BackendSeed::Player& seed);
    void AddSeedScores(const std::string& player, const BackendSeed::Player& seed);
    std::optional<std::string> OwnerOf(const Backend::Identity& identity);
    int CurrentVersion(const std::string& statistic);
    /// Starts the versions that the daily resets since the last request are due.
    void CatchUp(const std::string& statistic);
    /// `day` is the midnight that the new version belongs to.
    void StartNextVersion(const std::string& statistic, DateTime day);
    void HandOutPrizes(const std::string& statistic, int version);
    void EnterSeededPlayers(const std::string& statistic, int version);

    Sqlite database;
    std::set<std::string> summedStatistics;
    std::set<std::string> dailyStatistics;
    std::function<DateTime()> utcNow;
    DataRecords titleData;
    std::vector<BackendSeed::Catalog> catalogs;
};
