#pragma once

#include <string_view>
#include <vector>

/// A reader under the fuzzer. `run` takes any bytes: the reader may refuse them, but must not crash, hang, leak or
/// throw, and what it accepts must be usable by the game that reads it next.
struct FuzzTarget {
    const char* name;
    /// Once per process, before the first input.
    void (*prepare)();
    void (*run)(std::string_view input);
};

/// For a static initialiser: `const bool added = AddFuzzTarget({...});`.
bool AddFuzzTarget(const FuzzTarget& target);
const std::vector<FuzzTarget>& FuzzTargets();
const FuzzTarget* FindFuzzTarget(std::string_view name);

/// Most inputs are a key on the first line and the value that the backend holds under it after.
struct KeyedInput {
    std::string_view key;
    std::string_view value;
};
KeyedInput SplitKey(std::string_view input);

/// Stops the process where the fuzzer can see it, with the reason on the error stream.
[[noreturn]] void FuzzFault(std::string_view what);
