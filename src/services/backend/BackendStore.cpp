/*
 * Keeps accounts, user data, scores, inventories and feedback in an SQLite database, while title
 * data and catalogs come from the seed and stay in memory. No timer runs the daily resets:
 * CurrentVersion and UserData first call CatchUp, which starts the versions due since the stored
 * day, hands out prizes and enters the seeded players. Reading can therefore write, and several
 * methods need more than one statement, so Backend runs its requests inside a transaction; here
 * only the constructor opens one.
 */
#include "services/backend/BackendStore.h"

#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

namespace {

constexpr std::size_t ShortestName = 3;
constexpr std::size_t LongestName = 25;

// With a write-ahead log a commit does not wait for the disk, and a mirrored write costs a frame next to nothing.
constexpr const char* Settings = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON";

// Version 1 of the tables. A new file runs this and then the Upgrades, while an existing file does
// not run it again, so a change made here alone would not reach the files already in use.
constexpr const char* Schema = R"(
    CREATE TABLE players (
        number INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT UNIQUE, display_name TEXT, country TEXT);
    CREATE TABLE identities (
        kind TEXT, id TEXT, player TEXT REFERENCES players (id) ON DELETE CASCADE, PRIMARY KEY (kind, id));
    CREATE TABLE user_data (
        player TEXT REFERENCES players (id) ON DELETE CASCADE, key TEXT, value TEXT, PRIMARY KEY (player, key));
    CREATE TABLE push_devices (
        token TEXT PRIMARY KEY, player TEXT REFERENCES players (id) ON DELETE CASCADE, confirmation TEXT);
    CREATE TABLE statistics (name TEXT PRIMARY KEY, version INTEGER);
    CREATE TABLE scores (
        posted INTEGER PRIMARY KEY AUTOINCREMENT, statistic TEXT, version INTEGER,
        player TEXT REFERENCES players (id) ON DELETE CASCADE, value INTEGER, UNIQUE (statistic, version, player));
    PRAGMA user_version = 1;
)";

/// What each version of the schema adds to the one before.
constexpr const char* Upgrades[] = {
    "CREATE TABLE feedback (number INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT, message TEXT);",
    // The day of a daily statistic's version is the midnight it began, in ticks.
    "ALTER TABLE statistics ADD COLUMN day INTEGER;"
    "CREATE TABLE seed_scores (player TEXT REFERENCES players (id) ON DELETE CASCADE, statistic TEXT, value INTEGER,"
    " PRIMARY KEY (player, statistic));",
    // `limited` is 0 for a thing that is never used up, whose `uses` mean nothing.
    ("CREATE TABLE inventory (instance INTEGER PRIMARY KEY AUTOINCREMENT,"
     " player TEXT REFERENCES players (id) ON DELETE CASCADE, item TEXT, limited INTEGER, uses INTEGER);")};
// Upgrades[1], which leads from version 2 to 3, creates the seed_scores table.
constexpr std::int64_t FirstVersionWithSeedScores = 3;

/// The title data by which the server hands out the prizes of the tournament it names.
constexpr char TournamentKey[] = "TournamentData";
constexpr char PrizeKey[] = "*P";

/// A seeded player's score in each version lies between these shares of their seeded one.
constexpr int LeastSeedShare = 50;
constexpr int MostSeedShare = 150;
/// Resets missed for longer than this are run as one, so a backend left alone for years wakes at once.
constexpr int MostResetsCaughtUp = 60;

/// The server's reading of the tournament's title data: which statistic, and each place's prize as it is stored.
struct PrizeRow {
    // The member names serve as the JSON keys, both in the title data read and in the prize
    // written to the player's record, so renaming one changes the stored format.
    std::string prizeId;
    std::string prizeMessage;
    int coinAmount = 0;
    int diamoundAmount = 0;
    int lootAmount = 0;
    std::string lootType;
    RECORD(PrizeRow, prizeId, prizeMessage, coinAmount, diamoundAmount, lootAmount, lootType)
};
struct PrizeTable {
    std::vector<PrizeRow> CurrentPrizes;
    RECORD(PrizeTable, CurrentPrizes)
};
struct Tournament {
    std::string TournamentLeaderboardName;
    PrizeTable Prizes;
    RECORD(Tournament, TournamentLeaderboardName, Prizes)
};

