/*
 * Compares the field's focus with that of the frame before, copies the text when focus arrives and
 * on later change events, and writes the copy back when focus leaves.
 */
#include "core/components/MobileNativeTextbox.h"

#include "engine/device/Device.h"
#include "engine/ui/InputField.h"

REFLECT(MobileNativeTextbox, FIELDS(inputField), HANDLERS(OnInputValueChanged))

void MobileNativeTextbox::OnInputValueChanged()
{
    if (keyboardOpen && inputField->AcceptsInput())
        m_text = inputField->Text();
}

void MobileNativeTextbox::OnFrame()
{
    // The old state is kept beside the new one, as only the two together tell gaining focus from
    // losing it.
    const bool wasOpen = std::exchange(keyboardOpen, InputField::Focused() == inputField);
    if (keyboardOpen && !wasOpen)
        m_text = inputField->Text();
    else if (wasOpen && (!keyboardOpen || (Device::IsMobile() && Input::Pressed(Key::Escape))))
        inputField->SetText(m_text);
}
