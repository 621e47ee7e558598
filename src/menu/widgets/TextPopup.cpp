/*
 * Opens a text field and passes what was typed to the asker's callback.
 */
#include "menu/widgets/TextPopup.h"

#include "engine/ui/InputField.h"

REFLECT(TextPopup, FIELDS(textInputField), HANDLERS(OnPressedSend))

void TextPopup::SetAndOpenTextPopup(const Trackable* owner, std::function<void(const std::string&)> send)
{
    SendText.Add(owner, std::move(send));
    SetActive(true);
}

void TextPopup::OnPressedSend()
{
    // Sending does not hide the popup, so the callback stays registered.
    SendText.SafeInvoke(textInputField->Text());
}
