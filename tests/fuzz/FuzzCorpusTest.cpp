#include "fuzz/FuzzTarget.h"
#include "support/Harness.h"

#include <fstream>
#include <sstream>

namespace {

/// The corpus lies beside the test program, as its resources do: one folder per target, of seeds and of the inputs
/// that once found a fault, which keep their fuzzer's names (crash-, leak-, timeout-).
std::filesystem::path CorpusOf(const FuzzTarget& target)
{
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "fuzz-corpus" / target.name;
}

std::string Contents(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

using FuzzCorpus = testing::TestWithParam<std::string>;

TEST_P(FuzzCorpus, EveryInputIsReadOrRefusedInPeace)
{
    const FuzzTarget* target = FindFuzzTarget(GetParam());
    ASSERT_TRUE(target);
    const std::filesystem::path folder = CorpusOf(*target);
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    // The readers log what they refuse, some of it as errors.
    const LogCapture refusals;
    target->prepare();
    int inputs = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(file.path().filename().string());
        target->run(Contents(file.path()));
        ++inputs;
    }
    EXPECT_GE(inputs, 3);
}

std::vector<std::string> Names()
{
    std::vector<std::string> names;
    for (const FuzzTarget& target : FuzzTargets())
        names.emplace_back(target.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(, FuzzCorpus, testing::ValuesIn(Names()), [](const auto& info) { return info.param; });

} // namespace
