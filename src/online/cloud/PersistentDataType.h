#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class PersistentDataType { None, StringDataType, FloatDataType, IntegerDataType };

/// A typed value travels as its type's tag, "_" and the value's text. Only the first "_" separates them.
class PersitentDataTypeName {
public:
    static constexpr char stringName[] = "System.String";
    static constexpr char floatName[] = "System.Single";
    static constexpr char integerName[] = "System.Int32";

    /// Empty for None.
    static std::string GetPersistanDataTypeName(PersistentDataType type);
    static PersistentDataType GetEnumTypeOfPersistentData(std::string_view tag);

    /// The tag of a typed value; the whole text when it has no "_".
    static std::string GetPersistenDataTypeOfStringValue(std::string_view text);
    /// The value of a typed value; nothing when it has no "_".
    static std::optional<std::string> GetRealValue(std::string_view text);
};
