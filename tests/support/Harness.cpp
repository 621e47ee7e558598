/*
 * Gives tests their clock, files and log capture. Time passes only as whole frames of a sixtieth
 * of a second.
 */
#include "support/Harness.h"

#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/scene/FrameLoop.h"
#include "playtest/TemporaryFolder.h"

#include <algorithm>
#include <cmath>
#include <fstream>

void RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        FrameLoop::RunFrame(FrameSeconds);
}

void RunSeconds(float seconds)
{
    // Rounds to the nearest frame: 0.3 s is 18 frames.
    RunFrames(int(std::lround(seconds / FrameSeconds)));
}

bool RunUntil(const std::function<bool()>& condition, float timeout)
{
    // The condition is checked before the first frame and again after the last, so a timeout of 2
    // s runs at most 120 frames, and one of 0 still succeeds if the condition already holds.
    for (long frames = std::lround(timeout / FrameSeconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        RunFrames(1);
    }
    return true;
}

const std::filesystem::path& TestFolder()
{
    static const TemporaryFolder folder;
    return folder.Path();
}

void WriteResource(const std::string& file, std::string_view content)
{
    const auto root = TestFolder() / "resources";
    // Creating the folder succeeds only the first time, so the root is added once however many
    // files are written.
    if (std::filesystem::create_directory(root))
        Resources::AddRoot(root);
    std::filesystem::create_directories((root / file).parent_path());
    std::ofstream(root / file) << content;
}

LogCapture::LogCapture()
    : previous(Log::SetListener([this](Log::Level level, std::string_view line) {
          lines.emplace_back(line);
          if (level == Log::Level::Error)
              errors.emplace_back(line);
      }))
{}

LogCapture::~LogCapture()
{
    // Captures that overlap must end in reverse order, or an ended one's listener comes back.
    Log::SetListener(previous);
}

bool LogCapture::Contains(std::string_view part) const
{
    return std::ranges::any_of(lines, [&](const std::string& line) { return Text::Contains(line, part); });
}