/// From the columns id, display_name and country.
BackendProfile ProfileFrom(const Sqlite::Row& row)
{
    BackendProfile profile{row.String(0), row.String(1)};
    // A player without a country gets an empty list of locations, not a location with an empty
    // code.
    if (!row.String(2).empty())
        profile.Locations.push_back({row.String(2)});
    return profile;
}

} // namespace

BackendStore::BackendStore(const std::string& file, const BackendSeed& seed, std::function<DateTime()> utcNow)
    : database(file, Sqlite::Missing::Create),
      summedStatistics(seed.summedStatistics.begin(), seed.summedStatistics.end()),
      dailyStatistics(seed.dailyStatistics.begin(), seed.dailyStatistics.end()),
      utcNow(std::move(utcNow)),
      catalogs(seed.catalogs)
{
    for (const auto& [key, value] : seed.titleData)
        titleData[key] = value;
    // These come before the transaction because SQLite cannot switch to write-ahead logging within
    // one and ignores a change of foreign_keys there. Without foreign_keys the cascades in the
    // tables would do nothing.
    database.Execute(Settings);
    database.Transaction([&] {
        // A file just created reports version 0. The answer is kept in `fresh` because Schema sets
        // the version to 1, after which a new file looks like an old one.
        const bool fresh = database.Query("PRAGMA user_version").at(0).Integer(0) == 0;
        if (fresh)
            database.Execute(Schema);
        const std::int64_t found = database.Query("PRAGMA user_version").at(0).Integer(0);
        // Upgrades[version - 1] leads from `version` to the next. A new file starts at 1 and runs
        // all three, a file at 3 runs only the last, and both end at 4; a file already at 4 skips
        // the loop.
        for (auto version = found; version <= std::int64_t(std::size(Upgrades)); ++version) {
            database.Execute(Upgrades[version - 1]);
            database.Execute(fmt::format("PRAGMA user_version = {}", version + 1).c_str());
        }
        // Seeding waits for the upgrades: a post to a daily statistic writes the `day` column, and
        // AddSeedScores needs its table.
        if (fresh) {
            for (const BackendSeed::Player& player : seed.players)
                AddSeedPlayer(player);
        } else if (found < FirstVersionWithSeedScores) {
            // The seeded players of an older file are known by their names.
            for (const BackendSeed::Player& player : seed.players)
                for (const auto& row :
                     database.Query("SELECT id FROM players WHERE display_name = ?", {player.displayName}))
                    AddSeedScores(row.String(0), player);
        }
    });
}

// Seeds pass through the same methods as real players and obey the same rules, so a seeded display
// name of the wrong length throws out of the constructor.
void BackendStore::AddSeedPlayer(const BackendSeed::Player& seed)
{
    const std::string player = CreatePlayer(seed.country);
    SetDisplayName(player, seed.displayName);
    for (const StatisticValue& statistic : seed.statistics)
        Post(player, statistic);
    for (const auto& [key, value] : seed.data)
        UpdateUserData(player, {{key, value}});
    AddSeedScores(player, seed);
}

// Keeps the seeded values of daily statistics, from which EnterSeededPlayers draws a score for
// each version started later. Other statistics are skipped and keep just the score posted at
// seeding.
void BackendStore::AddSeedScores(const std::string& player, const BackendSeed::Player& seed)
{
    for (const StatisticValue& statistic : seed.statistics)
        if (dailyStatistics.contains(statistic.StatisticName))
            database.Query("INSERT OR REPLACE INTO seed_scores VALUES (?, ?, ?)",
                           {player, statistic.StatisticName, statistic.Value});
}

