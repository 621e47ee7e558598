#pragma once

#include "engine/scene/Component.h"

class InputField;

/// Lets the player write to the game team. The message goes to the backend with the player's id and a block about the
/// device, the version and the flag; its answer is not awaited.
class SendFeedBackPopup : public Component {
    COMPONENT(SendFeedBackPopup, Component)

public:
    static constexpr float WarningSeconds = 2;

    /// Nothing without a login. A blank message shows the warning, and the popup closes when it goes.
    void OnPressedSend();
    void OnPressedClose();
    Routine CloseWarningText();

    /// What is sent for a message, trimmed.
    static std::string FeedbackText(std::string_view message);

private:
    void OnEnable() override;

    Ref<InputField> feedBackField;
    Ref<Object> warningText;
};
