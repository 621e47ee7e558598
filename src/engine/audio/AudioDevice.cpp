/*
 * Owns the one OpenAL output and the voices that sound on it. Opening, on a real device or a
 * loopback one, first closes the old output and puts the new one in place only when its context is
 * current. Play adds a voice together with its control, and a frame system updates the voices and
 * drops the finished ones. With no output open, Prepare, Play and the update do nothing.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipBuffers.h"
#include "engine/audio/Voice.h"
#include "engine/audio/synth/SoundRecipe.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"

#include <list>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace {

/// Further sounds are dropped; nobody would pick them out.
constexpr size_t MaxVoices = 128;

void CloseContext(ALCcontext* context)
{
    // A context should not be destroyed while it is current, so it is let go first.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

/// The members are released from the bottom up, which is the order the device needs.
struct Output {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, &alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&CloseContext)> context{nullptr, &CloseContext};
    ClipBuffers buffers;
    std::list<Voice> voices;
};

std::unique_ptr<Output> output;

bool Start(ALCdevice* device, std::vector<ALCint> attributes)
{
    if (!device)
        return false;
    auto opened = std::make_unique<Output>();
    // Owned from here on, so the early return below closes the device too.
    opened->device.reset(device);
    // The list is made of pairs of name and value, and the 0 ends it, so callers pass their pairs
    // without one. The limiter holds down a loud mix that would otherwise clip.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    opened->context.reset(alcCreateContext(device, attributes.data()));
    if (!opened->context || !alcMakeContextCurrent(opened->context.get()))
        return false;
    // Each voice works out its own falloff.
    alDistanceModel(AL_NONE);
    output = std::move(opened);
    return true;
}

void UpdateVoices()
{
    if (output)
        output->voices.remove_if([](Voice& voice) { return !voice.Update(output->buffers); });
}

const FrameSystem voiceSystem{Phase::Effects, &UpdateVoices};

} // namespace

bool AudioDevice::Open()
{
    Close();
    if (!Start(alcOpenDevice(nullptr), {}))
        Log::Info("No sound device: the game plays silently");
    return IsOpen();
}

bool AudioDevice::OpenLoopback()
{
    Close();
    // A loopback device has no format of its own, so channels, sample type and rate must all be
    // given.
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                      ALC_FLOAT_SOFT, ALC_FREQUENCY, SampleRate});
}

void AudioDevice::Close()
{
    output.reset();
}

bool AudioDevice::IsOpen()
{
    return output != nullptr;
}

std::vector<float> AudioDevice::Capture(float seconds)
{
    // A frame is one left and one right sample: half a second is 22050 frames, or 44100 floats.
    // With nothing open they stay 0, which is silence.
    const auto frames = ALCsizei(seconds * SampleRate);
    std::vector<float> samples(2 * size_t(frames));
    if (output)
        alcRenderSamplesSOFT(output->device.get(), samples.data(), frames);
    return samples;
}

void AudioOutput::Prepare(const AudioClip& clip)
{
    if (output && !clip.Recipe()->streamed)
        output->buffers.Find(clip.Recipe());
}

void AudioOutput::Play(const AudioClip& clip, VoiceControl control)
{
    if (output && output->voices.size() < MaxVoices)
        output->voices.emplace_back(clip.Recipe(), std::move(control));
}