std::string BackendStore::CreatePlayer(const std::string& countryCode)
{
    // The row goes in first because the id is made from its number. AUTOINCREMENT does not hand
    // out a number twice, so the id of a deleted player does not come back for a new one.
    const std::int64_t number =
        database.Query("INSERT INTO players (country) VALUES (?) RETURNING number", {Text::Upper(countryCode)})
            .at(0)
            .Integer(0);
    // The stream's first step is one-to-one, so ids look arbitrary and never collide.
    const std::string id = fmt::format("{:016X}", RandomStream{std::uint64_t(number)}.Next());
    database.Query("UPDATE players SET id = ? WHERE number = ?", {id, number});
    return id;
}

// Gives nothing for an identity nobody holds. Login, Link and Unlink all ask here first, so an
// empty id is refused in each of them.
std::optional<std::string> BackendStore::OwnerOf(const Backend::Identity& identity)
{
    if (identity.id.empty())
        throw BackendError{BackendError::Code::Refused, "an id is needed"};
    const auto rows = database.Query("SELECT player FROM identities WHERE kind = ? AND id = ?",
                                     {EnumName(identity.kind), identity.id});
    return rows.empty() ? std::nullopt : std::optional(rows[0].String(0));
}

LoginResult BackendStore::Login(const Backend::Identity& identity, const std::string& countryCode)
{
    // A known identity returns its account as it is, and `countryCode` is ignored. The flag in the
    // result is true only for an account created by this call.
    if (const auto player = OwnerOf(identity))
        return {*player, false};
    const std::string player = CreatePlayer(countryCode);
    Link(player, identity);
    return {player, true};
}

void BackendStore::Link(const std::string& player, const Backend::Identity& identity)
{
    // An identity without an owner counts as this player's own, so it passes the check. One
    // already linked to the player passes too, and the OR IGNORE below makes linking it again
    // harmless.
    if (OwnerOf(identity).value_or(player) != player)
        throw BackendError{BackendError::Code::Refused, "that id belongs to another player"};
    database.Query("INSERT OR IGNORE INTO identities VALUES (?, ?, ?)", {EnumName(identity.kind), identity.id, player});
}

void BackendStore::Unlink(const std::string& player, const Backend::Identity& identity)
{
    // An empty optional differs from every player, so an identity nobody holds and one held by
    // somebody else fail alike.
    if (OwnerOf(identity) != player)
        throw BackendError{BackendError::Code::NotFound, "that id is not linked to this player"};
    database.Query("DELETE FROM identities WHERE kind = ? AND id = ?", {EnumName(identity.kind), identity.id});
}

void BackendStore::RegisterForPush(const std::string& player, const std::string& token, const std::string& confirmation)
{
    // The token is the primary key: a device that registers again, even for another player,
    // replaces its earlier row, while one player can have several devices.
    database.Query("INSERT OR REPLACE INTO push_devices VALUES (?, ?, ?)", {token, player, confirmation});
}

void BackendStore::DeletePlayer(const std::string& player)
{
    // The cascades take the player's identities, data, devices, scores, seeded scores and
    // inventory along. Feedback has no reference to players and stays. With the identities gone,
    // the next login with one of them creates a new account.
    database.Query("DELETE FROM players WHERE id = ?", {player});
}

BackendProfile BackendStore::Profile(const std::string& player)
{
    const auto rows = database.Query("SELECT id, display_name, country FROM players WHERE id = ?", {player});
    if (rows.empty())
        throw BackendError{BackendError::Code::NotFound, "no such player"};
    return ProfileFrom(rows[0]);
}

void BackendStore::SetDisplayName(const std::string& player, const std::string& name)
{
    // The limits apply to the decoded text, not to the bytes of `name`, so letters that take
    // several bytes are not counted several times.
    const std::size_t length = Text::Decode(name).size();
    if (length < ShortestName || length > LongestName)
        throw BackendError{BackendError::Code::Refused,
                           fmt::format("a display name has {} to {} characters", ShortestName, LongestName)};
    database.Query("UPDATE players SET display_name = ? WHERE id = ?", {name, player});
}

