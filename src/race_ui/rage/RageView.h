#pragma once

#include "engine/scene/Component.h"

class AudioSource;
class Button;
class Image;
class Label;
class RageInstructionPanel;
class RageObserver;

/// The player's rage meter and the button that sets the rage off.
class RageView : public Component {
    COMPONENT(RageView, Component)

public:
    static constexpr float defaultScale = 2;

    /// Whether rage has ever been set off on this device.
    static bool IsRageUsed();
    static void SetIsRageUsed(bool used);
    static bool OnboardingShow();

    void Reset();
    void HandleRageValueChanged(const RageObserver& rageObserver);
    void PlayAddedAmountAnimation(int value);
    void HandleSliderFull();
    void HandleOnPressedRageActivateButton();
    void RageEffectFinished();
    void HandlRageCannotUse(const std::string& textWhy) { ShowRageMessage.SafeInvoke(textWhy); }
    void HandleFirstCoolDownStartedOfRage();
    void HandleFirstCoolDownValueChanged(float remaining);
    void HandleFirstCoolDownCompletedOfRage();
    void ResetFire() { inRage = false; }

    /// On every press, also when the meter is not full.
    Event<> OnPressedRageActivate;
    Event<std::string> ShowRageMessage;

    /// From the meter filling until the rage has run out.
    bool inRage = false;
    Ref<Image> rageIcon;
    Ref<Image> rageFire;
    Ref<Image> countDownFillImage;
    Ref<Button> rageActivate;

private:
    void OnStart() override { Reset(); }
    void OnEnable() override;
    void OnDisable() override;
    Routine Teach();
    void ShowIdle();
    void ShowFire(bool shown);

    Ref<Label> AddedRageText;
    Ref<AudioSource> rageLaunch;
    Ref<AudioSource> rageLoop;
    Ref<RageInstructionPanel> rageInstructionPanel;
    Ref<Label> floatingGain;
    /// The launch sounds are due at the next press.
    bool playSound = false;
};
