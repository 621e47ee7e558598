/*
 * Joins names, type tags and values into one line of text, and takes such a line apart again into
 * typed store entries. Reading cuts the text at its marks from left to right with TakeUntil,
 * strips the brackets and splits the rest, so the marks have to come in the order in which the
 * writers put them. Values from the text go in through Add, which casts them by their tag and
 * refuses a key that is already there. Nothing here writes to the store: the readers hand back
 * entries, and the caller decides whether to keep them.
 */
#include "online/cloud/CloudZip.h"

#include "core/save/C.h"
#include "engine/base/Text.h"

namespace {

using Entries = CloudZip::Entries;
using Texts = std::vector<std::string>;

// These are the flags that ZippedTutorialData packs. Reading does not consult the list: it takes
// whatever keys the record names.
constexpr const char* TutorialFlags[] = {C::IsFirstOpenGame,
                                         C::IsNameChanged,
                                         C::IsMakeRaceTutorialCompleted,
                                         C::IsGameTutorialCompleted,
                                         C::IsGarageTutorialCompleted,
                                         C::CollectTutorailCompleted,
                                         C::IsForthBooosterTutorialCompleted,
                                         C::ShowChangeName,
                                         C::IsLootSlotTutorialCompleted,
                                         C::IsMissionCompletedTutorial};

/// The columns from `firstList` to `lastList` hold lists; the rest of the first `columns` are plain.
struct LootLayout {
    // Columns count from 0: with {9, 4, 7}, columns 4 to 7 hold lists, 0 to 3 and 8 are plain, and
    // a value past the first 9 is not read.
    std::size_t columns;
    std::size_t firstList;
    std::size_t lastList;
};
// GetLootZippedData tries them in this order, so the second counts only for a record that the
// first cannot read.
constexpr LootLayout LootLayouts[] = {{9, 4, 7}, {7, 2, 5}};

std::string Group(const Texts& parts, std::string_view separator = "+")
{
    return "(" + Text::Join(parts, separator) + ")";
}

// None gives an empty tag. The column still keeps its place between the separators, and ReadTable
// skips it.
std::string TagGroup(const std::vector<PersistentDataType>& types)
{
    Texts tags;
    for (const PersistentDataType type : types)
        tags.push_back(PersitentDataTypeName::GetPersistanDataTypeName(type));
    return Group(tags);
}

std::string RowGroups(const CloudZip::Rows& rows, std::string_view separator)
{
    Texts groups;
    for (const Texts& row : rows)
        groups.push_back(Group(row, separator));
    return Text::Join(groups, ",");
}

/// Takes from `text` what stands before the first `mark`, and the mark. Without one it takes everything.
std::string_view TakeUntil(std::string_view& text, char mark)
{
    // Without the mark, find gives npos and substr takes the whole text. The minimum then keeps
    // remove_prefix in range: for "ab" the size plus 1 would be 3.
    const std::string_view taken = text.substr(0, text.find(mark));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::string Without(std::string_view text, std::string_view characters)
{
    std::string kept(text);
    std::erase_if(kept, [&](char character) { return characters.find(character) != std::string_view::npos; });
    return kept;
}

// Brackets are dropped wherever they stand in the group, not just at its ends.
Texts Ungroup(std::string_view group, char separator = '+')
{
    return Text::Split(Without(group, "()"), separator);
}

PersistentDataType TypeOfTag(std::string_view tag)
{
    return PersitentDataTypeName::GetEnumTypeOfPersistentData(tag);
}

/// False when the number does not parse or the key is taken.
bool Add(Entries& entries, std::string key, std::string_view text, std::string_view tag)
{
    auto value = CloudZip::CastType(text, tag);
    // emplace does not overwrite, so a repeated key leaves the first value in place and reports
    // false.
    return value && entries.emplace(std::move(key), std::move(*value)).second;
}

struct Table {
    Texts names;
    Texts tags;
    CloudZip::Rows rows;

    // A row may be shorter than the header but not longer, so that each of its values has both a
    // name and a tag.
    bool Fits(const Texts& row) const { return row.size() <= std::min(names.size(), tags.size()); }
};

Table SplitTable(std::string_view text)
{
    Table table;
    table.names = Ungroup(TakeUntil(text, '&'));
    table.tags = Ungroup(TakeUntil(text, '#'));
    // An empty rest means no rows at all, and is not passed on to be split.
    if (!text.empty())
        for (const std::string& row : Text::Split(text, ','))
            table.rows.push_back(Ungroup(row));
    return table;
}

enum class RowKey { FirstValue, Number };

// With FirstValue, the row (s_1+3) under the names carId and Level gives "s_1carId" = "s_1" and
// "s_1Level" = 3. With Number, the first row would give "0carId" and "0Level". One bad row gives
// up the whole table.
std::optional<Entries> ReadTable(const Table& table, RowKey rowKey)
{
    Entries entries;
    for (std::size_t number = 0; number < table.rows.size(); ++number) {
        const Texts& row = table.rows[number];
        if (!table.Fits(row))
            return std::nullopt;
        const std::string prefix = rowKey == RowKey::FirstValue ? row[0] : std::to_string(number);
        for (std::size_t column = 0; column < row.size(); ++column) {
            const PersistentDataType type = TypeOfTag(table.tags[column]);
            if (type == PersistentDataType::None)
                continue;
            // A repeated first value makes the same keys again. For a text column the first value
            // stays and reading goes on, while a repeated number column refuses the record.
            const bool mayRepeat = rowKey == RowKey::FirstValue && type == PersistentDataType::StringDataType;
            if (!Add(entries, prefix + table.names[column], row[column], table.tags[column]) && !mayRepeat)
                return std::nullopt;
        }
    }
    return entries;
}

// Plain columns are keyed by the row's number, list elements by the row's first value and their
// own index. If row 0 starts with "a" and its column 4, named "cards", holds "[2+4]", the first
// layout gives "a0cards" = 2 and "a1cards" = 4.
bool ReadLootRow(const Table& table, std::size_t number, const LootLayout& layout, Entries& entries)
{
    const Texts& row = table.rows[number];
    for (std::size_t column = 0; column < std::min(row.size(), layout.columns); ++column) {
        if (column >= table.names.size() || column >= table.tags.size())
            return false;
        const std::string& name = table.names[column];
        const std::string& tag = table.tags[column];
        if (column < layout.firstList || column > layout.lastList) {
            if (!Add(entries, std::to_string(number) + name, row[column], tag))
                return false;
        } else if (const std::string list = Without(row[column], "[]"); !list.empty()) {
            // An empty list adds no entry, and does not count as a failure.
            int index = 0;
            for (const std::string& element : Text::Split(list, '+'))
                if (!Add(entries, row[0] + std::to_string(index++) + name, element, tag))
                    return false;
        }
    }
    return true;
}

// The count goes in under the name that the record itself carries. Values in a row are split at
// "/", which leaves "+" free to separate the elements of a list inside one value.
bool ReadLoot(std::string_view text, const LootLayout& layout, Entries& entries)
{
    const std::string countKey = Without(TakeUntil(text, '%'), "()");
    if (!Add(entries, countKey, Without(TakeUntil(text, '!'), "()"), PersitentDataTypeName::integerName))
        return false;

    Table table;
    table.names = Ungroup(TakeUntil(text, '#'));
    table.tags = Ungroup(TakeUntil(text, '?'));
    if (!text.empty())
        for (const std::string& row : Text::Split(text, ','))
            table.rows.push_back(Ungroup(row, '/'));
    for (std::size_t number = 0; number < table.rows.size(); ++number)
        if (!ReadLootRow(table, number, layout, entries))
            return false;
    return true;
}

} // namespace

std::string CloudZip::MergeZipped(const Texts& names, const std::vector<PersistentDataType>& types, const Rows& rows)
{
    return Group(names) + "&" + TagGroup(types) + "#" + RowGroups(rows, "+");
}

std::string CloudZip::MergeZippedLootDatas(const std::string& countKey, const Texts& names,
                                           const std::vector<PersistentDataType>& types, const Rows& rows)
{
    return fmt::format("({})%({})!{}#{}?{}", countKey, rows.size(), Group(names), TagGroup(types),
                       RowGroups(rows, "/"));
}

std::string CloudZip::ZippedTutorialData()
{
    // A flag with no text is left out of all three groups, so they stay equally long. With none
    // set, the result is "()#()?()".
    Texts keys, values;
    for (const char* key : TutorialFlags) {
        if (std::string value = Preferences::GetString(key); !value.empty()) {
            keys.emplace_back(key);
            values.push_back(std::move(value));
        }
    }
    return Group(keys) + "#" + Group(Texts(keys.size(), PersitentDataTypeName::stringName)) + "?" + Group(values);
}

std::optional<Entries> CloudZip::GetZippedBoostersOrCarsCard(std::string_view text)
{
    return ReadTable(SplitTable(text), RowKey::FirstValue);
}

std::optional<Entries> CloudZip::GetZippedMissionDatas(std::string_view text)
{
    const Table table = SplitTable(text);
    // The keys of the table start with a digit, so the count added below cannot meet one of them.
    auto entries = ReadTable(table, RowKey::Number);
    if (entries)
        entries->emplace("current_mission_count", int(table.rows.size()));
    return entries;
}

std::optional<Entries> CloudZip::GetZippedTutorialDatas(std::string_view text)
{
    const Texts keys = Ungroup(TakeUntil(text, '#'));
    const Texts tags = Ungroup(TakeUntil(text, '?'));
    const Texts values = Ungroup(text);
    // A group that comes out as one empty text is an empty group. Such a record is valid and gives
    // no entries, unlike one whose groups are too short for its keys.
    const Texts nothing{""};
    if (keys == nothing || tags == nothing || values == nothing)
        return Entries{};
    if (tags.size() < keys.size() || values.size() < keys.size())
        return std::nullopt;

    Entries entries;
    // Tags and values beyond the last key are ignored. An empty value standing among others is
    // read as "Yes".
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (!Add(entries, keys[i], values[i].empty() ? "Yes" : values[i], tags[i]))
            return std::nullopt;
    return entries;
}

std::optional<Entries> CloudZip::GetZippedStarLoots(std::string_view text)
{
    Entries entries;
    // "EndTime+System.String_-?0Given+System.Int32_1" gives "EndTime" = "-" and "0Given" = 1. An
    // entry without exactly one "+", without "_" or with an unknown tag is passed over; a bad
    // number or a repeated key refuses the record.
    for (const std::string& entry : Text::Split(text, '?')) {
        const Texts parts = Text::Split(entry, '+');
        if (parts.size() != 2)
            continue;
        const std::string tag = PersitentDataTypeName::GetPersistenDataTypeOfStringValue(parts[1]);
        const auto value = PersitentDataTypeName::GetRealValue(parts[1]);
        if (value && TypeOfTag(tag) != PersistentDataType::None && !Add(entries, parts[0], *value, tag))
            return std::nullopt;
    }
    return entries;
}

Entries CloudZip::GetLootZippedData(std::string_view text, const Action& failed)
{
    Entries entries;
    for (const LootLayout& layout : LootLayouts) {
        // Entries that the previous layout read before it failed must not mix with those of this
        // one.
        entries.clear();
        if (ReadLoot(text, layout, entries))
            return entries;
    }
    if (failed)
        failed();
    return entries;
}

std::optional<Preferences::Value> CloudZip::CastType(std::string_view text, std::string_view tag)
{
    switch (TypeOfTag(tag)) {
    case PersistentDataType::IntegerDataType: return Text::ParseInt(text);
    case PersistentDataType::FloatDataType: return Text::ParseFloat(text);
    // Text and unknown tags end here alike; a caller that wants unknown tags left out has to test
    // for None first.
    default: return std::string(text);
    }
}
