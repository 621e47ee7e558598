#pragma once

#include "engine/base/Json.h"
#include "engine/base/JsonIndent.h"

// A list travels as {"Items":[...]}.
namespace JsonHelper {

/// Nothing for text that is broken or of another shape.
template <class T>
std::optional<std::vector<T>> FromJson(std::string_view text)
{
    return Json::ParseItems<T>(text);
}

template <class T>
std::string ToJson(std::vector<T> items, bool prettyPrint = false)
{
    const std::string text = Json::WriteItems(std::move(items));
    return prettyPrint ? Json::Indent(text) : text;
}

} // namespace JsonHelper
