/*
 * Keeps the list of fuzzing targets, which register themselves during static initialisation, and
 * gives the targets their shared helpers.
 */
#include "fuzz/FuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

std::vector<FuzzTarget>& Registry()
{
    // Built at the first call, so registration works in whatever order the files' static
    // initialisers run.
    static std::vector<FuzzTarget> targets;
    return targets;
}

} // namespace

bool AddFuzzTarget(const FuzzTarget& target)
{
    Registry().push_back(target);
    return true;
}

const std::vector<FuzzTarget>& FuzzTargets()
{
    return Registry();
}

const FuzzTarget* FindFuzzTarget(std::string_view name)
{
    const auto found = std::ranges::find(Registry(), name, &FuzzTarget::name);
    return found == Registry().end() ? nullptr : &*found;
}

KeyedInput SplitKey(std::string_view input)
{
    const std::size_t end = input.find('\n');
    // Without a line break the whole input is the key, with no value.
    if (end == std::string_view::npos)
        return {input, {}};
    return {input.substr(0, end), input.substr(end + 1)};
}

void FuzzFault(std::string_view what)
{
    std::fprintf(stderr, "fuzzing fault: %.*s\n", int(what.size()), what.data());
    std::abort();
}
