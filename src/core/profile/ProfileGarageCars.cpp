/*
 * Reads and saves the player's cars, and keeps the marks for new and newly upgraded ones. A read
 * starts from the preset's default record and lets three helpers replace what the store can answer
 * for: skins, colours and progress. A save first decides whether the car counts as new, then
 * writes the local keys, raises the event and, if asked, packs all cars for the backend. The marks
 * live under keys of their own, outside the car records.
 */
#include "core/profile/ProfileGarage.h"

#include "core/profile/RecordTable.h"
#include "core/save/C.h"
#include "core/save/StoredValue.h"
#include "data/GameData.h"
#include "data/cars/CarPreset.h"
#include "engine/base/Lists.h"
#include "online/cloud/SpecificKeys.h"

namespace {

using Cell = Preferences::Value;
using Ids = std::vector<std::string>;

constexpr char CardsColumn[] = "carCollected";
constexpr char MultiplierColumn[] = "levelconfigMultiplier";
constexpr char RacesColumn[] = "RacedCount";
constexpr char CustomColorColumn[] = "colorPicker";
constexpr char FirstColorId[] = "0";

// Skins and colours are lists packed into one text with "-" between the ids, such as "0-3".
// ReadSkins and ReadColors split on the same character, so it has to change in all places
// together, and an id can't contain it.
const RecordTable<PlayerCarData> Cars{
    SpecificKeys::CarsSpecificKey,
    {{"carId", [](auto& car) -> Cell { return car.carId; }},
     {C::LEVEL, [](auto& car) -> Cell { return car.carLevel; }},
     {CardsColumn, [](auto& car) -> Cell { return car.carCollectedAmount; }},
     {MultiplierColumn, [](auto& car) -> Cell { return car.levelConfigMultiplier; }},
     {RacesColumn, [](auto& car) -> Cell { return car.raceCount; }},
     {C::CARWON, [](auto& car) -> Cell { return car.carWon; }},
     {C::CurrentCarSkin, [](auto& car) -> Cell { return car.currentSkinId; }},
     {C::CarSkin, [](auto& car) -> Cell { return Text::Join(car.openedSkinIds, "-"); }},
     {C::CarColors, [](auto& car) -> Cell { return Text::Join(car.openedColorIds, "-"); }},
     {C::CarColorID, [](auto& car) -> Cell { return car.currentColorId; }},
     {CustomColorColumn, [](auto& car) -> Cell { return car.colorPicker; }}}};

const StoredList NewCars{"NewCarList", '+'};
constexpr StoredFlag OldCarsUpdated{"OldCarDatasUpdated", StoredFlag::NotZero, Storage::Mirrored};

// One key per car, holding 1 while an upgrade waits to be shown and deleted afterwards.
StoredInt UpgradeMark(const std::string& carId)
{
    return {fmt::format("{0}_{1}", C::IsCarUpdated, carId)};
}

// These are given the default record, and keep what it holds wherever the store has nothing usable.

void ReadSkins(PlayerCarData& car, const CarPreset& preset)
{
    // Ids that the preset doesn't have are dropped one by one: a stored "1-9" without a skin 9
    // leaves "1". If nothing remains, the default list stays.
    Ids opened = StoredList{car.carId + C::CarSkin, '-'}.Get();
    std::erase_if(opened, [&](const std::string& id) { return !preset.FindSkin(id); });
    if (!opened.empty())
        car.openedSkinIds = std::move(opened);

    // A stored choice that isn't among the opened skins gives way to the first opened one. With no
    // stored choice, the default record's skin stays.
    if (const auto current = StoredText{car.carId + C::CurrentCarSkin}.Find(); current && !car.openedSkinIds.empty())
        car.currentSkinId = std::ranges::count(car.openedSkinIds, *current) ? *current : car.openedSkinIds.front();
}

void ReadColors(PlayerCarData& car, const CarPreset& preset)
{
    const auto isKnown = [&](const std::string& id) {
        return Lists::Contains(preset.carColors, id, &CarColor::carColorId);
    };
    // Unlike the skins, one unknown id rejects the whole stored list: "0-9" without a colour 9
    // leaves the default colours in place, and 0 is not picked out of it.
    if (Ids opened = StoredList{car.carId + C::CarColors, '-'}.Get(); std::ranges::all_of(opened, isKnown))
        car.openedColorIds = std::move(opened);

    // The current colour has to be known to the preset but isn't compared with the opened ones.
    // The fallback is the id "0", not the colour of the default record.
    const std::string current = Preferences::GetString(car.carId + C::CarColorID);
    car.currentColorId = isKnown(current) ? current : FirstColorId;
    car.colorPicker = Preferences::GetString(car.carId + CustomColorColumn, PlayerCarData::NoCustomColor);
}

void ReadProgress(PlayerCarData& car)
{
    const std::string& id = car.carId;
    // A stored level of 0 becomes 1, and one above the maximum becomes the maximum.
    car.carLevel = std::clamp(Preferences::GetInt(id + C::LEVEL, 1), 1, GameData::MaximumCarLevel());
    car.carCollectedAmount = StoredCount(id + CardsColumn);
    // Cards that can't be read leave a car the player has upgraded or raced still theirs, with one card.
    const std::string cards = id + CardsColumn;
    // HasKey tells a damaged count from a missing one. With -1 as the default, a negative result
    // means that the key is there but holds no usable count.
    const bool unreadable = Preferences::HasKey(cards) && Preferences::GetInt(cards, -1) < 0;
    // An older or damaged record without a usable multiplier keeps the roster's, or every upgrade would grow 0.
    if (const float multiplier = Preferences::GetFloat(id + MultiplierColumn); multiplier > 0)
        car.levelConfigMultiplier = multiplier;
    car.raceCount = StoredCount(id + RacesColumn);
    car.carWon = StoredCount(id + C::CARWON);
    car.carLost = StoredCount(id + C::CARLOST);
    // Needs the level, races, wins and losses, so it stands after all of them. A damaged count on
    // a level 3 car ends as 1 card, while a car at level 1 with no races, wins or losses keeps
    // what StoredCount gave.
    if (unreadable && (car.carLevel > 1 || car.raceCount > 0 || car.carWon > 0 || car.carLost > 0))
        car.carCollectedAmount = 1;
}

} // namespace

