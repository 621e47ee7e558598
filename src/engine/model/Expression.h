#pragma once

#include "engine/base/Random.h"

#include <functional>
#include <optional>
#include <string_view>

/// The arithmetic that a model file may write wherever it wants a number: "width/2+0.1", "rand(8,20)", "i%2==0".
namespace Expression {

using Lookup = std::function<std::optional<float>(std::string_view name)>;

/// Empty for bad syntax, an unknown name or a result that is not finite.
std::optional<float> Evaluate(std::string_view text, const Lookup& lookup, RandomStream& random);

} // namespace Expression
