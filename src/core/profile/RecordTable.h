#pragma once

#include "core/save/SaveSystem.h"
#include "core/save/StoredValue.h"
#include "engine/base/Text.h"
#include "engine/storage/Preferences.h"
#include "online/cloud/CloudZip.h"

#include <algorithm>
#include <set>

/// The stored fields of a kind of record, the id first. One list gives both forms, so that they cannot drift apart:
/// a local key for each field, named by the id and the column, and the packed table that the backend keeps.
template <class Record>
struct RecordTable {
    struct Column {
        const char* name;
        Preferences::Value (*value)(const Record& record);
    };

    const char* packedKey;
    std::vector<Column> columns;

    void SaveLocally(const Record& record) const
    {
        for (const Column& column : columns)
            Preferences::Set(IdOf(record) + column.name, column.value(record));
    }

    std::string Pack(const std::vector<Record>& records) const
    {
        std::vector<std::string> names;
        std::vector<PersistentDataType> types;
        std::vector<std::vector<std::string>> rows(records.size());
        for (const Column& column : columns) {
            names.push_back(column.name);
            types.push_back(TypeOfCell(column.value(Record{})));
            for (size_t row = 0; row < records.size(); ++row)
                rows[row].push_back(TextOfCell(column.value(records[row])));
        }
        return CloudZip::MergeZipped(names, types, rows);
    }

    /// Stores the packed table, with the first record of each id, locally and on the backend.
    void SavePacked(const std::vector<Record>& records) const
    {
        std::set<std::string> seen;
        std::vector<Record> distinct;
        for (const Record& record : records)
            if (seen.insert(IdOf(record)).second)
                distinct.push_back(record);
        SaveSystem::SetString(packedKey, Pack(distinct), true, false);
    }

    /// A damaged id cell still marks the record: made afresh, it would lose every other field.
    bool Has(const std::string& id) const
    {
        const std::string key = id + columns.front().name;
        return Preferences::HasKey(key) && Preferences::GetString(key, id) != "Null";
    }

private:
    std::string IdOf(const Record& record) const { return TextOfCell(columns.front().value(record)); }

    static PersistentDataType TypeOfCell(const Preferences::Value& cell)
    {
        return std::holds_alternative<int>(cell)     ? PersistentDataType::IntegerDataType
               : std::holds_alternative<float>(cell) ? PersistentDataType::FloatDataType
                                                     : PersistentDataType::StringDataType;
    }

    static std::string TextOfCell(const Preferences::Value& cell)
    {
        if (const int* number = std::get_if<int>(&cell))
            return std::to_string(*number);
        // A large number's exponent keeps no "+", which would split the packed row: "3e38" reads back the same.
        if (const float* number = std::get_if<float>(&cell)) {
            std::string text = Text::FromFloat(*number);
            std::erase(text, '+');
            return text;
        }
        return std::get<std::string>(cell);
    }
};

/// A count from the store. A negative one can only be damage, and reads as if it were absent.
inline int StoredCount(const std::string& key, int whenAbsent = 0)
{
    return AsCount(Preferences::GetInt(key, whenAbsent), whenAbsent);
}
