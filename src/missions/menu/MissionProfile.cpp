/*
 * Keeps the current missions in numbered slots of local storage, one key per field, beside a count
 * that says how many slots to look at. A single column visitor drives reading, writing, deleting
 * and packing, so these agree on the fields. An upload packs the table afresh from the slots, so
 * slots and count must be written before it. Missions are saved and deleted by id, because a slot
 * number can change when another mission goes.
 */
#include "missions/menu/MissionProfile.h"

#include "core/save/SaveSystem.h"
#include "core/save/StoredValue.h"
#include "engine/base/Guid.h"
#include "missions/menu/MissionCreator.h"
#include "online/cloud/CloudZip.h"
#include "online/cloud/SpecificKeys.h"
#include "services/clock/IndependentClock.h"

#include <algorithm>

namespace {

constexpr int MaxMissions = 5;
constexpr int KeysForFirstChest = 10;
constexpr int KeysForLaterChests = 50;

const StoredInt missionCount{"current_mission_count"};
const StoredText periodEnd{MissionProfile::MissionEndTimeConstant};
const StoredInt keys{MissionProfile::MissionKeyCountConstant, Storage::Mirrored};
const StoredInt chestEarned{MissionProfile::MissionKeyRewardCount, Storage::Mirrored};
const StoredInt chestsGiven{MissionProfile::MissionGivedRewardCountConstant, Storage::Mirrored};
constexpr StoredFlag defaultsUsed{MissionProfile::IsDefaultMissionUsedKey, StoredFlag::NotZero, Storage::Mirrored};

constexpr char IdColumn[] = "mission_id";
constexpr char TypeColumn[] = "mission_type";
constexpr char EndTimeColumn[] = "mission_endTime";

/// Visits the stored fields in the packed table's order. A column's name also ends that field's key in each slot.
template <class Mission, class Visitor>
void ForEachColumn(Mission&& mission, Visitor visit)
{
    // The names are storage keys and the order is that of the packed table, so renaming or moving
    // a line changes how existing data is matched. The visitor receives the fields with the
    // mission's own constness, which lets Read assign to them through the same list that the
    // writers use.
    visit(IdColumn, mission.missionId);
    visit(TypeColumn, mission.MissionType);
    visit("mission_coin", mission.coinCount);
    visit("mission_finish_pole", mission.finishPole);
    visit("mission_car_id", mission.carId);
    visit("mission_booster_id", mission.boostedId);
    visit("mission_target_complete", mission.missionTargetCompleteCount);
    visit("mission_completed_count", mission.missionCompletedCount);
    visit("mission_diamond", mission.diamondCount);
    visit("mission_key", mission.keyCount);
    visit(EndTimeColumn, mission.missionEndTime);
    visit("mission_claimed", mission.missionClaimed);
    visit("mission_xp", mission.xp);
}

/// Whatever is not a text is stored as an int.
template <class Field>
using StoredAs = std::conditional_t<std::is_same_v<Field, std::string>, std::string, int>;

std::string SlotKey(int slot, const char* column)
{
    // Slot 2 and the column "mission_id" give the key "2mission_id".
    return fmt::format("{0}{1}", slot, column);
}

/// The slots that hold a mission. A damaged save may have gaps, so a mission's place in the list is not its slot.
std::vector<int> FilledSlots()
{
    std::vector<int> slots;
    // The type column marks a slot as filled. With a count of 3 and no type stored in slot 1, the
    // result is 0 and 2. A count above the maximum is cut, so later slots are not looked at.
    for (int slot = 0; slot < std::min(MissionProfile::CurrentMissionCount(), MaxMissions); ++slot)
        if (SaveSystem::HasKey(SlotKey(slot, TypeColumn)))
            slots.push_back(slot);
    return slots;
}

MissionData Read(int slot)
{
    // Reading can also write. A slot without an end time is given the limitless marker, and one
    // without an id gets a new id that is stored at once, so that later lookups by id meet the
    // same mission.
    StoredText{SlotKey(slot, EndTimeColumn)}.GetOrCreate(MissionData::NoEndTime);
    if (const StoredText id{SlotKey(slot, IdColumn)}; !id.Find())
        id.Set(Guid::New());

    MissionData mission;
    ForEachColumn(mission, [&]<class Field>(const char* column, Field& field) {
        // A column with nothing stored keeps the default from MissionData. The cast turns a stored
        // int back into the enum or the flag.
        if (const auto stored = StoredValue<StoredAs<Field>>{SlotKey(slot, column)}.Find())
            field = Field(*stored);
    });
    return mission;
}

std::string OneDayFromNow()
{
    return IndependentClock::Now().AddDays(1).ToString();
}

/// Draws one mission after another, each of a type not drawn before, and adds it; only the last add uploads unless
/// every one does.
void DrawFive(const std::vector<std::string>& cars, const std::vector<std::string>& boosters, bool uploadEach)
{
    std::vector<MissionType> drawn;
    for (int i = 0; i < MaxMissions; ++i) {
        const auto mission = MissionCreator::GetMissionData(0, drawn, cars, boosters);
        if (!mission)
            return;
        drawn.push_back(mission->MissionType);
        // Each upload packs the whole table again, so uploading with the last add alone sends the
        // full set once.
        MissionProfile::AddANewMission(*mission, uploadEach || i == MaxMissions - 1);
    }
}

void Upload()
{
    SaveSystem::SetString(SpecificKeys::MissionSpecificKey, MissionProfile::GetZippedMissions(), true, false);
}

} // namespace

