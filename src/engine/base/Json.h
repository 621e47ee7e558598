#pragma once

#include "engine/base/Reflect.h"

/// JSON for anything with a field table. Members are written in declared order and enumerations as numbers; on reading,
/// a missing member keeps its default and an enumeration may also be named.
namespace Json {

enum class Members {
    /// For stored and received text, which another version may have written.
    IgnoreUnknown,
    /// For authored files, where an unknown member is a slip.
    RefuseUnknown
};

/// Returns what went wrong, or nothing. A failure may leave `value` partly filled.
std::optional<std::string> Read(std::string_view text, const ValueType& type, void* value, Members members);
std::string Write(const ValueType& type, const void* value);

/// The members of an object in their order: a text as it stands, anything else as JSON. Nothing for other text.
std::optional<std::vector<std::pair<std::string, std::string>>> SplitObject(std::string_view text);

/// Nothing for text that is broken or of another shape.
template <class T>
std::optional<T> Parse(std::string_view text)
{
    T value{};
    if (Read(text, TypeOf<T>(), &value, Members::IgnoreUnknown))
        return std::nullopt;
    return value;
}

template <class T>
std::string Write(const T& value)
{
    return Write(TypeOf<T>(), &value);
}

template <class T>
struct ItemsWrapper {
    std::vector<T> Items;
    RECORD(ItemsWrapper, Items)
};

/// A list that travels as {"Items":[...]}.
template <class T>
std::optional<std::vector<T>> ParseItems(std::string_view text)
{
    auto wrapper = Parse<ItemsWrapper<T>>(text);
    return wrapper ? std::optional(std::move(wrapper->Items)) : std::nullopt;
}

template <class T>
std::string WriteItems(std::vector<T> items)
{
    return Write(ItemsWrapper<T>{std::move(items)});
}

} // namespace Json
