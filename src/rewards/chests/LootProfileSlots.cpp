/*
 * Stores timed chests in numbered slots, each a group of keys with a common prefix, where a marker
 * key decides whether the slot is occupied. ReadSlot rebuilds lost contents or a lost time and
 * stores the result, so even listing the slots may write. Adding, retiming and removing a chest
 * first change the keys, then send all slots as one packed text, then raise the change event; the
 * packing reads the slots back, so that order matters.
 */
#include "rewards/chests/LootProfile.h"

#include "core/save/SaveSystem.h"
#include "core/save/StoredValue.h"
#include "core/util/Numbers.h"
#include "data/GameData.h"
#include "data/leagues/Leagues.h"
#include "engine/base/Text.h"
#include "online/cloud/PersistentDataType.h"
#include "online/cloud/SpecificKeys.h"
#include "rewards/chests/StoredChest.h"
#include "services/clock/IndependentClock.h"

namespace {

constexpr char DefaultLeagueName[] = "Trainer";
/// Its timer runs from its arrival, and is shorter than its kind's.
constexpr int WelcomeChestHours = 6;

const StoredInt GivenCount{"GivenStarChestCount", Storage::Mirrored};

// Slot 2 uses the keys 2StarLoot, 2StarLootDate and 2StarLootLeagueName, and the prefix
// 2StarLootContent. Members are initialised in declaration order, so index and then marker must
// stay ahead of those built from them.
struct Slot {
    explicit Slot(int index) : index(index) {}

    int index;
    /// The slot is occupied when this exists.
    StoredInt marker{std::to_string(index) + "StarLoot"};
    StoredText time{marker.key + "Date"};
    StoredText leagueName{marker.key + "LeagueName"};
    StoredChest contents{marker.key + "Content"};
};

/// The first normal league that fits, or else the very first.
template <class Predicate>
LeagueData NormalLeague(Predicate fits)
{
    const Leagues::List leagues = GameData::GetLeagues()->NormalLeagues();
    for (const auto& league : leagues)
        if (fits(*league))
            return *league;
    return leagues.empty() ? LeagueData{.LeagueName = DefaultLeagueName, .LeagueLevel = 1} : *leagues.front();
}

std::string FirstLeagueName()
{
    return NormalLeague([](const LeagueData&) { return true; }).LeagueName;
}

/// Draws new contents for a slot that has lost its own. The draw reads the slots too, and there this gives nothing.
std::optional<LootData> Refill(const Slot& slot)
{
    static bool drawing = false;
    if (std::exchange(drawing, true))
        return std::nullopt;
    // A nested call has returned before this exists, so it can't clear the flag of the outer draw.
    // The destructor clears it on every exit, even if the draw throws.
    struct Done {
        ~Done() { drawing = false; }
    } done;

    const std::string leagueId = Leagues::GetLastCompletedLeagueName();
    const int level = NormalLeague([&](const LeagueData& league) { return league.leagueId == leagueId; }).LeagueLevel;
    const LootData chest = GameData::GetStarChestData(level);
    slot.contents.Write(chest);
    return chest;
}

// The full wait starts again from now: 3 hours needed at 10:00 gives 13:00. Tutorial chests and
// chests without a wait count as not started.
std::string RepairedTime(const StarLoot& loot)
{
    const int hours = loot.GetNeededHourForOPen();
    const bool timed = hours > 0 && loot.lootData.ChestType != ChestType::TutorialChest;
    return timed ? IndependentClock::Now().AddHours(hours).ToString() : StarLoot::TimerNotStarted;
}

std::optional<StarLoot> ReadSlot(const Slot& slot)
{
    if (!slot.marker.Exists())
        return std::nullopt;
    auto chest = slot.contents.Read();
    if (!chest && !(chest = Refill(slot)))
        return std::nullopt;

    StarLoot loot{slot.index, slot.leagueName.Get(DefaultLeagueName), slot.time.Get(), *chest};
    // A missing time is stored once repaired, or the wait would start over with each read. An
    // empty one is corrected in the result only.
    if (!slot.time.Exists()) {
        loot.giveTime = RepairedTime(loot);
        slot.time.Set(loot.giveTime);
    } else if (loot.giveTime.empty()) {
        loot.giveTime = StarLoot::TimerNotStarted;
    }
    return loot;
}

void SendSlots()
{
    SaveSystem::SetString(SpecificKeys::StarLootSpecificKey, LootProfile::GetZippedStarLoots(), false, false);
}

/// `draw` is called only when a slot is free.
void AddChest(const std::function<LootData()>& draw, const std::string& time, const std::string& leagueName)
{
    for (int index = 0; index < LootProfile::SlotCount; ++index) {
        const Slot slot(index);
        if (slot.marker.Exists())
            continue;
        // Drawn while the marker is still unset, so a draw that reads the slots finds this one
        // free rather than occupied without contents.
        slot.contents.Write(draw());
        slot.marker.Set(index);
        slot.time.Set(time);
        slot.leagueName.Set(leagueName);
        // All parts of the slot must be written by now, since the packing would repair a missing
        // time.
        SendSlots();
        // Counted after the draw, which therefore sees this chest's own place: at count 4 it draws
        // for 4 and leaves 5. The largest int stays as it is.
        LootProfile::SetGivenStarChestCount(MathExtentions::SaturatingAdd(LootProfile::GivenStarChestCount(), 1));
        LootProfile::OnStarLootCountChanged.SafeInvoke();
        return;
    }
}

std::string TypedText(const Preferences::Value& value)
{
    if (const int* number = std::get_if<int>(&value))
        return fmt::format("{}_{}", PersitentDataTypeName::integerName, *number);
    return fmt::format("{}_{}", PersitentDataTypeName::stringName, std::get<std::string>(value));
}

} // namespace

