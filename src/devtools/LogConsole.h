#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <string>

class Label;
class ScrollView;

/// The developers' log console: the last lines of the log over the game, behind a toggle in a corner. It hears the
/// log from the moment the first console wakes, whether it is shown or not.
class LogConsole : public Component {
    COMPONENT(LogConsole, Component)

public:
    static constexpr size_t KeptLines = 100;

    void OnPressedToggle();
    void OnPressedClear();

    /// Oldest first.
    static const std::deque<std::string>& Lines();

    Ref<Object> panel;
    Ref<Label> linesText;
    Ref<ScrollView> scroll;

private:
    void OnWake() override;
    void OnFrame() override;
    void Refresh();

    /// The lines' count of changes that the label shows.
    size_t shownChange = 0;
    /// Frames until the list is scrolled to its newest line.
    int scrollDown = 0;
    static constexpr int ScrollDelay = 2;
};
