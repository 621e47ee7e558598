/*
 * Holds small components for menu and race screens: a nickname prompt, a press-anything screen,
 * on-screen control panels and hooks for animations. They do not call one another; sounds go
 * through SoundControllerInUI and scene changes through LoadingScreenUI. ControlUI follows a
 * GameOptions event, while AttentionUI polls the input every frame.
 */
#include "menu/windows/KitPieces.h"

#include "core/profile/PlayerProfile.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "menu/loading/LoadingScreenUI.h"
#include "menu/windows/SoundControllerInUI.h"
#include "race/flow/GameOptions.h"

REFLECT(ChangeNickName, FIELDS(Holder, ApplyButton, CancelButton, InputField),
        HANDLERS(OnPressedApply, OnPressedCancel))
REFLECT(AttentionUI, OPTIONAL(ClickClip, NextSceneName, PCTextObject, MobileTextObject))
REFLECT(ControlUI, OPTIONAL(ShowControlType, ShowOnlyOnMobile))
REFLECT(PlayUISoundFromAnimator)
REFLECT(TrackPresetUI)
REFLECT(ResetTriggerState, FIELDS(TriggerName), OPTIONAL(ResetOnStateEnter, ResetOnStateExit),
        HANDLERS(OnStateEnter, OnStateExit))
REFLECT(SwitchBoolState, FIELDS(BoolStateName), OPTIONAL(SwitchOnStateEnter, SwitchOnStateExit, NewValue),
        HANDLERS(OnStateEnter, OnStateExit))

void ChangeNickName::AwakeSingleton()
{
    // Only the key's presence counts; its value is not read here.
    if (Preferences::HasKey(KeptNameKey)) {
        Holder->SetActive(false);
        return;
    }
    Holder->SetActive(true);
    InputField->SetText(PlayerProfile::CencoredRealName());
}

void ChangeNickName::OnPressedApply()
{
    Holder->SetActive(false);
}

void ChangeNickName::OnPressedCancel()
{
    Holder->SetActive(false);
}

void AttentionUI::OnStart()
{
    const bool mobile = Device::IsMobile();
    if (PCTextObject)
        PCTextObject->SetActive(!mobile);
    if (MobileTextObject)
        MobileTextObject->SetActive(mobile);
}

void AttentionUI::OnFrame()
{
    // The three keys are asked for by name, so they count even when they yield no typed text.
    if (!Input::PointerPressed() && Input::TypedText().empty() && !Input::Pressed(Key::Return) &&
        !Input::Pressed(Key::Space) && !Input::Pressed(Key::Escape))
        return;
    SoundControllerInUI::PlayAudioClip(ClickClip);
    LoadingScreenUI::LoadScene(NextSceneName, LoadMode::Single);
    // Removing the object ends the polling, so a later press cannot request the scene again.
    Destroy(GetObject());
}

void ControlUI::OnCreated()
{
    // The event serves later changes, so the scheme already in use is applied by hand on the next
    // line.
    GameOptions::OnControlChanged.Add(this, &ControlUI::Apply);
    Apply(GameOptions::CurrentControl());
}

// Catches a mobile-only panel that gets switched on elsewhere than on a mobile device; the scheme
// is not checked again here.
void ControlUI::OnEnable()
{
    if (ShowOnlyOnMobile && !Device::IsMobile())
        SetActive(false);
}

void ControlUI::Apply(int scheme)
{
    // Both conditions must hold: ShowControlType 1 with scheme 1 still stays hidden on a desktop
    // while ShowOnlyOnMobile is set.
    SetActive(scheme == ShowControlType && (!ShowOnlyOnMobile || Device::IsMobile()));
}

void PlayUISoundFromAnimator::PlaySound(const std::shared_ptr<AudioClip>& clip)
{
    SoundControllerInUI::PlayAudioClip(clip);
}

void ResetTriggerState::OnStateEnter()
{
    // The engine's animator keeps a trigger until a clip takes it; setting it again after the clip's end is a reset.
    if (ResetOnStateEnter)
        if (const auto animator = GetComponent<Animator>())
            animator->SetInteger(TriggerName, 0);
}

void ResetTriggerState::OnStateExit()
{
    if (ResetOnStateExit)
        if (const auto animator = GetComponent<Animator>())
            animator->SetInteger(TriggerName, 0);
}

void SwitchBoolState::OnStateEnter()
{
    // Entering and leaving write the same NewValue, so with both flags set the switch is not
    // turned back on exit.
    if (SwitchOnStateEnter)
        if (const auto animator = GetComponent<Animator>())
            animator->SetBool(BoolStateName, NewValue);
}

void SwitchBoolState::OnStateExit()
{
    if (SwitchOnStateExit)
        if (const auto animator = GetComponent<Animator>())
            animator->SetBool(BoolStateName, NewValue);
}
