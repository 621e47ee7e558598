#pragma once

#include "engine/scene/Component.h"

class AudioClip;
class AudioSource;

/// The chest-opening sounds, played by number: 0 a card turns, 1 a new car, 2 the shake after it, 3 a card lands in
/// the grid, 4 the chest opens.
class LootSoundManager : public Component {
    COMPONENT(LootSoundManager, Component)

public:
    void PlayClip(int index);
    void SetVolume(float volume);

    Ref<AudioSource> source;
    std::vector<std::shared_ptr<AudioClip>> audioClips;
};
