#include "core/profile/EndGameRewardData.h"
#include "core/profile/ProfileRewards.h"
#include "data/chests/LootData.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/device/Device.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "events/tournaments/TournamentRecords.h"
#include "online/cloud/CloudZip.h"
#include "online/cloud/PersistentDataType.h"
#include "online/cloud/PlayfabCloudStorageController.h"
#include "rewards/chests/LootProfile.h"
#include "services/backend/Backend.h"
#include "support/Damage.h"
#include "support/ScriptedGame.h"

#include <cstdio>
#include <fstream>
#include <regex>

#include <gmock/gmock.h>

// A player's cloud copy comes down damaged onto a new device: its packed records hold huge, negative, wrong-typed or
// unknown values, or were cut short. The game takes what it can read, plays on, and the next start puts a copy in the
// cloud that a later reinstall brings back whole.

namespace {

namespace fs = std::filesystem;

constexpr int LeagueWidth = 720;
constexpr int LeagueHeight = 1280;

/// A new device, or the game deleted and installed again: the save is gone, the device's id and the cloud are not.
void Reinstall(const fs::path& profile)
{
    for (const auto& file : fs::directory_iterator(profile))
        if (file.path().filename().string().starts_with("save"))
            fs::remove(file.path());
}

void WriteRecords(const fs::path& file, const DataRecords& records)
{
    std::ofstream out(file);
    for (const auto& [key, value] : records)
        out << key << '\t' << value << '\n';
}

DataRecords ReadRecords(const fs::path& file)
{
    DataRecords records;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (const auto tab = line.find('\t'); tab != std::string::npos)
            records[line.substr(0, tab)] = line.substr(tab + 1);
    return records;
}

/// Signs in as the profile's player, in a process of its own, and hands the player's cloud records to `change`, whose
/// update is then written. The records as they were go to `copy`.
bool ChangeCloud(const fs::path& profile, const fs::path& copy,
                 const std::function<std::optional<DataUpdate>(const DataRecords&)>& change)
{
    return PassesInAnotherProcess([&] {
        ScriptedGame game(profile, 1, FrontEnd::League);
        std::optional<std::string> player;
        Backend::Login({Backend::Identity::Kind::Device, Device::UniqueId()}, "",
                       {.succeeded = [&](const LoginResult& result) { player = result.PlayFabId; }});
        std::optional<DataRecords> records;
        if (!RunUntil([&] { return player.has_value(); }, 2))
            return false;
        Backend::GetUserData(*player, {}, {.succeeded = [&](const DataRecords& answer) { records = answer; }});
        if (!RunUntil([&] { return records.has_value(); }, 2))
            return false;
        WriteRecords(copy, *records);
        const auto update = change(*records);
        if (!update)
            return false;
        bool written = update->empty();
        if (!written)
            Backend::UpdateUserData(*update, {.succeeded = [&] { written = true; }});
        return RunUntil([&] { return written; }, 2);
    });
}

// How damage reaches a packed record: each value takes the damage of its column's type, and a record cut short is
// what a broken upload leaves.

bool CutsShort(const Damage& damage)
{
    return std::string_view(damage.name) == "BrokenJson";
}

bool UnknownIds(const Damage& damage)
{
    return std::string_view(damage.name) == "UnknownId";
}

const Preferences::Value& DamageOf(const Damage& damage, std::string_view tag)
{
    switch (PersitentDataTypeName::GetEnumTypeOfPersistentData(tag)) {
    case PersistentDataType::IntegerDataType: return damage.values[0];
    case PersistentDataType::FloatDataType: return damage.values[1];
    default: return damage.values[2];
    }
}

/// A value as a packed record holds it. A real number keeps no "+" in its exponent, which would split the row.
std::string CellOf(const Preferences::Value& value)
{
    if (const int* number = std::get_if<int>(&value))
        return std::to_string(*number);
    if (const float* real = std::get_if<float>(&value)) {
        std::string text = Text::FromFloat(*real);
        std::erase(text, '+');
        return text;
    }
    return std::get<std::string>(value);
}

std::vector<std::string> Ungroup(std::string_view group, char separator = '+')
{
    if (group.starts_with('('))
        group.remove_prefix(1);
    if (group.ends_with(')'))
        group.remove_suffix(1);
    return Text::Split(group, separator);
}

std::string Group(const std::vector<std::string>& cells, std::string_view separator = "+")
{
    return "(" + Text::Join(cells, separator) + ")";
}

/// (names)&(tags)#(row),(row): cars and boosters are keyed by their first cell, which only unknown ids change.
std::string SpoilTable(const std::string& text, const Damage& damage, bool keyedByFirst)
{
    const auto ampersand = text.find('&');
    const auto hash = text.find('#', ampersand);
    if (ampersand == std::string::npos || hash == std::string::npos || hash + 1 == text.size())
        return text;
    const auto tags = Ungroup(std::string_view(text).substr(ampersand + 1, hash - ampersand - 1));
    std::vector<std::string> rows;
    for (const std::string& row : Text::Split(std::string_view(text).substr(hash + 1), ',')) {
        auto cells = Ungroup(row);
        for (size_t column = 0; column < cells.size() && column < tags.size(); ++column)
            if (column > 0 || !keyedByFirst)
                cells[column] = CellOf(DamageOf(damage, tags[column]));
            else if (UnknownIds(damage))
                cells[column] = fmt::format("nobody{}", rows.size());
        rows.push_back(Group(cells));
    }
    return text.substr(0, hash + 1) + Text::Join(rows, ",");
}

/// name+Tag_value?name+Tag_value
std::string SpoilKeyValues(const std::string& text, const Damage& damage)
{
    std::vector<std::string> entries;
    for (const std::string& entry : Text::Split(text, '?')) {
        const auto plus = entry.find('+');
        const auto underscore = entry.find('_', plus);
        if (plus == std::string::npos || underscore == std::string::npos) {
            entries.push_back(entry);
            continue;
        }
        const std::string tag = entry.substr(plus + 1, underscore - plus - 1);
        entries.push_back(entry.substr(0, underscore + 1) + CellOf(DamageOf(damage, tag)));
    }
    return Text::Join(entries, "?");
}

/// (names)#(tags)?(values)
std::string SpoilTutorial(const std::string& text, const Damage& damage)
{
    const auto question = text.find('?');
    if (question == std::string::npos)
        return text;
    auto values = Ungroup(std::string_view(text).substr(question + 1));
    for (std::string& value : values)
        value = CellOf(damage.values[2]);
    return text.substr(0, question + 1) + Group(values);
}

/// (count)%(n)!(names)#(tags)?(cell/cell/[item+item]),(...)
std::string SpoilLoot(const std::string& text, const Damage& damage)
{
    const auto hash = text.find('#');
    const auto question = text.find('?', hash);
    if (hash == std::string::npos || question == std::string::npos || question + 1 == text.size())
        return text;
    const auto tags = Ungroup(std::string_view(text).substr(hash + 1, question - hash - 1));
    std::vector<std::string> rows;
    for (const std::string& row : Text::Split(std::string_view(text).substr(question + 1), ',')) {
        auto cells = Ungroup(row, '/');
        for (size_t column = 0; column < cells.size() && column < tags.size(); ++column) {
            const std::string cell = CellOf(DamageOf(damage, tags[column]));
            if (cells[column].starts_with('[')) {
                auto items = Text::Split(std::string_view(cells[column]).substr(1, cells[column].size() - 2), '+');
                std::ranges::fill(items, cell);
                cells[column] = "[" + Text::Join(items, "+") + "]";
            } else {
                cells[column] = cell;
            }
        }
        rows.push_back(Group(cells, "/"));
    }
    return text.substr(0, question + 1) + Text::Join(rows, ",");
}

/// Every value of the JSON takes the damage of its type; a text may become a number and a number a text.
std::string SpoilJson(const std::string& text, const Damage& damage)
{
    static const std::regex value(R"re(:("(?:[^"\\]|\\.)*"|-?[0-9][0-9.eE+-]*))re");
    std::string spoilt;
    auto last = text.cbegin();
    for (std::sregex_iterator match(text.begin(), text.end(), value), end; match != end; ++match) {
        const std::string found = (*match)[1];
        const Preferences::Value& damaged = found.starts_with('"')                            ? damage.values[2]
                                            : found.find_first_of(".eE") != std::string::npos ? damage.values[1]
                                                                                              : damage.values[0];
        spoilt.append(last, match->prefix().second);
        spoilt += ":";
        if (const auto* words = std::get_if<std::string>(&damaged))
            spoilt += Json::Write(*words);
        else
            spoilt += CellOf(damaged);
        last = (*match)[0].second;
    }
    spoilt.append(last, text.cend());
    return spoilt;
}

bool IsJsonRecord(const std::string& key)
{
    return key == PlayfabCloudStorageController::LeagueProfileKey || key == ProfileRewards::EndGameRewardDataKey ||
           key == "*P";
}

bool IsPackedRecord(const std::string& key)
{
    return key.starts_with('*') || IsJsonRecord(key);
}

std::string Spoil(const std::string& key, const std::string& text, const Damage& damage)
{
    if (CutsShort(damage))
        return text.substr(0, text.size() / 2);
    if (key == "*C" || key == "*B")
        return SpoilTable(text, damage, true);
    if (key == "*M")
        return SpoilTable(text, damage, false);
    if (key == "*T")
        return SpoilTutorial(text, damage);
    if (key == "*L" && text.starts_with('('))
        return SpoilLoot(text, damage);
    if (IsJsonRecord(key) || key == "*L")
        return SpoilJson(text, damage);
    return SpoilKeyValues(text, damage);
}

/// What a device killed between a race's end and its pay-out leaves in the cloud, a tournament's won prize and a chest
/// waiting in the queue, so that the copy holds every packed record with something in it.
DataUpdate Owed()
{
    LootData chest;
    chest.ChestType = ChestType::Gold;
    chest.chestType = "Gold";
    chest.lootId = "waiting";
    chest.giftCoin = 300;
    chest.giftDiamond = 5;
    chest.lootCollectableCar.AddLootObject({"s_14", 4});
    chest.lootCollectableBooster.AddLootObject({"turbo_1", 2});
    chest.countableBooster.AddLootObject({"missile_01", 1});
    EndGameRewardData owed;
    owed.coinAmount = 120;
    owed.starCount = 2;
    owed.boosterGainedAmountsPairs = {{"turbo_1", 2}};
    owed.carGainedAmountsPairs = {{"s_14", 3}};
    owed.countableBoosterGained = {{"missile_01", 1}};
    const Prize prize{
        .prizeId = "place1", .coinAmount = 500, .diamoundAmount = 20, .lootAmount = 1, .lootType = "Gold"};
    return {{ProfileRewards::EndGameRewardDataKey,
             PlayfabCloudStorageController::TypeConverter(Json::Write(owed), PersistentDataType::StringDataType)},
            {"*P", Json::Write(prize)},
            {"*L", LootProfile::GetLootSaveString({chest})}};
}

/// Whether the packed record reads as the download reads it.
bool Readable(const std::string& key, const std::string& text)
{
    if (key == "*C" || key == "*B")
        return CloudZip::GetZippedBoostersOrCarsCard(text).has_value();
    if (key == "*M")
        return CloudZip::GetZippedMissionDatas(text).has_value();
    if (key == "*T")
        return CloudZip::GetZippedTutorialDatas(text).has_value();
    if (key == "*L") {
        bool unreadable = false;
        CloudZip::GetLootZippedData(text, [&] { unreadable = true; });
        return !unreadable || text == "[]";
    }
    if (key.starts_with('*') && key != "*P")
        return CloudZip::GetZippedStarLoots(text).has_value();
    return true;
}

/// A new device draws its own missions: the end of their period is kept on the device only, as meant.
bool DrawnAfresh(const std::string& key)
{
    return key == "*M";
}

/// The keys of the cloud's typed records that did not come down as they were.
std::vector<std::string> LostTyped(const DataRecords& cloud)
{
    std::vector<std::string> lost;
    for (const auto& [key, text] : cloud) {
        const auto value = PersitentDataTypeName::GetRealValue(text);
        // A copy that lost every car asks for a first car again.
        if (IsPackedRecord(key) || !value || key == "showSelectedFirstCar")
            continue;
        if (const auto expected =
                CloudZip::CastType(*value, PersitentDataTypeName::GetPersistenDataTypeOfStringValue(text));
            expected && Preferences::Get(key) != expected)
            lost.push_back(key);
    }
    return lost;
}

/// Takes the cloud's copy at a reinstall's question, and runs until it has come down.
bool Download(ScriptedGame& game)
{
    return game.Play("until DownloadButton 40\ntap DownloadButton") &&
           RunUntil([] { return Preferences::HasKey("Coin"); }, 10);
}

/// Error lines that the readers are meant to write for damage: an unreadable league profile, made afresh.
const std::vector<std::string_view> MeantErrors{"Failed"};

/// A start on the device's own save, which sends it all to the cloud; the cloud's records then go to `copy`, and
/// every packed one must be readable.
bool NextStart(const fs::path& profile, const fs::path& copy)
{
    return PassesInAnotherProcess(
               [&] {
                   ScriptedGame game(profile, 1, FrontEnd::League);
                   Display::SetSize(LeagueWidth, LeagueHeight);
                   return game.Play("wait 12");
               },
               MeantErrors) &&
           ChangeCloud(profile, copy, [](const DataRecords& records) -> std::optional<DataUpdate> {
               bool readable = true;
               for (const auto& [key, text] : records)
                   if (IsPackedRecord(key) && !Readable(key, text)) {
                       std::fprintf(stderr, "the cloud still holds damage in %s: %s\n", key.c_str(), text.c_str());
                       readable = false;
                   }
               return readable ? std::optional(DataUpdate{}) : std::nullopt;
           });
}

/// Taps through what comes before the home tab as a player would, however long the pay-out of what a damaged copy
/// owed takes: the fair player of `play` gives up on notices that keep it from a race for long. False when the home
/// tab does not come.
bool SettleAtHome(ScriptedGame& game)
{
    static constexpr std::array Answers{"FrameRateDone",     "ClaimGift",     "OpenChest",     "OpenAll",
                                        "CollectCards",      "ClaimCards",    "CardsDone",     "TextMessageOk",
                                        "BoosterUnlockedOk", "UnlockedCarOk", "TapToContinue", "RevealCard",
                                        "ConfirmName"};
    constexpr float Look = 0.5f;
    // The home tab shows between notices too: it is home once it has stayed for a while.
    constexpr float Settled = 3;
    float home = 0;
    for (float waited = 0; waited < 180; waited += Look) {
        // A copy whose lessons cannot be read starts them again, and `play` takes the player through them.
        if (Scenes::ActiveName() == "Tutorial")
            return true;
        if (Scenes::ActiveName() != "MenuScene") {
            RunSeconds(Look);
            continue;
        }
        home = GameScreen::CanReach("PlayButton") ? home + Look : 0;
        if (home >= Settled)
            return true;
        if (home > 0) {
            RunSeconds(Look);
            continue;
        }
        // The first-car choice's DONE does nothing before a car is picked.
        if (GameScreen::CanReach("FirstCar1")) {
            GameScreen::Tap("FirstCar1");
            RunSeconds(Look);
            GameScreen::Tap("FirstCarDone");
        } else if (const auto answer = std::ranges::find_if(Answers, GameScreen::CanReach); answer != Answers.end())
            GameScreen::Tap(*answer);
        else if (waited > 1)
            GameScreen::PressIfItActs(Key::Escape);
        RunSeconds(Look);
    }
    std::fprintf(stderr, "the home tab did not come\n");
    return !game.Play("screen");
}

using DamagedCloudCopy = testing::TestWithParam<size_t>;

TEST_P(DamagedCloudCopy, ComesDownOntoANewDevicePlaysOnAndIsMendedInTheCloud)
{
    const Damage& damage = Damages[GetParam()];
    const fs::path profile = NewProfile();
    ASSERT_TRUE(PassesInAnotherProcess([&] { return ScriptedGame(profile, 1, FrontEnd::League).Play("play 6"); }));

    const fs::path whole = TestFolder() / "whole";
    const fs::path damaged = TestFolder() / "damaged";
    ASSERT_TRUE(ChangeCloud(profile, whole, [&](const DataRecords& records) -> std::optional<DataUpdate> {
        DataUpdate update;
        for (const auto& [key, text] : records)
            if (IsPackedRecord(key))
                update[key] = text;
        for (const auto& [key, text] : Owed())
            if (!records.contains(key) || records.at(key) == "[]")
                update[key] = text;
        for (auto& [key, text] : update)
            text = Spoil(key, *text, damage);
        DataRecords spoilt = records;
        for (const auto& [key, text] : update)
            spoilt[key] = *text;
        WriteRecords(damaged, spoilt);
        return update;
    }));
    Reinstall(profile);
    const DataRecords cloud = ReadRecords(damaged);
    ASSERT_GT(std::ranges::count_if(cloud, [](const auto& record) { return IsPackedRecord(record.first); }), 12);

    // The new device takes the damaged copy, keeps every plain value of it, and plays on through races, chests and
    // the shop.
    EXPECT_TRUE(PassesInAnotherProcess(
        [&] {
            ScriptedGame game(profile, 1, FrontEnd::League);
            Display::SetSize(LeagueWidth, LeagueHeight);
            if (!Download(game))
                return false;
            const auto lost = LostTyped(cloud);
            for (const std::string& key : lost)
                std::fprintf(stderr, "not kept from the cloud: %s\n", key.c_str());
            return lost.empty() && SettleAtHome(game) && game.Play("play 3\nuntil PlayButton 60");
        },
        MeantErrors))
        << "the first start on the new device";

    // The next start on that device mends the cloud's copy, and a reinstall after it brings that copy down and sends
    // it back up as it came.
    const fs::path mended = TestFolder() / "mended";
    const fs::path again = TestFolder() / "again";
    ASSERT_TRUE(NextStart(profile, mended)) << "the next start";
    Reinstall(profile);
    EXPECT_TRUE(PassesInAnotherProcess(
        [&] {
            ScriptedGame game(profile, 1, FrontEnd::League);
            Display::SetSize(LeagueWidth, LeagueHeight);
            return Download(game);
        },
        MeantErrors))
        << "the reinstall after it";
    ASSERT_TRUE(NextStart(profile, again)) << "the start after the reinstall";
    const DataRecords before = ReadRecords(mended);
    const DataRecords after = ReadRecords(again);
    std::vector<std::string> differing;
    for (const auto& [key, text] : before)
        if (!DrawnAfresh(key) && (!after.contains(key) || after.at(key) != text)) {
            std::fprintf(stderr, "%s was %s\nand came back as %s\n", key.c_str(), text.c_str(),
                         after.contains(key) ? after.at(key).c_str() : "nothing");
            differing.push_back(key);
        }
    for (const auto& [key, text] : after)
        if (!DrawnAfresh(key) && !before.contains(key))
            differing.push_back(key);
    EXPECT_THAT(differing, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, DamagedCloudCopy, testing::Range(size_t(0), Damages.size()),
                         [](const auto& info) { return Damages[info.param].name; });

} // namespace
