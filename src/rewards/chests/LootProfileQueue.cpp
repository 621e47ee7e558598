/*
 * Keeps the queue of unopened chests as one JSON text in the preferences, next to open first. Each
 * change reads the whole queue through GetAllLoots, edits that copy and writes the whole text
 * back, so nothing is cached between calls. GetAllLoots also moves chests out of the older
 * per-chest keys when it finds them, so even a plain read may write.
 */
#include "rewards/chests/LootProfile.h"

#include "core/save/SaveSystem.h"
#include "core/save/StoredValue.h"
#include "engine/base/Json.h"
#include "menu/notifications/NotifyController.h"
#include "rewards/chests/LConstants.h"
#include "rewards/chests/LootOpenedMessage.h"
#include "rewards/chests/StoredChest.h"

namespace {

// An entry may lack its chest; ReadQueue skips such an entry instead of queueing an empty chest.
struct SeriazableChestData {
    std::optional<LootData> lootData;
    RECORD(SeriazableChestData, lootData)
};

using Chests = std::vector<LootData>;

/// Keeps a damaged count from stalling the game.
constexpr int MaxLegacyChests = 1000;

const StoredInt LegacyCount{LConstants::LootCount};

Chests ReadQueue()
{
    Chests chests;
    // A missing key reads as an empty list, and text that doesn't parse leaves the queue empty
    // too.
    const std::string text = Preferences::GetString(LConstants::LootSeriazable, "[]");
    if (const auto stored = Json::Parse<std::vector<SeriazableChestData>>(text))
        for (const SeriazableChestData& entry : *stored)
            if (entry.lootData) {
                chests.push_back(*entry.lootData);
                MendStoredChest(chests.back());
            }
    return chests;
}

void WriteQueue(const Chests& chests, Storage storage)
{
    const std::string text = LootProfile::GetLootSaveString(chests);
    if (storage == Storage::Mirrored)
        SaveSystem::SetString(LConstants::LootSeriazable, text, true, false);
    else
        Preferences::SetString(LConstants::LootSeriazable, text);
}

/// Older saves have a group of keys for each chest. They are read once and removed.
Chests TakeLegacyChests()
{
    Chests chests;
    const int count = std::min(LegacyCount.GetOrCreate(), MaxLegacyChests);
    for (int index = 0; index < count; ++index) {
        const StoredChest group(std::to_string(index));
        if (const auto chest = group.ReadLegacy()) {
            chests.push_back(*chest);
            group.Delete(chest->lootId);
        }
    }
    // Zeroing the count is what ends the move. A negative count runs no loop but is zeroed as
    // well.
    if (count != 0)
        LegacyCount.Set(0);
    return chests;
}

} // namespace

std::vector<LootData> LootProfile::GetAllLoots()
{
    const Chests migrated = TakeLegacyChests();
    if (migrated.empty())
        return ReadQueue();
    WriteQueue(migrated, Storage::Mirrored);
    return migrated;
}

void LootProfile::SaveGiftLoot(const LootData& lootData, bool sendToCloudAllLoots, bool insertMessageFirst,
                               bool openNotifyPopup)
{
    if (lootData.IsNotFull())
        return;
    Chests chests = GetAllLoots();
    chests.push_back(lootData);
    WriteQueue(chests, sendToCloudAllLoots ? Storage::Mirrored : Storage::Local);

    const auto message = std::make_shared<LootOpenedMessage>(lootData);
    // This orders the notifications only; the chest itself has joined the back of the queue either
    // way.
    if (insertMessageFirst)
        NotifyController::PlayerProfileEventListenerAddFirst(message, openNotifyPopup);
    else
        NotifyController::PlayerProfileEventListener(message, openNotifyPopup);
}

void LootProfile::SaveGiftLootToIndex(const LootData& lootData, bool adFirst)
{
    if (lootData.IsNotFull())
        return;
    Chests chests = GetAllLoots();
    // With A and B queued, adFirst gives new, A, B; otherwise the result is A, B, new.
    chests.insert(adFirst ? chests.begin() : chests.end(), lootData);
    WriteQueue(chests, Storage::Mirrored);
}

void LootProfile::DeleteLoot(const LootData& lootData)
{
    Chests chests = GetAllLoots();
    // Only the first chest with this id goes, and an unknown id removes nothing.
    if (const auto found = std::ranges::find(chests, lootData.lootId, &LootData::lootId); found != chests.end())
        chests.erase(found);
    WriteQueue(chests, Storage::Mirrored);
}

// The index alone picks the chest; lootData merely has to be non-empty. With three chests queued,
// index 3 or -1 erases nothing.
void LootProfile::DeleteGiftLootToIndex(const LootData& lootData, int lootIndex)
{
    Chests chests = GetAllLoots();
    if (lootData.IsNotFull() || lootIndex < 0 || lootIndex >= int(chests.size()))
        return;
    chests.erase(chests.begin() + lootIndex);
    WriteQueue(chests, Storage::Local);
}

// Writes the shape that ReadQueue parses, so the two must change together.
std::string LootProfile::GetLootSaveString(const std::vector<LootData>& lootDatas)
{
    std::vector<SeriazableChestData> entries;
    for (const LootData& chest : lootDatas)
        entries.push_back({chest});
    return Json::Write(entries);
}