int LootProfile::GivenStarChestCount()
{
    return std::max(GivenCount.Get(), 0);
}

void LootProfile::SetGivenStarChestCount(int value)
{
    GivenCount.Set(std::max(value, 0));
}

std::vector<StarLoot> LootProfile::GetAllStarLoot()
{
    std::vector<StarLoot> occupied;
    for (int index = 0; index < SlotCount; ++index)
        if (auto loot = ReadSlot(Slot(index)))
            occupied.push_back(std::move(*loot));
    return occupied;
}

std::optional<LootData> LootProfile::GetStarLootData(int index)
{
    return Slot(index).contents.Read();
}

void LootProfile::SetStarLootData(int index, const LootData& lootData)
{
    Slot(index).contents.Write(lootData);
}

void LootProfile::AddStarLoot(int leagueLevel)
{
    // An unknown level borrows the first league's name, while the chest is still drawn for the
    // level given.
    const LeagueData league = NormalLeague([&](const LeagueData& each) { return each.LeagueLevel == leagueLevel; });
    AddChest([&] { return GameData::GetStarChestData(leagueLevel); }, StarLoot::TimerNotStarted, league.LeagueName);
}

void LootProfile::AddTutorialStarLoot()
{
    AddChest(&GameData::GetTutorialLootData, StarLoot::TimerNotStarted, FirstLeagueName());
}

void LootProfile::AddWelcomeChest()
{
    AddChest(&GameData::GetWelomeLootData, IndependentClock::Now().AddHours(WelcomeChestHours).ToString(),
             FirstLeagueName());
}

void LootProfile::AddStarLootDate(int index, DateTime dateNow)
{
    // The stored time is the end of the wait, not its start: 3 hours begun at 10:00 store 13:00.
    if (const auto loot = ReadSlot(Slot(index)))
        ChangeStarLootDate(index, dateNow.AddHours(loot->GetNeededHourForOPen()));
}

void LootProfile::ChangeStarLootDate(int index, DateTime lootTime)
{
    const Slot slot(index);
    if (!slot.marker.Exists())
        return;
    slot.time.Set(lootTime.ToString());
    SendSlots();
    OnStarLootCountChanged.SafeInvoke();
}

void LootProfile::RemoveStarLoot(int index)
{
    const Slot slot(index);
    // The contents are read first because deleting them needs the chest's id. The marker must be
    // gone before SendSlots, or the packing would take the slot for occupied and try to refill it.
    if (const auto chest = slot.contents.Read())
        DeleteStarLootData(index, *chest);
    slot.time.Delete();
    slot.marker.Delete();
    slot.leagueName.Delete();
    SendSlots();
    OnStarLootCountChanged.SafeInvoke();
}

void LootProfile::DeleteStarLootData(int index, const LootData& lootData)
{
    Slot(index).contents.Delete(lootData.lootId);
}

// Each entry becomes its key, a plus sign, the type name, an underscore and the value; question
// marks join the entries. Free slots add nothing.
std::string LootProfile::GetZippedStarLoots()
{
    StoredChest::Entries entries;
    for (const StarLoot& loot : GetAllStarLoot()) {
        const Slot slot(loot.index);
        entries[slot.marker.key] = loot.index;
        entries[slot.leagueName.key] = loot.leagueName;
        entries[slot.time.key] = loot.giveTime;
        slot.contents.AddPackedEntries(loot.lootData, entries);
    }
    std::vector<std::string> items;
    for (const auto& [key, value] : entries)
        items.push_back(key + "+" + TypedText(value));
    return Text::Join(items, "?");
}
