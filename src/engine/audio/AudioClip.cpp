/*
 * Turns a recipe file into a clip and offers it to the audio output for building ahead of its
 * first use. A missing file gives null without a message, while a runtime error from the recipe is
 * logged and gives null too.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/synth/SoundRecipe.h"
#include "engine/base/Log.h"

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& path)
{
    const std::string file = path + std::string(Extension);
    const auto text = Resources::Read(file);
    if (!text)
        return nullptr;
    try {
        auto clip = std::make_shared<AudioClip>(std::make_shared<SoundRecipe>(SoundRecipe::Read(file, *text)));
        AudioOutput::Prepare(*clip);
        return clip;
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

AudioClip::AudioClip(std::shared_ptr<const SoundRecipe> recipe) : recipe(std::move(recipe)) {}

float AudioClip::Length() const
{
    return recipe->length;
}
