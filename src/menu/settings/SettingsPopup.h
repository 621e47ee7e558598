#pragma once

#include "menu/frame/BaseScreen.h"

class Image;
class Sprite;

/// The player's settings, each a pair of an On and an Off button.
class SettingsPopup : public BaseScreen {
    COMPONENT(SettingsPopup, BaseScreen)

public:
    void OpenScreen() override {}
    void CloseScreen() override {}

    void SetMusicButton(bool state) { ShowPair(musicOnButton, musicOffButton, state); }
    void SetSoundButton(bool state) { ShowPair(sfxOnButton, sfxOffButton, state); }
    // These two store the setting as well.
    void SetShakeButton(bool state);
    void SetControlButton(bool state);

    void OnPressedMusicOnButton() { ChooseMusic(true); }
    void OnPressedMusicOffButton() { ChooseMusic(false); }
    void OnPressedSoundOnButton() { ChooseSound(true); }
    void OnPressedSoundOffButton() { ChooseSound(false); }
    void ShakeSet(bool state) { SetShakeButton(state); }
    void OnPressedTouchControlOnButton() { ChooseSwipes(true); }
    void OnPressedTouchControlOffButton() { ChooseSwipes(false); }
    void OnPressedPrivacyButton() { OnPressedPrivacyPolicy(); }
    void OnPressedPrivacyPolicy();
    void OnPressedTermsOfUse();
    /// Wipes the whole save, without asking.
    void OnPressedResetButton();
    void OnPressedClose() { Destroy(GetObject()); }

    /// The league's popup: swipes are offered once the first opening is over, and the menu's settings button comes
    /// back when the popup goes.
    bool leagueMenu = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool SwipesOffered() const;
    void ShowPair(Ref<Image> onButton, Ref<Image> offButton, bool state) const;
    void ChooseMusic(bool on);
    void ChooseSound(bool on);
    void ChooseSwipes(bool on);

    Ref<Image> musicOnButton;
    Ref<Image> musicOffButton;
    Ref<Image> sfxOnButton;
    Ref<Image> sfxOffButton;
    Ref<Image> shakeOnButton;
    Ref<Image> shakeOffButton;
    Ref<Image> touchOnButton;
    Ref<Image> touchOffButton;
    /// The faces of a pair's chosen button and of the other.
    std::shared_ptr<Sprite> buttonOnSprite;
    std::shared_ptr<Sprite> buttonOffSprite;
    /// A link without an address in the settings is hidden.
    Ref<Object> privacyLink;
    Ref<Object> termsLink;
    /// Says why the swipe pair is greyed out.
    Ref<Object> swipeLockedNote;
};
