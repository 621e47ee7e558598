#pragma once

#include "engine/audio/AudioOutput.h"

#include <memory>

class ClipBuffers;
class MusicStream;
struct SoundRecipe;

/// One playing of one clip on the open device.
class Voice {
public:
    Voice(std::shared_ptr<const SoundRecipe> recipe, VoiceControl control);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Once a frame. False when the voice is over.
    bool Update(ClipBuffers& buffers);

private:
    void Apply(const VoiceSettings& settings);
    bool FeedEffect(ClipBuffers& buffers, bool loop);
    bool FeedMusic(bool loop);
    int Query(int property) const;

    std::shared_ptr<const SoundRecipe> recipe;
    VoiceControl control;
    std::unique_ptr<MusicStream> stream;
    unsigned source = 0;
    bool started = false;
    /// What the settings and the distance ask for, before the fade.
    float gain = 0;
    /// Starting or stopping in the middle of a wave would click.
    float fade = 1;
    float secondsReleased = 0;
};