void BackendStore::SetCountry(const std::string& player, const std::string& countryCode)
{
    database.Query("UPDATE players SET country = ? WHERE id = ?", {Text::Upper(countryCode), player});
}

DataRecords BackendStore::UserData(const std::string& player)
{
    // A prize handed out at a reset is there without a board read first.
    for (const std::string& statistic : dailyStatistics)
        CatchUp(statistic);
    DataRecords records;
    for (const auto& row : database.Query("SELECT key, value FROM user_data WHERE player = ?", {player}))
        records.emplace(row.String(0), row.String(1));
    return records;
}

void BackendStore::UpdateUserData(const std::string& player, const DataUpdate& data)
{
    for (const auto& [key, value] : data) {
        // An empty value deletes the key. HandOutPrizes relies on this to take back an old prize.
        if (value)
            database.Query("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?)", {player, key, *value});
        else
            database.Query("DELETE FROM user_data WHERE player = ? AND key = ?", {player, key});
    }
}

std::vector<ItemInstance> BackendStore::Inventory(const std::string& player)
{
    std::vector<ItemInstance> items;
    for (const auto& row : database.Query(
             "SELECT item, instance, limited, uses FROM inventory WHERE player = ? ORDER BY instance", {player})) {
        ItemInstance& item = items.emplace_back(row.String(0), std::to_string(row.Integer(1)));
        // RemainingUses is filled in only for limited items, since the stored 0 of an unlimited
        // one does not mean that it is used up.
        if (row.Integer(2) != 0)
            item.RemainingUses = int(row.Integer(3));
    }
    return items;
}

int BackendStore::Consume(const std::string& player, const std::string& instance, int count)
{
    const auto rows =
        database.Query("SELECT limited, uses FROM inventory WHERE player = ? AND instance = ?", {player, instance});
    if (rows.empty())
        throw BackendError{BackendError::Code::NotFound, "the player holds no item " + instance};
    // An unlimited item cannot be consumed. A count of 0 or less is refused as well, since a
    // negative one would add uses.
    if (rows.front().Integer(0) == 0 || count <= 0 || rows.front().Integer(1) < count)
        throw BackendError{BackendError::Code::Refused,
                           fmt::format("the item {} has not {} uses left", instance, count)};
    // With 3 uses, a count of 2 leaves 1 and updates the row; a count of 3 leaves 0 and deletes
    // it. The query above has matched the player, so the statements below need only the instance.
    const auto left = rows.front().Integer(1) - count;
    if (left == 0)
        database.Query("DELETE FROM inventory WHERE instance = ?", {instance});
    else
        database.Query("UPDATE inventory SET uses = ? WHERE instance = ?", {left, instance});
    return int(left);
}

void BackendStore::Grant(const std::string& player, const std::string& item, std::optional<int> uses)
{
    // Foreign keys are on, so a grant to a player who does not exist fails with a database error.
    database.Query("INSERT INTO inventory (player, item, limited, uses) VALUES (?, ?, ?, ?)",
                   {player, item, std::int64_t(uses ? 1 : 0), std::int64_t(uses.value_or(0))});
}

const std::vector<CatalogItem>* BackendStore::Catalog(const std::optional<std::string>& version) const
{
    // The first catalog of the seed is the default. The pointer leads into the store's own list,
    // so it must not outlive the store.
    if (!version)
        return catalogs.empty() ? nullptr : &catalogs.front().items;
    const auto found = std::ranges::find(catalogs, *version, &BackendSeed::Catalog::version);
    return found == catalogs.end() ? nullptr : &found->items;
}

void BackendStore::AddFeedback(const std::string& player, const std::string& message)
{
    database.Query("INSERT INTO feedback (player, message) VALUES (?, ?)", {player, message});
}

