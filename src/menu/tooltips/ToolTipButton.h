#pragma once

#include "engine/ui/Button.h"

/// A button that explains itself with a text of the table "ToolTips".
class ToolTipButton : public Button {
    COMPONENT(ToolTipButton, Button)

public:
    void OnPressedToolTipButton(const std::string& textKey);

private:
    void OnWake() override;

    /// The text's key.
    std::string text;
    /// Where the bubble goes.
    Ref<Object> parent;
};
