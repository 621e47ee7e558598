#include "menu/settings/SettingsPopup.h"

#include "core/profile/ZorvathsProfile.h"
#include "core/settings/SettingsProfile.h"
#include "data/B.h"
#include "data/settings/Settings.h"
#include "engine/device/Device.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

REFLECT(SettingsPopup,
        FIELDS(musicOnButton, musicOffButton, sfxOnButton, sfxOffButton, shakeOnButton, shakeOffButton, touchOnButton,
               touchOffButton, buttonOnSprite, buttonOffSprite, privacyLink, termsLink),
        OPTIONAL(swipeLockedNote),
        HANDLERS(OnPressedMusicOnButton, OnPressedMusicOffButton, OnPressedSoundOnButton, OnPressedSoundOffButton,
                 ShakeSet, OnPressedTouchControlOnButton, OnPressedTouchControlOffButton, OnPressedPrivacyButton,
                 OnPressedPrivacyPolicy, OnPressedTermsOfUse, OnPressedResetButton, OnPressedClose))

void SettingsPopup::OnEnable()
{
    // The swipe pair keeps what it shows: every run of the game starts with the arrow buttons.
    SetMusicButton(SettingsProfile::IsGameMusicOpen());
    SetSoundButton(SettingsProfile::IsGameSoundOpen());
    SetShakeButton(SettingsProfile::IsShake());
    const bool swipesOpen = ZorvathsProfile::IsOnboardingCompleted();
    for (const Ref<Image>& face : {touchOnButton, touchOffButton})
        face->GetComponent<Button>()->SetInteractable(swipesOpen);
    if (swipeLockedNote)
        swipeLockedNote->SetActive(!swipesOpen);
    privacyLink->SetActive(!B::GameSettings().m_PrivacyPolicyLink.empty());
    termsLink->SetActive(!B::GameSettings().m_TermsOfUseLink.empty());
}

void SettingsPopup::ShowPair(Ref<Image> onButton, Ref<Image> offButton, bool state) const
{
    onButton->SetSprite(state ? buttonOnSprite : buttonOffSprite);
    offButton->SetSprite(state ? buttonOffSprite : buttonOnSprite);
}

void SettingsPopup::SetShakeButton(bool state)
{
    SettingsProfile::SetIsShake(state);
    ShowPair(shakeOnButton, shakeOffButton, state);
}

void SettingsPopup::SetControlButton(bool state)
{
    SettingsProfile::SetIsSwipeControl(state);
    ShowPair(touchOnButton, touchOffButton, state);
}

// The sound controller follows these two settings by itself.
void SettingsPopup::ChooseMusic(bool on)
{
    SettingsProfile::SetIsGameMusicOpen(on);
    SetMusicButton(on);
}

void SettingsPopup::ChooseSound(bool on)
{
    SettingsProfile::SetIsGameSoundOpen(on);
    SetSoundButton(on);
}

void SettingsPopup::ChooseSwipes(bool on)
{
    // The onboarding teaches the arrow buttons.
    if (ZorvathsProfile::IsOnboardingCompleted())
        SetControlButton(on);
}

void SettingsPopup::OnPressedPrivacyPolicy()
{
    Device::OpenUrl(B::GameSettings().m_PrivacyPolicyLink);
}

void SettingsPopup::OnPressedTermsOfUse()
{
    Device::OpenUrl(B::GameSettings().m_TermsOfUseLink);
}

void SettingsPopup::OnPressedResetButton()
{
    Preferences::DeleteAll();
}