std::optional<PlayerCarData> ProfileGarage::GetPlayerCarData(const std::string& carId)
{
    const auto preset = GameData::FindCar(carId);
    if (!preset) {
        Log::Warning("there is no car \"{}\"", carId);
        return std::nullopt;
    }
    PlayerCarData car = preset->GetDefualtPlayerCarDataFromCarPreset();
    // Saving the default goes through the check for new cars, so merely reading a car for the
    // first time can put it on that list.
    if (!Cars.Has(carId))
        SavePlayerCarData(car, true);

    car.isPlayerBossCar = preset->isPlayerBossCar;
    car.CarRarity = preset->carRarity;
    ReadSkins(car, *preset);
    ReadColors(car, *preset);
    ReadProgress(car);
    return car;
}

// Builds the record from the preset alone, so unlike GetPlayerCarData it neither reads nor writes
// the player's store.
std::optional<PlayerCarData> ProfileGarage::GetDefaultPlayerCarData(const std::string& carId)
{
    const auto preset = GameData::FindCar(carId);
    return preset ? std::optional(preset->GetDefualtPlayerCarDataFromCarPreset()) : std::nullopt;
}

void ProfileGarage::SavePlayerCarData(const PlayerCarData& playerCarData, bool saveToCloud)
{
    if (!GameData::FindCar(playerCarData.carId)) {
        Log::Warning("there is no car \"{}\" to save", playerCarData.carId);
        return;
    }
    // Has to look at the stored count before SaveLocally replaces it. When a car goes from 0 to 5
    // cards, this still sees 0 and marks it new; after the write it would see 5. AppendIfMissing
    // keeps repeated saves without cards from listing the car twice.
    if (StoredCount(playerCarData.carId + CardsColumn) == 0)
        SaveAsNewCar(playerCarData.carId);
    Cars.SaveLocally(playerCarData);
    OnPlayerCarDataChanged.SafeInvoke(playerCarData);
    if (saveToCloud)
        Cars.SavePacked(GameData::AllPlayerCarData());
}

std::string ProfileGarage::GetSaveStringOfCars(const std::vector<PlayerCarData>& allPlayerCarData)
{
    // Packs the list it is given, whereas GetSaveStringOfBoosters ignores its argument.
    return Cars.Pack(allPlayerCarData);
}

std::vector<std::string> ProfileGarage::GetListOfNewCars()
{
    return NewCars.Get();
}

void ProfileGarage::SaveAsNewCar(const std::string& carId)
{
    NewCars.AppendIfMissing(carId);
}

void ProfileGarage::RemoveNewCar(const std::string& carId)
{
    NewCars.Remove(carId);
}

bool ProfileGarage::IsNewCar(const std::string& carId)
{
    return NewCars.Contains(carId);
}

bool ProfileGarage::IsCarUpgradedNew(const std::string& carId)
{
    return UpgradeMark(carId).Get() == 1;
}

void ProfileGarage::SetCarAsUpdated(const std::string& carId)
{
    UpgradeMark(carId).Set(1);
}

void ProfileGarage::DeleteUpdatedCard(const std::string& carId)
{
    UpgradeMark(carId).Delete();
}

bool ProfileGarage::IsOldCarDatasUpdated()
{
    return OldCarsUpdated.Get();
}

void ProfileGarage::SetIsOldCarDatasUpdated(bool value)
{
    OldCarsUpdated.Set(value);
}
