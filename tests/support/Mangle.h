#pragma once

#include "engine/base/Random.h"

#include <string>

/// A few random edits, for fuzzing a reader: parts are cut out or overwritten with other parts of the text, with stray
/// bytes, and with numbers that are too much for their types.
std::string Mangle(std::string text, RandomStream& random);

/// The stream of a fuzzing test. --gtest_random_seed=N moves it on, so that a long run can try other cases:
/// `for n in $(seq 1 500); do fivelane_tests --gtest_filter=TEST --gtest_random_seed=$n || break; done`.
RandomStream FuzzStream(std::uint64_t seed);
