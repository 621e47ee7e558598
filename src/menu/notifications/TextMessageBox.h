#pragma once

#include "engine/scene/Component.h"

class Label;

/// A short notice with OK: a level gained or lost, or no ad to watch.
class TextMessageBox : public Component {
    COMPONENT(TextMessageBox, Component)

public:
    void SetTextMessageBox(const std::string& message, bool isLevelDown);
    void OnPressedOk();

    Ref<Label> messageText;
    /// Absent on a box that has only its message.
    Ref<Label> headerText;
    /// OK closes the notification popup rather than passing on.
    bool dontPassNextMessage = false;
    /// The box lives in a race, outside the notification popup.
    bool raceScene = false;

private:
    void OnEnable() override;
};