bool MissionProfile::IsDefaultMissionsUsed()
{
    return defaultsUsed.Get();
}

void MissionProfile::SetIsDefaultMissionsUsed(bool value)
{
    defaultsUsed.Set(value);
}

int MissionProfile::CurrentMissionCount()
{
    return missionCount.GetOrCreate();
}

void MissionProfile::SetCurrentMissionCount(int value)
{
    // Stored before the event, so a listener that asks for the count gets the new one.
    missionCount.Set(value);
    OnMissionCountChanged.SafeInvoke(value);
}

std::string MissionProfile::MissionEndTime()
{
    return periodEnd.Get();
}

void MissionProfile::SetMissionEndTime(const std::string& value)
{
    periodEnd.Set(value);
}

int MissionProfile::MissionKeys()
{
    return keys.Get();
}

void MissionProfile::SetMissionKeys(int value)
{
    // The target is 10 until a chest has been granted. Setting 9 just stores 9, while setting 13
    // earns the chest and keeps 3. The remainder is capped at the target as well, so setting 25
    // keeps 10 and not 15.
    const int target = MaximumKeyCount();
    if (value < target) {
        keys.Set(std::max(value, 0));
        MissionKeyValueChanged.SafeInvoke();
        return;
    }
    SetMissionReward(1);
    keys.Set(std::min(value - target, target));
    MissionKeyCompleted.SafeInvoke();
}

int MissionProfile::MaximumKeyCount()
{
    return MissionGivedRewardCount() == 0 ? KeysForFirstChest : KeysForLaterChests;
}

int MissionProfile::MissionReward()
{
    return chestEarned.Get();
}

void MissionProfile::SetMissionReward(int value)
{
    // Works as a flag and not as a tally: a larger number is stored as 1.
    chestEarned.Set(std::clamp(value, 0, 1));
}

int MissionProfile::MissionGivedRewardCount()
{
    return AsCount(chestsGiven.Get());
}

void MissionProfile::SetMissionGivedRewardCount(int value)
{
    chestsGiven.Set(value);
}

std::vector<MissionData> MissionProfile::GetAllCurrentMissions()
{
    std::vector<MissionData> missions;
    std::ranges::transform(FilledSlots(), std::back_inserter(missions), Read);
    return missions;
}

std::vector<MissionData> MissionProfile::GetJustMissionTimeAndId()
{
    // Every counted slot, even one whose mission is damaged: only its two keys are read, and nothing is created.
    std::vector<MissionData> outlines;
    for (int slot = 0; slot < std::min(CurrentMissionCount(), MaxMissions); ++slot) {
        MissionData& outline = outlines.emplace_back();
        outline.missionId = StoredText{SlotKey(slot, IdColumn)}.Get();
        outline.missionEndTime = StoredText{SlotKey(slot, EndTimeColumn)}.Get();
    }
    return outlines;
}

std::string MissionProfile::GetZippedMissions()
{
    std::vector<std::string> names;
    std::vector<PersistentDataType> types;
    // A default mission is visited only for its column names and types. The rows go through the
    // same visitor, so each value lines up with its column. Enums and flags are packed as int
    // text: UseBooster becomes "2" and a claimed mission "1".
    ForEachColumn(MissionData{}, [&]<class Field>(const char* column, const Field&) {
        names.push_back(column);
        types.push_back(std::is_same_v<Field, std::string> ? PersistentDataType::StringDataType
                                                           : PersistentDataType::IntegerDataType);
    });

    CloudZip::Rows rows;
    for (const MissionData& mission : GetAllCurrentMissions()) {
        std::vector<std::string>& row = rows.emplace_back();
        ForEachColumn(mission, [&]<class Field>(const char*, const Field& field) {
            row.push_back(fmt::to_string(StoredAs<Field>(field)));
        });
    }
    return CloudZip::MergeZipped(names, types, rows);
}

