/*
 * Turns value types into tags and back, and splits a typed value at its first "_".
 * "System.Int32_3" gives the tag "System.Int32" and the value "3".
 */
#include "online/cloud/PersistentDataType.h"

std::string PersitentDataTypeName::GetPersistanDataTypeName(PersistentDataType type)
{
    switch (type) {
    case PersistentDataType::StringDataType: return stringName;
    case PersistentDataType::FloatDataType: return floatName;
    case PersistentDataType::IntegerDataType: return integerName;
    default: return {};
    }
}

PersistentDataType PersitentDataTypeName::GetEnumTypeOfPersistentData(std::string_view tag)
{
    if (tag == stringName)
        return PersistentDataType::StringDataType;
    if (tag == floatName)
        return PersistentDataType::FloatDataType;
    return tag == integerName ? PersistentDataType::IntegerDataType : PersistentDataType::None;
}

std::string PersitentDataTypeName::GetPersistenDataTypeOfStringValue(std::string_view text)
{
    // Without "_", find gives npos, and substr then returns the whole text.
    return std::string(text.substr(0, text.find('_')));
}

std::optional<std::string> PersitentDataTypeName::GetRealValue(std::string_view text)
{
    const std::size_t separator = text.find('_');
    if (separator == std::string_view::npos)
        return std::nullopt;
    // Later underscores belong to the value: "System.String_s_1" gives "s_1". A text that ends in
    // "_" gives an empty value, not nothing.
    return std::string(text.substr(separator + 1));
}
