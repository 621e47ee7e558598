#include "menu/settings/SettingsPopup.h"

#include "core/profile/PlayerProfile.h"
#include "core/profile/ZorvathsProfile.h"
#include "core/settings/SettingsProfile.h"
#include "data/B.h"
#include "data/settings/Settings.h"
#include "engine/device/Device.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/frame/MenuController.h"

REFLECT(SettingsPopup,
        FIELDS(musicOnButton, musicOffButton, sfxOnButton, sfxOffButton, shakeOnButton, shakeOffButton, touchOnButton,
               touchOffButton, buttonOnSprite, buttonOffSprite, privacyLink, termsLink, leagueMenu),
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
    const bool swipesOpen = SwipesOffered();
    for (const Ref<Image>& face : {touchOnButton, touchOffButton})
        face->GetComponent<Button>()->SetInteractable(swipesOpen);
    if (swipeLockedNote)
        swipeLockedNote->SetActive(!swipesOpen);
    // A league popup is made anew at each opening, so it shows the stored choice.
    if (leagueMenu)
        ShowPair(touchOnButton, touchOffButton, Preferences::GetInt("is_Swipe") == 1);
    privacyLink->SetActive(!B::GameSettings().m_PrivacyPolicyLink.empty());
    termsLink->SetActive(!B::GameSettings().m_TermsOfUseLink.empty());
}

void SettingsPopup::OnDisable()
{
    if (!leagueMenu)
        return;
    GetObject()->SetActive(false);
    if (const auto menu = MenuController::Existing(); menu && menu->settingsButton)
        menu->settingsButton->GetObject()->SetActive(true);
}

bool SettingsPopup::SwipesOffered() const
{
    // The onboarding teaches the arrow buttons; the league's first opening sets the player up first.
    return leagueMenu ? !PlayerProfile::IsFirstOpenGame() : ZorvathsProfile::IsOnboardingCompleted();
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
    if (!SwipesOffered())
        return;
    if (!leagueMenu) {
        SetControlButton(on);
        return;
    }
    // The stage game starts every run with the arrows, but the league keeps the player's choice: show what is stored.
    SettingsProfile::SetIsSwipeControl(on);
    SetControlButton(Preferences::GetInt("is_Swipe") == 1);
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
