/*
 * Hands each title data value to the part of the game that uses it. The Entries table ties a key
 * to a receiver, Keys lists those keys for the request, and Apply runs the matching receiver for
 * each answer. A receiver refuses a value by throwing, and Apply catches that for each key, so the
 * remaining values still go through.
 */
#include "online/remote/TitleDataReceivers.h"

#include "data/GameData.h"
#include "data/content/VersionScriptaleObject.h"
#include "data/leagues/RegimeTrophyPreset.h"
#include "data/remote/RemoteConfigs.h"
#include "data/rewards/DailyRewardPresets.h"
#include "engine/base/Json.h"
#include "online/remote/DiscountRemote.h"
#include "online/remote/FeedbackReplyPopup.h"
#include "shop/AppPurchaseController.h"

namespace {

// Throws instead of returning an empty value, so that the caller's assignment never happens and
// the old data stays.
template <class T>
T Read(const std::string& text)
{
    auto value = Json::Parse<T>(text);
    if (!value)
        throw std::runtime_error("it does not parse");
    return std::move(*value);
}

// Both numbers must match; the same version under another build number does not count.
bool IsRunningBuild(const VersionData& version)
{
    const VersionData& running = GameData::GetCurrentVersionData();
    return version.buildNumber == running.buildNumber && version.versionNumber == running.versionNumber;
}

void ApplyTestVersions(const std::string& text)
{
    // Cleared before parsing, so a list that cannot be read ends with the flag off, while
    // testVersions keeps its earlier list.
    AppPurchaseController::TestVersion = false;
    const auto versions = Read<std::vector<VersionData>>(text);
    VersionScriptaleObject::testVersions = versions;
    AppPurchaseController::TestVersion = std::ranges::any_of(versions, &IsRunningBuild);
}

// Throws when the presets are missing, which makes Apply report the key as refused instead of
// writing through null.
std::shared_ptr<DailyRewardPresets> Presets()
{
    auto presets = GameData::GetDailyRewardPreset();
    if (!presets)
        throw std::runtime_error("there are no timed rewards to change");
    return presets;
}

using Receiver = void (*)(const std::string&);

struct Entry {
    const char* key;
    Receiver apply;
    /// Written to the log when the value is refused; most keys are refused in silence.
    const char* failureLine = nullptr;
};

// One row for each key, and the row order is the request order. A receiver should parse and check
// everything before it assigns, since Apply undoes nothing after a throw.
const Entry Entries[] = {
    {"AndroidVersionDatas",
     [](const std::string& text) { VersionScriptaleObject::playfabVersions = Read<std::vector<VersionData>>(text); },
     "Version Datas Never Dowlanded"},
    {"AndroidTestVersions", &ApplyTestVersions},
    {"DailyRewardDatas",
     [](const std::string& text) {
         const auto set = Read<DailyRewardDatas>(text);
         Presets()->DailyRewardDataRemote = set;
     }},
    {"ShopFreeCoinDatas",
     [](const std::string& text) {
         const auto set = Read<DailyRewardDatas>(text);
         Presets()->ShopFreeCoinDatasRemote = set;
     }},
    {"ShopFreeLootDatas",
     [](const std::string& text) {
         const auto set = Read<DailyRewardDatas>(text);
         Presets()->ShopFreeLootDatasRemote = set;
     },
     "Shop Free Loot Datas Remote Error"},
    {"WatchAndWinDatas",
     [](const std::string& text) {
         const auto set = Read<WatchAndWinDatas>(text);
         Presets()->WatchAndWinDatasRemotes = set;
     }},
    {"ProgressNormal3", [](const std::string& text) { GameData::SetRegimeTrophyPreset(Read<BaseRT>(text)); }},
    {"ProgressLegend2",
     [](const std::string& text) {
         const auto table = Read<BaseRT>(text);
         // Every legend level shows all of its gift points.
         if (table.legendLevels.size() < RegimeTrophyPreset::LegendGiftCount)
             throw std::runtime_error("it has too few legend gifts");
         GameData::SetRegimeTrophyPresetLegend(table);
     },
     "Failed Progress Legend"},
    {"CarRemoteConfigs",
     [](const std::string& text) { RemoteConfigs::SetCarDefaultConfigs(Read<std::vector<CarRemoteConfig>>(text)); }},
    {"PiggyBankRemoteConfig",
     [](const std::string& text) { RemoteConfigs::SetPiggyBankRemoteConfig(Read<PiggyBankRemoteConfig>(text)); }},
    {"DiscountShopRemoteConfig",
     [](const std::string& text) { DiscountRemote::packDatas = Read<std::vector<PackData>>(text); }},
    {"FeedbackReply",
     [](const std::string& text) {
         // Two lists, read apart, so that they share no entry.
         auto popupList = Read<std::vector<FeedbackReplyData>>(text);
         auto queueList = Read<std::vector<FeedbackReplyData>>(text);
         // Assigned only once both reads have succeeded, so a bad value changes neither list.
         FeedbackReplyPopup::feedbackReplyDatas = std::move(popupList);
         NotifyController::feedbackReplyDatas = std::move(queueList);
     }},
    {"BossLeagueRemoteConfigs",
     [](const std::string& text) {
         RemoteConfigs::SetBossLeagueRemoteConfigs(Read<std::vector<BossLeagueRemoteConfig>>(text));
     }},
    {"NormalLeagueRemoteConfigs",
     [](const std::string& text) {
         RemoteConfigs::SetNormalLeagueRemoteConfigs(Read<std::vector<NormalLeagueRemoteConfig>>(text));
     }},
    {"ShopCarDiamond",
     [](const std::string& text) { RemoteConfigs::SetShopCarDiamond(Read<PairList<std::string, int>>(text)); }},
};

} // namespace

const std::vector<std::string>& TitleDataReceivers::Keys()
{
    // Built from the table on the first call and kept, so a new row in Entries is requested
    // without further change, and the returned reference stays valid.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names;
        for (const Entry& entry : Entries)
            names.emplace_back(entry.key);
        return names;
    }();
    return keys;
}

void TitleDataReceivers::Apply(const DataRecords& answer)
{
    for (const auto& [key, value] : answer) {
        const auto entry =
            std::ranges::find(Entries, key, [](const Entry& each) { return std::string_view(each.key); });
        if (entry == std::end(Entries))
            continue;
        try {
            // The try block sits inside the loop, so one refused value ends only its own turn.
            entry->apply(value);
        } catch (const std::exception& error) {
            if (key == "AndroidTestVersions")
                AppPurchaseController::TestVersion = false;
            // Keys with a failure line are logged as errors, the rest only at debug level.
            if (entry->failureLine)
                Log::Error("{}: {}", entry->failureLine, error.what());
            else
                Log::Debug("Title data {} left as it was: {}", key, error.what());
        }
    }
}
