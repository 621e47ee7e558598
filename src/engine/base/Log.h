#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/format.h>

/// Lines go to standard error. An error means that something is wrong: it fails a test and a scripted run.
namespace Log {

enum class Level { Debug, Info, Warning, Error };
using Listener = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);
/// Lines below this level are not printed. It starts at Warning, or at Debug when FIVELANE_VERBOSE is set.
void SetThreshold(Level level);
/// Hears every line, printed or not. Returns the listener it replaces.
Listener SetListener(Listener listener);
int ErrorCount();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Caught(std::string_view where, const std::exception& error);

} // namespace Log

/// The boundary of a callback: an exception is logged and costs only that call.
template <class Function>
void Guarded(std::string_view where, Function&& function)
{
    try {
        function();
    } catch (const std::exception& error) {
        Log::Caught(where, error);
    }
}
