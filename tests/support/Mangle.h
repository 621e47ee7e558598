#pragma once

#include "engine/base/Random.h"

#include <string>

/// A few random edits, for fuzzing a reader: parts are cut out or overwritten with other parts of the text, with stray
/// bytes, and with numbers that are too much for their types.
std::string Mangle(std::string text, RandomStream& random);
