#pragma once

#include "engine/scene/Component.h"

class AudioClip;
class AudioSource;
class DepartureTimerBar;

/// The start countdown of a league race. Its authored clip shows the digits, and calls `PlaySound` at each,
/// `StartRace` at GO and `HideGameobject` at its end.
class CountDown : public Component {
    COMPONENT(CountDown, Component)

public:
    /// At GO; nothing needs it, but it is there to hear.
    inline static Event<> RaceStarted;

    void PlaySound();
    void StartRace();
    void HideGameobject();

    Ref<DepartureTimerBar> perfectLaunchController;
    Ref<AudioSource> CountdownAudioSource;
    std::shared_ptr<AudioClip> CountdownClip;
    std::shared_ptr<AudioClip> CountdownEndClip;

private:
    void OnEnable() override;
};
