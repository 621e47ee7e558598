/*
 * Plays clips over one shared source by their place in the list; an index out of range or an empty
 * entry plays nothing.
 */
#include "rewards/chests/LootSoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

REFLECT(LootSoundManager, FIELDS(source, audioClips))

void LootSoundManager::PlayClip(int index)
{
    if (index >= 0 && index < int(audioClips.size()) && audioClips[size_t(index)])
        source->PlayOneShot(audioClips[size_t(index)]);
}

void LootSoundManager::SetVolume(float volume)
{
    source->SetVolume(volume);
}
