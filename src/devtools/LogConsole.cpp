/*
 * Stores log lines in a process-wide list that the consoles share, and shows them in a label while
 * the panel is open. The first console to wake installs the listener; each new line or clearing
 * raises a change count. OnFrame compares that count with the one last shown and rebuilds the text
 * only when they differ.
 */
#include "devtools/LogConsole.h"

#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

#include <fmt/format.h>

REFLECT(LogConsole, FIELDS(panel, linesText), OPTIONAL(scroll), HANDLERS(OnPressedToggle, OnPressedClear))

namespace {

std::deque<std::string> lines;
size_t changes = 0;
bool listening = false;

const char* Prefix(Log::Level level)
{
    switch (level) {
    case Log::Level::Debug: return "D";
    case Log::Level::Info: return "I";
    case Log::Level::Warning: return "W";
    case Log::Level::Error: return "E";
    }
    return "?";
}

/// Every line of the process goes into the console's store, and on to whoever heard the log before.
void Listen()
{
    // A second console must not install the listener again, or it would forward to itself and each
    // line would be stored twice.
    if (listening)
        return;
    listening = true;
    // SetListener returns the earlier listener only after the new one has been built, so the new
    // one holds a shared slot that is filled by the assignment.
    auto previous = std::make_shared<Log::Listener>();
    *previous = Log::SetListener([previous](Log::Level level, std::string_view line) {
        lines.push_back(fmt::format("{} {}", Prefix(level), line));
        while (lines.size() > LogConsole::KeptLines)
            lines.pop_front();
        ++changes;
        if (*previous)
            (*previous)(level, line);
    });
}

} // namespace

const std::deque<std::string>& LogConsole::Lines()
{
    return lines;
}

void LogConsole::OnWake()
{
    Listen();
    panel->SetActive(false);
}

void LogConsole::OnPressedToggle()
{
    panel->SetActive(!panel->IsActiveSelf());
    if (panel->IsActiveSelf())
        Refresh();
}

void LogConsole::OnPressedClear()
{
    lines.clear();
    ++changes;
    Refresh();
}

void LogConsole::OnFrame()
{
    if (!panel->IsActiveSelf())
        return;
    // The number of lines would not do for this test: at 100 kept lines a new one pushes out the
    // oldest and the size stays 100, while the count still moves.
    if (shownChange != changes)
        Refresh();
    // The newest line at the bottom in view, once the text has been laid out.
    if (scrollDown > 0 && --scrollDown == 0 && scroll)
        scroll->SetNormalizedPosition({0, 0});
}

void LogConsole::Refresh()
{
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    linesText->SetText(text);
    shownChange = changes;
    scrollDown = ScrollDelay;
}
