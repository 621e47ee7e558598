/*
 * Plays interface sounds through a single player that is created on first use and adds a source
 * when none is free.
 */
#include "menu/windows/SoundControllerInUI.h"

#include "data/B.h"
#include "data/settings/Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

REFLECT(SoundControllerInUI, FIELDS(SourceRef))

void SoundControllerInUI::OnWake()
{
    // A second player removes itself, so the first one's pool stays in use.
    if (Instance && Instance.Get() != this) {
        Destroy(GetObject());
        return;
    }
    Instance = this;
    Scenes::KeepAcrossScenes(*GetObject());
    SourcePool = {SourceRef};
}

void SoundControllerInUI::PlayAudioClip(const std::shared_ptr<AudioClip>& clip)
{
    if (!clip)
        return;
    if (!Instance) {
        const Prefab<>& made = B::ResourcesSettings().m_SoundControllerInUI;
        const Ref<Object> player = made ? Instantiate(made) : Instantiate(DefaultTemplate);
        // The player has to wake by this point, as OnWake sets the Instance read below.
        player->SetActive(true);
    }
    for (const Ref<AudioSource>& source : Instance->SourcePool)
        if (source && !source->IsPlaying()) {
            source->SetClip(clip);
            source->Play();
            return;
        }
    // No source was free; the new one stays in the pool for later clips.
    const Ref<AudioSource> source = Instantiate(Instance->SourceRef, Instance->GetObject());
    Instance->SourcePool.push_back(source);
    source->SetClip(clip);
    source->Play();
}
