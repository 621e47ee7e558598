/*
 * Lets the player choose a flag from buttons that are built once, on wake. Enabling marks the
 * button of the stored flag, and a press moves the mark, stores the name and informs the online
 * login.
 */
#include "menu/profile/ChangeFlagPopup.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "engine/render/Sprite.h"
#include "menu/profile/FlagButton.h"
#include "online/login/PlayFabLoginController.h"

REFLECT(ChangeFlagPopup, FIELDS(flagsParent, flagButtonPrefab), HANDLERS(OnPressedClose))

void ChangeFlagPopup::OnWake()
{
    for (const auto& sprite : GameData::GetAllFlagSprites()) {
        const Ref<FlagButton> button = Instantiate(flagButtonPrefab, flagsParent);
        button->SetFlagButton(sprite);
        button->OnPressedFlagButton.Add(this, &ChangeFlagPopup::HandleSelectedFlagButton);
        button->GetObject()->SetActive(true);
    }
}

void ChangeFlagPopup::OnEnable()
{
    // Relies on the buttons made in OnWake. A stored name that matches none of them marks nothing.
    const std::string flag = PlayerProfile::FlagName();
    for (int i = 0; i < flagsParent->ChildCount(); ++i)
        if (const auto button = flagsParent->Child(i)->GetComponent<FlagButton>();
            button && button->FlagName() == flag) {
            currentSelectedFlagButton = button;
            button->SetAsSelected();
            return;
        }
}

void ChangeFlagPopup::OnDisable()
{
    if (currentSelectedFlagButton)
        currentSelectedFlagButton->SetAsDeseleted();
}

void ChangeFlagPopup::HandleSelectedFlagButton(Ref<FlagButton> flagButton)
{
    // The old mark goes before the new one is set, so pressing the flag already chosen leaves it
    // marked.
    if (currentSelectedFlagButton)
        currentSelectedFlagButton->SetAsDeseleted();
    currentSelectedFlagButton = flagButton;
    // The name is in the profile before the online call, which is given no flag.
    PlayerProfile::SetFlagName(flagButton->FlagName());
    PlayFabLoginController::Instance()->ChangeFlagOfPlayer();
    flagButton->SetAsSelected();
}

void ChangeFlagPopup::OnPressedClose()
{
    GetObject()->SetActive(false);
}
