#include "engine/base/Log.h"
#include "fuzz/FuzzTarget.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The entry points of one libFuzzer program; FIVELANE_FUZZ_TARGET names its target.

namespace {

const FuzzTarget* target = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    target = FindFuzzTarget(FIVELANE_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "no fuzzing target %s\n", FIVELANE_FUZZ_TARGET);
        std::exit(2);
    }
    // Refusals are logged, even as errors, and the log would be most of the run's time: nothing is written.
    Log::SetThreshold(Log::Level(int(Log::Level::Error) + 1));
    target->prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    target->run({reinterpret_cast<const char*>(data), size});
    return 0;
}
