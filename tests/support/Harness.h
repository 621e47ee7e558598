#pragma once

#include "engine/base/Log.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Each test runs as its own process (use ctest, or --gtest_filter for one test), and fails if anything logs an error.

inline constexpr float FrameSeconds = 1.0f / 60;

void RunFrames(int count);
void RunSeconds(float seconds);
/// Runs frames until the condition holds; false when `timeout` seconds pass first.
bool RunUntil(const std::function<bool()>& condition, float timeout = 30);

/// An empty folder of this test's own, removed when it ends.
const std::filesystem::path& TestFolder();
/// Adds a resource file, such as "Fixtures/Popup.xml", or shadows one of the game's.
void WriteResource(const std::string& file, std::string_view content);

/// While it lives, log lines are collected here and errors do not fail the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    bool Contains(std::string_view part) const;

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    Log::Listener previous;
};
