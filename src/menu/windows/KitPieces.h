#pragma once

#include "core/singleton/Singleton.h"

class AudioClip;
class Button;
class InputField;

/// The kit's nickname prompt: shown until a name has been kept on this device.
class ChangeNickName : public Singleton<ChangeNickName> {
    COMPONENT(ChangeNickName, Singleton<ChangeNickName>)

public:
    static constexpr const char* KeptNameKey = "nn";

    void OnPressedApply();
    void OnPressedCancel();

    Ref<Object> Holder;
    Ref<Button> ApplyButton;
    Ref<Button> CancelButton;
    Ref<InputField> InputField;

private:
    void AwakeSingleton() override;
};

/// "Press anything": the first touch or key leaves for the next scene.
class AttentionUI : public Component {
    COMPONENT(AttentionUI, Component)

public:
    std::shared_ptr<AudioClip> ClickClip;
    std::string NextSceneName = "MenuScene";
    Ref<Object> PCTextObject;
    Ref<Object> MobileTextObject;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// A panel of on-screen controls, shown only while its own control scheme is in use.
class ControlUI : public Component {
    COMPONENT(ControlUI, Component)

public:
    int ShowControlType = 0;
    bool ShowOnlyOnMobile = true;

protected:
    virtual void OnCreated();

private:
    void OnWake() override { OnCreated(); }
    void OnEnable() override;
    void Apply(int scheme);
};

/// Plays an interface sound that an animation asks for.
class PlayUISoundFromAnimator : public Component {
    COMPONENT(PlayUISoundFromAnimator, Component)

public:
    void PlaySound(const std::shared_ptr<AudioClip>& clip);
};

/// A track's tile in the kit's track choice.
class TrackPresetUI : public Component {
    COMPONENT(TrackPresetUI, Component)
};

/// Resets a trigger of the animator beside it as a state is entered or left.
class ResetTriggerState : public Component {
    COMPONENT(ResetTriggerState, Component)

public:
    void OnStateEnter();
    void OnStateExit();

    bool ResetOnStateEnter = true;
    bool ResetOnStateExit = false;
    std::string TriggerName;
};

/// Sets a switch of the animator beside it as a state is entered or left.
class SwitchBoolState : public Component {
    COMPONENT(SwitchBoolState, Component)

public:
    void OnStateEnter();
    void OnStateExit();

    bool SwitchOnStateEnter = true;
    bool SwitchOnStateExit = false;
    std::string BoolStateName;
    bool NewValue = false;
};
