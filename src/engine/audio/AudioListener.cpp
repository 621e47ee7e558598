/*
 * Keeps the enabled listeners in the order they were enabled, so disabling the last hands over to
 * the one before it.
 */
#include "engine/audio/AudioListener.h"

REFLECT(AudioListener)

namespace {

std::vector<Ref<AudioListener>> enabledListeners;

} // namespace

Ref<AudioListener> AudioListener::Current()
{
    return enabledListeners.empty() ? nullptr : enabledListeners.back();
}

void AudioListener::OnEnable()
{
    enabledListeners.emplace_back(this);
}

void AudioListener::OnDisable()
{
    // References that have become null are cleared out as well.
    std::erase_if(enabledListeners, [this](const auto& listener) { return !listener || listener.Get() == this; });
}