std::vector<std::string> BackendStore::Feedback()
{
    std::vector<std::string> messages;
    for (const auto& row : database.Query("SELECT message FROM feedback ORDER BY number"))
        messages.push_back(row.String(0));
    return messages;
}

// Runs the resets that are due before reading, so the answer can be higher than the stored version
// was. A statistic without a row, such as one that is not daily and was never rolled over, is at
// version 0.
int BackendStore::CurrentVersion(const std::string& statistic)
{
    CatchUp(statistic);
    const auto rows = database.Query("SELECT version FROM statistics WHERE name = ?", {statistic});
    return rows.empty() ? 0 : int(rows[0].Integer(0));
}

void BackendStore::CatchUp(const std::string& statistic)
{
    if (!dailyStatistics.contains(statistic))
        return;
    const DateTime today = utcNow().Date();
    const auto rows = database.Query("SELECT version, day FROM statistics WHERE name = ?", {statistic});
    // A daily statistic met for the first time starts today at version 0. A row without a day, as
    // an upgraded file can hold, keeps its version and counts from today, with no resets to catch
    // up on.
    if (rows.empty() || rows[0].Integer(1) == 0) {
        database.Query("INSERT OR REPLACE INTO statistics VALUES (?, ?, ?)",
                       {statistic, rows.empty() ? 0 : rows[0].Integer(0), today.Ticks()});
        return;
    }
    const DateTime day = DateTime::FromTicks(rows[0].Integer(1));
    // Three days late, the loop runs resets 1 to 3 and starts three versions. At 400 days it runs
    // 341 to 400, so the version rises by 60 and the last one still begins today. When the clock
    // has gone back, `due` is not positive and nothing starts.
    const int due = int((today - day).TotalDays());
    // Each missed reset is a version; only the last of a long gap's empty ones is started.
    for (int reset = std::max(1, due - MostResetsCaughtUp + 1); reset <= due; ++reset)
        StartNextVersion(statistic, day.AddDays(reset));
}

// The new version keeps the day of the one it ends, so an early roll-over does not move the next
// daily reset. Catching up first keeps overdue resets from being mixed up with this one.
void BackendStore::RollOver(const std::string& statistic)
{
    CatchUp(statistic);
    const auto rows = database.Query("SELECT day FROM statistics WHERE name = ?", {statistic});
    StartNextVersion(statistic, rows.empty() ? DateTime{} : DateTime::FromTicks(rows[0].Integer(0)));
}

// Ends the current version and opens the next, which begins on `day`. The statistics row changes
// only after the prizes are out, so until then CurrentVersion and CatchUp would still see the old
// version and day.
void BackendStore::StartNextVersion(const std::string& statistic, DateTime day)
{
    const auto rows = database.Query("SELECT version FROM statistics WHERE name = ?", {statistic});
    const int finished = rows.empty() ? 0 : int(rows[0].Integer(0));
    HandOutPrizes(statistic, finished);
    database.Query("INSERT OR REPLACE INTO statistics VALUES (?, ?, ?)", {statistic, finished + 1, day.Ticks()});
    EnterSeededPlayers(statistic, finished + 1);
}

void BackendStore::HandOutPrizes(const std::string& statistic, int version)
{
    // Missing title data, text that does not parse and a tournament for another statistic all mean
    // that this version ends without prizes.
    const auto titled = titleData.find(TournamentKey);
    if (titled == titleData.end())
        return;
    const auto tournament = Json::Parse<Tournament>(titled->second);
    if (!tournament || tournament->TournamentLeaderboardName != statistic)
        return;
    // The version is passed to WholeBoard explicitly; without it the board would ask
    // CurrentVersion, and CatchUp would start the same reset again from within itself. Positions
    // count from 0, so with three prizes the places 0 to 2 win and place 3 loses any older prize.
    // Players who are not on this board are not touched and keep theirs.
    const auto& prizes = tournament->Prizes.CurrentPrizes;
    // A place past the table wins nothing, and an older prize left unclaimed is not this one's.
    for (const LeaderboardEntry& entry : WholeBoard(statistic, version).Entries)
        UpdateUserData(entry.PlayFabId, {{PrizeKey, entry.Position < int(prizes.size())
                                                        ? std::optional(Json::Write(prizes[entry.Position]))
                                                        : std::nullopt}});
}

