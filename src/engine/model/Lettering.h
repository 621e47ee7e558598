#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>
#include <vector>

/// Block capitals for signs and number plates.
namespace Lettering {

/// The pen's lines for a text one unit high and centred on the origin. Each character advances 0.92. Empty when the
/// text has anything but letters, digits, spaces and "-+.!/'>".
std::optional<std::vector<std::vector<Vec2>>> Lines(std::string_view text);

} // namespace Lettering
