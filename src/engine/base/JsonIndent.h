#pragma once

#include <string>
#include <string_view>

namespace Json {

/// The same JSON with a line to each member. Broken text comes back as it is.
std::string Indent(std::string_view text);

} // namespace Json
