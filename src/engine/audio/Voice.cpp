#include "engine/audio/Voice.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/ClipBuffers.h"
#include "engine/audio/MusicStream.h"
#include "engine/audio/synth/SoundRecipe.h"

#include <span>

#include <AL/al.h>
#include <AL/alext.h>

namespace {

constexpr float FadeSeconds = 0.04f;
/// The device mixes less often than frames pass; this long after its release it has surely faded a voice out.
constexpr float ReleaseSeconds = 0.12f;
/// Enough for the music to play through the longest scene load.
constexpr float QueuedSeconds = 3;
/// The device refuses a pitch of 0.
constexpr float MinPitch = 0.01f;
/// Sounds are placed at least this many metres ahead, so that one passing close by does not jump between the ears.
constexpr float PanDistance = 4;

float Falloff(float distance, const VoiceSettings& settings)
{
    if (distance >= settings.maxDistance)
        return 0;
    const float nearness = 1 - Math::InverseLerp(settings.minDistance, settings.maxDistance, distance);
    return nearness * nearness;
}

} // namespace

Voice::Voice(std::shared_ptr<const SoundRecipe> played, VoiceControl control)
    : recipe(std::move(played)), control(std::move(control)), fade(recipe->loops ? 0.0f : 1.0f)
{
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice()
{
    alSourceStop(source);
    for (int left = stream ? Query(AL_BUFFERS_PROCESSED) : 0; left > 0; --left) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
    alDeleteSources(1, &source);
}

bool Voice::Update(ClipBuffers& buffers)
{
    const std::optional<VoiceSettings> settings = secondsReleased > 0 ? std::nullopt : control();
    if (started)
        fade = Math::MoveTowards(fade, settings ? 1.0f : 0.0f, Time::RealDelta() / FadeSeconds);
    if (settings)
        Apply(*settings);
    alSourcef(source, AL_GAIN, gain * fade * AudioListener::Volume());

    if (!settings) {
        secondsReleased += Time::RealDelta();
        return started && secondsReleased < ReleaseSeconds;
    }
    return recipe->streamed ? FeedMusic(settings->loop) : FeedEffect(buffers, settings->loop);
}

void Voice::Apply(const VoiceSettings& settings)
{
    alSourcef(source, AL_PITCH, std::max(settings.pitch, MinPitch));
    gain = settings.gain;
    if (!settings.position)
        return;
    const Ref<AudioListener> listener = AudioListener::Current();
    if (!listener) {
        gain = 0;
        return;
    }
    const Vec3 offset = glm::inverse(listener->GetObject()->Rotation()) * (*settings.position - listener->Position());
    gain *= Falloff(glm::length(offset), settings);
    // The device looks along -z.
    alSource3f(source, AL_POSITION, offset.x, 0, -std::abs(offset.z) - PanDistance);
}

bool Voice::FeedEffect(ClipBuffers& buffers, bool loop)
{
    alSourcei(source, AL_LOOPING, loop);
    if (started)
        return Query(AL_SOURCE_STATE) == AL_PLAYING;
    if (const ALuint buffer = buffers.Find(recipe)) {
        alSourcei(source, AL_BUFFER, ALint(buffer));
        alSourcePlay(source);
        started = true;
    }
    return true;
}

bool Voice::FeedMusic(bool loop)
{
    if (!stream)
        stream = std::make_unique<MusicStream>(recipe, loop);
    // Read first: a source that ran dry after its queue was cleared would play a block twice.
    const bool playing = Query(AL_SOURCE_STATE) == AL_PLAYING;
    ALuint buffer = 0;
    for (int left = Query(AL_BUFFERS_PROCESSED); left > 0; --left) {
        alSourceUnqueueBuffers(source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
    while (float(Query(AL_BUFFERS_QUEUED)) * MusicStream::BlockSeconds < QueuedSeconds) {
        const std::vector<std::int16_t> block = stream->Take();
        if (block.empty())
            break;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_STEREO16, block.data(), ALsizei(std::span(block).size_bytes()), SampleRate);
        alSourceQueueBuffers(source, 1, &buffer);
    }
    if (Query(AL_BUFFERS_QUEUED) == 0)
        return !stream->IsOver();
    if (!playing)
        alSourcePlay(source);
    started = true;
    return true;
}

int Voice::Query(int property) const
{
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}
