/*
 * On a click, looks up the button's text key and passes the translation to the tooltip controller,
 * with the button itself as the target.
 */
#include "menu/tooltips/ToolTipButton.h"

#include "core/localization/LocalizationController.h"
#include "menu/tooltips/ToolTipsController.h"

REFLECT(ToolTipButton, FIELDS(text, parent))

void ToolTipButton::OnWake()
{
    OnClick.Add(this, [this] { OnPressedToolTipButton(text); });
}

void ToolTipButton::OnPressedToolTipButton(const std::string& textKey)
{
    // The bubble is shown from the callback, once the text is there.
    LocalizationController::GetTranslateText("ToolTips", textKey, [this](const std::string& message) {
        ToolTipsController::Instance()->ShowElement(message, GetObject(), parent);
    });
}
