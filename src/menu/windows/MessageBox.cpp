/*
 * Creates a message box from a template, fills it in and runs the chosen answer's action after
 * removing the box.
 */
#include "menu/windows/MessageBox.h"

#include "data/B.h"
#include "data/settings/Settings.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REFLECT(MessageBox, FIELDS(MessageText, ApplyButton, CancelButton, ApplyButtonText, CancelButtonText),
        HANDLERS(OnPressedApply, OnPressedCancel))

Ref<MessageBox> MessageBox::Show(const std::string& message)
{
    // With no apply action that button is hidden, so only the cancel button, labelled OK, is
    // offered.
    return Show(message, nullptr, nullptr, "Apply", "OK");
}

Ref<MessageBox> MessageBox::Show(const std::string& message, Action applyAction, Action cancelAction,
                                 const std::string& applyButtonText, const std::string& cancelButtonText)
{
    // A prefab assigned in the settings wins; the default template is used when there is none.
    const Prefab<>& authored = B::ResourcesSettings().m_MessageBox;
    const Ref<Object> made = authored ? Instantiate(authored) : Instantiate(DefaultTemplate);
    made->SetActive(true);
    const Ref<MessageBox> box = made->GetComponentInChildren<MessageBox>();
    box->Init(message, std::move(applyAction), std::move(cancelAction), applyButtonText, cancelButtonText);
    return box;
}

void MessageBox::Init(const std::string& message, Action applyAction, Action cancelAction,
                      const std::string& applyButtonText, const std::string& cancelButtonText)
{
    MessageText->SetText(message);
    ApplyButtonText->SetText(applyButtonText);
    CancelButtonText->SetText(cancelButtonText);
    ApplyAction = std::move(applyAction);
    CancelAction = std::move(cancelAction);
    ApplyButton->SetActive(bool(ApplyAction));
}

void MessageBox::OnPressedApply()
{
    Answer(ApplyAction);
}

void MessageBox::OnPressedCancel()
{
    Answer(CancelAction);
}

void MessageBox::Answer(const Action& action)
{
    // The box goes first, so that an action that opens another finds this one gone.
    const Action keep = action;
    // The action passed in is a member of this box, hence the copy made before the box is
    // destroyed. The whole root goes, since the component may sit on a child of it.
    Destroy(GetObject()->Root());
    if (keep)
        keep();
}