void MissionProfile::AddANewMission(const MissionData& missionData, bool saveToCloud)
{
    // A new mission goes into the slot after the last counted one: with a count of 3 it is written
    // to slot 3 and the count becomes 4. The lower bound turns a negative stored count into slot
    // 0, and the upper one keeps the + 1 below from overflowing.
    const int slot = std::clamp(CurrentMissionCount(), 0, std::numeric_limits<int>::max() - 1);
    SaveToIndex(slot, missionData);
    SetCurrentMissionCount(slot + 1);
    if (saveToCloud)
        Upload();
    OnMissionAdded.SafeInvoke(missionData);
}

void MissionProfile::SaveCurrentMission(const MissionData& missionData)
{
    const std::vector<int> slots = FilledSlots();
    // A mission whose id is no longer in the slots is not written back, so a stale copy cannot
    // revive a deleted mission. The upload still runs and sends what the slots hold.
    const auto own = std::ranges::find(slots, missionData.missionId, [](int slot) { return Read(slot).missionId; });
    if (own != slots.end())
        SaveToIndex(*own, missionData);
    Upload();
}

void MissionProfile::DeleteMissionSecure(const MissionData& missiondata)
{
    std::vector<MissionData> missions = GetAllCurrentMissions();
    const auto found = std::ranges::find(missions, missiondata.missionId, &MissionData::missionId);
    if (found == missions.end())
        return;

    missions.erase(found);
    // The old slots are cleared while the old count still stands, since FilledSlots relies on it,
    // and the rest is written back from memory. With slots 0 to 2 filled and the middle mission
    // deleted, the third moves to slot 1 and the count becomes 2. Gaps close in the same way.
    std::ranges::for_each(FilledSlots(), RemoveIndex);
    for (int slot = 0; slot < int(missions.size()); ++slot)
        SaveToIndex(slot, missions[slot]);
    SetCurrentMissionCount(int(missions.size()));
    Upload();
    OnMissionDeleted.SafeInvoke(missiondata);
}

void MissionProfile::DeleteAllMissions()
{
    for (const int slot : FilledSlots()) {
        // Read before its keys go, so that listeners receive the full record. The count drops to 0
        // only after the loop, so a listener that asks for it during the loop still gets the old
        // one.
        const MissionData mission = Read(slot);
        RemoveIndex(slot);
        OnMissionDeleted.SafeInvoke(mission);
    }
    SetCurrentMissionCount(0);
}

void MissionProfile::SaveToIndex(int index, const MissionData& missionData)
{
    // Writes the fields alone; the count, the upload and the events are left to the caller.
    ForEachColumn(missionData, [&]<class Field>(const char* column, const Field& field) {
        Preferences::Set(SlotKey(index, column), StoredAs<Field>(field));
    });
}

void MissionProfile::RemoveIndex(int index)
{
    ForEachColumn(MissionData{},
                  [&](const char* column, const auto&) { Preferences::DeleteKey(SlotKey(index, column)); });
}

void MissionProfile::ResetMissions()
{
    SetMissionEndTime(OneDayFromNow());
    // Must come before the adds: it sets the count to 0, and the count decides which slot the next
    // mission takes.
    DeleteAllMissions();
    const std::vector<std::string> cars = MissionCreator::OpenedCars();
    const std::vector<std::string> boosters = MissionCreator::OpenedBoosters();
    if (IsDefaultMissionsUsed()) {
        DrawFive(cars, boosters, true);
    } else {
        for (const auto& starter : MissionCreator::DefaultThreeMission())
            AddANewMission(*starter, true);
        // Set only once the starters are stored, so a run that ends before this line hands them
        // out again at the next reset.
        SetIsDefaultMissionsUsed(true);
        SetMissionEndTime(OneDayFromNow());
    }
    OnMissionReset.SafeInvoke();
}

void MissionProfile::SetDefaultMissions()
{
    // Unlike ResetMissions, this leaves the period's end and the starter flag as they are and does
    // not raise OnMissionReset.
    const std::vector<std::string> cars = MissionCreator::OpenedStreetCars();
    const std::vector<std::string> boosters = MissionCreator::OpenedBoosters();
    DeleteAllMissions();
    DrawFive(cars, boosters, false);
}
