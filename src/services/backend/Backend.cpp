/*
 * Answers the game's requests from an embedded store. A client function wraps its store calls in a
 * lambda and gives it to Request, which adds the login check, or straight to Send, as Login does;
 * Send runs it through Attempt in one transaction and posts the success or failure for a later
 * DeliverAnswers. The file, seed, clock, fault and logged-in player sit in one static Client. Host
 * logs out, so it comes before Login. The functions from Host on bypass the service switches, the
 * fault and the login check.
 */
#include "services/backend/Backend.h"

#include "engine/base/Json.h"
#include "engine/base/Lists.h"
#include "services/Services.h"
#include "services/backend/BackendStore.h"

#include <algorithm>

namespace Backend {
namespace {

using Code = BackendError::Code;

// `clock` and `fault` outlast a call of Host, which replaces the file and the seed and drops the
// store and the player.
struct Client {
    std::filesystem::path file;
    std::function<BackendSeed()> seed;
    std::function<DateTime()> clock = &DateTime::UtcNow;
    std::unique_ptr<BackendStore> store;
    /// Empty until a login has been answered.
    std::string player;
    Fault fault;
};

Client& TheClient()
{
    static Client client;
    return client;
}

// Opens the store on first use. For a request that happens inside Attempt's try, so a file that
// cannot be opened comes back as a Storage error; `client.store` is then still empty, and the next
// request tries again.
BackendStore& Store()
{
    Client& client = TheClient();
    if (!client.store) {
        std::error_code reportedByOpening;
        std::filesystem::create_directories(client.file.parent_path(), reportedByOpening);
        // The lambda looks the clock up at each call, so a SetClock made after the store has been
        // opened still takes effect.
        client.store = std::make_unique<BackendStore>(client.file.empty() ? ":memory:" : client.file.string(),
                                                      client.seed ? client.seed() : BackendSeed{},
                                                      [] { return TheClient().clock(); });
    }
    return *client.store;
}

/// Runs `work` in one transaction, and returns why that failed, or nothing.
std::optional<BackendError> Attempt(std::string_view call, const Action& work)
{
    // The switches and the fault are asked before the store is touched, so a request turned away
    // here changes nothing and does not even open the file.
    if (!Services::IsReachable(Service::Backend))
        return BackendError{Code::Unreachable, "the backend cannot be reached"};
    if (TheClient().fault)
        if (auto error = TheClient().fault(call))
            return error;
    try {
        Store().Transaction(work);
        return std::nullopt;
    } catch (const BackendError& error) {
        return error;
    } catch (const Sqlite::Error& error) {
        return BackendError{Code::Storage, error.what()};
    }
}

/// The work is done at once, so a write made just before quitting is kept; only its answer waits.
template <class... Result, class Work>
void Send(std::string_view call, const Reply<Result...>& reply, Work work)
{
    // A request without a result leaves this tuple empty; otherwise the value of `work` fills it,
    // and std::apply later passes it to the handler.
    std::tuple<Result...> result;
    const auto error = Attempt(call, [&] {
        if constexpr (sizeof...(Result) == 0)
            work();
        else
            result = {work()};
    });
    // The posted lambdas hold copies, because `result` and the caller's `reply` may be gone by the
    // time they run. A caller that gave no `failed` handler is not told of a failure.
    if (error && reply.failed)
        Services::Post(reply.owner, [failed = reply.failed, error] { failed(*error); });
    if (!error && reply.succeeded)
        Services::Post(reply.owner, [succeeded = reply.succeeded, result] { std::apply(succeeded, result); });
}

/// A request of the logged-in player, whose id `work` receives.
template <class... Result, class Work>
void Request(std::string_view call, const Reply<Result...>& reply, Work work)
{
    // The login is checked inside the work, so an unreachable backend or a fault is reported ahead
    // of NotLoggedIn. Attempt catches the throw and makes it the reply's error.
    Send(call, reply, [&] {
        if (!IsClientLoggedIn())
            throw BackendError{Code::NotLoggedIn, "this request needs a login"};
        return work(TheClient().player);
    });
}

// Keeps `count` places from `start` on: 10 and 5 keep the positions 10 to 14. The entries' own
// Position is left alone, so a slice still tells the places on the whole board.
Leaderboard Slice(Leaderboard board, int start, int count)
{
    std::erase_if(board.Entries, [&](const LeaderboardEntry& entry) {
        return entry.Position < start || entry.Position - start >= count;
    });
    return board;
}

// Text that is not a JSON object ends in the same Refused error as an object without the name.
std::string Parameter(const std::string& parameters, std::string_view name)
{
    if (const auto members = Json::SplitObject(parameters))
        for (const auto& [key, value] : *members)
            if (key == name)
                return value;
    throw BackendError{Code::Refused, fmt::format("the parameter {} is missing", name)};
}

// Failures are thrown for Attempt to turn into the reply's error. ExecuteFunction also uses `name`
// as the call's name, so a Fault can pick out a single server function.
void RunFunction(const std::string& player, const std::string& name, const std::string& parameters)
{
    if (name == "ChangeNickNameOfPlayerAndTeamNickName") {
        Store().SetDisplayName(player, Parameter(parameters, "NickName"));
    } else if (name == "ChangeFlagOfPlayerAndTeamFlag") {
        Store().SetCountry(player, Parameter(parameters, "Flag"));
    } else if (name == "SendFeedBackToDiscord") {
        Store().AddFeedback(player, Parameter(parameters, "Message"));
    } else if (name == "ChallengePlayer") {
        // The board's awards are handed out by the title's own schedule; asking only gets an answer.
    } else if (name == "DeletePlayerAccount" || name == "DeleteMasterPlayer") {
        // The two functions carry the id under different parameter names, so the function's name
        // decides which one is read.
        if (Parameter(parameters, name == "DeletePlayerAccount" ? "PlayerId" : "PlayfabId") != player)
            throw BackendError{Code::Refused, "a player can delete only their own account"};
        Store().DeletePlayer(player);
    } else {
        throw BackendError{Code::NotFound, "no server function " + name};
    }
}

} // namespace

void Login(const Identity& identity, const std::string& countryCode, Reply<LoginResult> reply)
{
    Send("Login", reply, [&] {
        const LoginResult result = Store().Login(identity, countryCode);
        // Queued before Send queues the reply, so IsClientLoggedIn is already true when the caller
        // hears of the success. A request sent before that delivery still goes by the earlier
        // login, or fails for want of one.
        Services::Post(nullptr, [result] { TheClient().player = result.PlayFabId; });
        return result;
    });
}

bool IsClientLoggedIn()
{
    return !TheClient().player.empty();
}

void Link(const Identity& identity, Reply<> reply)
{
    Request("Link", reply, [&](const std::string& player) { Store().Link(player, identity); });
}

void Unlink(const Identity& identity, Reply<> reply)
{
    Request("Unlink", reply, [&](const std::string& player) { Store().Unlink(player, identity); });
}

void RegisterForPush(const std::string& token, const std::string& confirmation, Reply<> reply)
{
    Request("RegisterForPush", reply,
            [&](const std::string& player) { Store().RegisterForPush(player, token, confirmation); });
}

void GetPlayerProfile(const std::string& playerId, Reply<BackendProfile> reply)
{
    Request("GetPlayerProfile", reply, [&](const std::string&) { return Store().Profile(playerId); });
}

void UpdateDisplayName(const std::string& name, Reply<> reply)
{
    Request("UpdateDisplayName", reply, [&](const std::string& player) { Store().SetDisplayName(player, name); });
}

void GetUserData(const std::string& playerId, const std::vector<std::string>& keys, Reply<DataRecords> reply)
{
    Request("GetUserData", reply, [&](const std::string&) {
        DataRecords records = Store().UserData(playerId);
        if (!keys.empty())
            std::erase_if(records, [&](const auto& record) { return !Lists::Contains(keys, record.first); });
        return records;
    });
}

void UpdateUserData(const DataUpdate& data, Reply<> reply)
{
    Request("UpdateUserData", reply, [&](const std::string& player) { Store().UpdateUserData(player, data); });
}

void GetTitleData(const std::vector<std::string>& keys, Reply<DataRecords> reply)
{
    Request("GetTitleData", reply, [&](const std::string&) {
        DataRecords records = Store().TitleData();
        if (!keys.empty())
            std::erase_if(records, [&](const auto& record) { return !Lists::Contains(keys, record.first); });
        return records;
    });
}

void GetCatalogItems(const std::optional<std::string>& version, Reply<std::vector<CatalogItem>> reply)
{
    Request("GetCatalogItems", reply, [&](const std::string&) {
        // Null means an unknown version or, when none was asked for, a title without catalogs. The
        // items are returned by value, so the reply does not point into the store.
        const auto* items = Store().Catalog(version);
        if (!items)
            throw BackendError{Code::NotFound, "no catalog " + version.value_or("by default")};
        return *items;
    });
}

void UpdatePlayerStatistics(const std::vector<StatisticValue>& updates, Reply<> reply)
{
    // The updates are posted in their order, so a statistic listed twice is posted twice: a summed
    // one adds both values, any other keeps the later.
    Request("UpdatePlayerStatistics", reply, [&](const std::string& player) {
        for (const StatisticValue& update : updates)
            Store().Post(player, update);
    });
}

void GetPlayerStatistics(const std::vector<std::string>& names, Reply<std::vector<StatisticValue>> reply)
{
    Request("GetPlayerStatistics", reply, [&](const std::string& player) {
        std::vector<StatisticValue> values;
        for (const std::string& name : names)
            if (const auto score = Store().Score(player, name))
                values.push_back({name, *score});
        return values;
    });
}

void GetLeaderboard(const std::string& statistic, int startPosition, int maxCount, Reply<Leaderboard> reply,
                    std::optional<int> version)
{
    Request("GetLeaderboard", reply,
            [&](const std::string&) { return Slice(Store().WholeBoard(statistic, version), startPosition, maxCount); });
}

void GetLeaderboardAroundPlayer(const std::string& statistic, int maxCount, Reply<Leaderboard> reply,
                                std::optional<int> version)
{
    Request("GetLeaderboardAroundPlayer", reply, [&](const std::string& player) {
        Leaderboard board = Store().WholeBoard(statistic, version);
        auto& entries = board.Entries;
        const int position = int(std::ranges::find(entries, player, &LeaderboardEntry::PlayFabId) - entries.begin());
        // The added entry exists in this answer only; nothing is posted for the player. With 20
        // scores on the board it gets position 20, the place after the last.
        if (position == int(entries.size())) {
            const BackendProfile profile = Store().Profile(player);
            entries.push_back({player, profile.DisplayName, 0, position, profile});
        }
        // Centres the player, then shifts the window to stay on the board. With 100 entries and a
        // maxCount of 11, position 50 starts at 45; position 98 would start at 93 but is pulled
        // back to 89, which still fills all 11 places. A board shorter than maxCount gives a
        // negative start, raised to 0.
        const int start = std::max(0, std::min(position - maxCount / 2, int(entries.size()) - maxCount));
        return Slice(std::move(board), start, maxCount);
    });
}

void GetUserInventory(Reply<std::vector<ItemInstance>> reply)
{
    Request("GetUserInventory", reply, [&](const std::string& player) { return Store().Inventory(player); });
}

void ConsumeItem(const std::string& itemInstanceId, int count, Reply<int> reply)
{
    Request("ConsumeItem", reply,
            [&](const std::string& player) { return Store().Consume(player, itemInstanceId, count); });
}

void ExecuteFunction(const std::string& name, const std::string& parameters, Reply<> reply)
{
    Request(name, reply, [&](const std::string& player) { RunFunction(player, name, parameters); });
}

void Host(std::filesystem::path file, std::function<BackendSeed()> seed)
{
    Client& client = TheClient();
    client.file = std::move(file);
    client.seed = std::move(seed);
    // Without a store the next request opens the new file and asks the new seed.
    client.store.reset();
    client.player.clear();
}

void SetFault(Fault fault)
{
    TheClient().fault = std::move(fault);
}

void SetClock(std::function<DateTime()> utcNow)
{
    TheClient().clock = utcNow ? std::move(utcNow) : &DateTime::UtcNow;
}

// Goes to the store without Attempt, so an error is thrown to the caller rather than answered. The
// transaction keeps the prizes, the new version and its seeded scores together.
void RollOver(const std::string& statistic)
{
    Store().Transaction([&] { Store().RollOver(statistic); });
}

void GrantItem(const std::string& playerId, const std::string& itemId, std::optional<int> uses)
{
    Store().Transaction([&] { Store().Grant(playerId, itemId, uses); });
}

std::vector<std::string> Feedback()
{
    return Store().Feedback();
}

} // namespace Backend