// Writes the rows directly rather than through Post, which would add to a summed score and look up
// the current version again, starting further resets in the middle of a catch-up.
void BackendStore::EnterSeededPlayers(const std::string& statistic, int version)
{
    const auto seeded = database.Query(
        "SELECT number, player, value FROM seed_scores JOIN players ON id = player WHERE statistic = ?", {statistic});
    for (const Sqlite::Row& row : seeded) {
        // The stream depends only on the player's number and the version, so entering the same
        // version again gives the same scores.
        RandomStream draw{std::uint64_t(row.Integer(0)) * 7919 + std::uint64_t(version)};
        // Multiplied before the whole-number division: a seeded 200 with a draw of 75 becomes
        // 15000 / 100 = 150, whereas dividing 75 by 100 first would give 0.
        const std::int64_t value = row.Integer(2) * draw.Range(LeastSeedShare, MostSeedShare + 1) / 100;
        database.Query("INSERT OR REPLACE INTO scores (statistic, version, player, value) VALUES (?, ?, ?, ?)",
                       {statistic, version, row.String(1), value});
    }
}

// Looks in the current version only, so a score from before the last reset counts as none.
std::optional<int> BackendStore::Score(const std::string& player, const std::string& statistic)
{
    const auto rows = database.Query("SELECT value FROM scores WHERE statistic = ? AND version = ? AND player = ?",
                                     {statistic, CurrentVersion(statistic), player});
    return rows.empty() ? std::nullopt : std::optional(int(rows[0].Integer(0)));
}

void BackendStore::Post(const std::string& player, const StatisticValue& update)
{
    // The sum is made in 64 bits and then limited to the range of int, which Score and the boards
    // return: 2147483000 plus 1000 is stored as 2147483647.
    constexpr std::int64_t Largest = std::numeric_limits<int>::max();
    const std::string& statistic = update.StatisticName;
    // Only a summed statistic builds on the earlier score. For any other the new value replaces
    // the old one, even when it is lower.
    const std::int64_t base = summedStatistics.contains(statistic) ? Score(player, statistic).value_or(0) : 0;
    // The unique key on statistic, version and player makes this replace the earlier row, and the
    // new row gets a new `posted` number. Posting again therefore puts a player behind those who
    // already hold the same value.
    database.Query("INSERT OR REPLACE INTO scores (statistic, version, player, value) VALUES (?, ?, ?, ?)",
                   {statistic, CurrentVersion(statistic), player, std::clamp(base + update.Value, -Largest, Largest)});
}

Leaderboard BackendStore::WholeBoard(const std::string& statistic, std::optional<int> version)
{
    // Asking for the current version runs CatchUp, so the day read below is then that of the
    // version now open.
    Leaderboard board{.Version = version ? *version : CurrentVersion(statistic)};
    if (dailyStatistics.contains(statistic)) {
        const auto rows = database.Query("SELECT day FROM statistics WHERE name = ?", {statistic});
        if (!rows.empty())
            board.NextReset = DateTime::FromTicks(rows[0].Integer(0)).AddDays(1);
    }
    // ProfileFrom reads the first three columns by their place, so `value` has to come after them.
    // The size of the list before each entry is added serves as its position: the first gets 0,
    // and equal values still get different places.
    const auto rows = database.Query("SELECT id, display_name, country, value FROM scores JOIN players ON id = player "
                                     "WHERE statistic = ? AND version = ? ORDER BY value DESC, posted",
                                     {statistic, board.Version});
    for (const Sqlite::Row& row : rows)
        board.Entries.push_back(
            {row.String(0), row.String(1), int(row.Integer(3)), int(board.Entries.size()), ProfileFrom(row)});
    return board;
}
