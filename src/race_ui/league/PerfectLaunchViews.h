#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class AudioSource;
class Button;
class Image;
class Label;

// Small views beside the start's power bar.

/// An info bubble that offers itself for a few seconds; a press shows the explanation for a moment.
class PerfectInfoButton : public Component {
    COMPONENT(PerfectInfoButton, Component)

public:
    void OnPressedInfoButton();

    Ref<Object> infoParent;
    Ref<Object> infoButton;

private:
    void OnStart() override;
    Routine ShowInfo();
};

/// The celebration of a perfect launch: it pops up, shines, drifts to `movePos` and shrinks away, then is put back.
class PerfectLaunchAnim : public Component {
    COMPONENT(PerfectLaunchAnim, Component)

public:
    Ref<Object> perfectLaunchIcon;
    Ref<Label> launchText;
    Ref<Image> shineImage;
    Ref<AudioSource> sound;
    /// Local.
    Vec3 movePos;

private:
    void OnEnable() override;
    Routine PutAway();

    Vec3 startPosition;
};

/// A launch message that bobs under its button, which it holds unusable for `time` seconds.
class LaunchHoosterMessageAnim : public Component {
    COMPONENT(LaunchHoosterMessageAnim, Component)

public:
    Ref<Button> parentButton;
    /// Local.
    Vec3 defaultPos;
    float time = 3;

private:
    void OnEnable() override;
    Routine Release();
};
