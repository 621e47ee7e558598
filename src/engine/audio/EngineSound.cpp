#include "engine/audio/EngineSound.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"

REFLECT(EngineSound, FIELDS(maxRPMLimit, pitchMultiplier, masterVolume, maxDistance, tone))

namespace {

constexpr float OrdinaryVolume = 0.2f;
constexpr float IdleLoudness = 0.45f;
/// Shares of the rev limit between which the high loop takes over from the low one.
constexpr float BlendFrom = 0.25f;
constexpr float BlendTo = 0.9f;
/// Metres per second.
constexpr float FullWindSpeed = 70;
/// The share of the hearing distance within which the engine is at its loudest.
constexpr float NearShare = 0.25f;

} // namespace

void EngineSound::OnEnable()
{
    if (!AudioDevice::IsOpen())
        return;
    Sound(Layer::Low, "Sounds/Car/EngineLow");
    Sound(Layer::High, "Sounds/Car/EngineHigh");
    Sound(Layer::Wind, "Sounds/Car/Wind");
}

void EngineSound::Sound(Layer layer, const std::string& path)
{
    const auto clip = Assets::Load<AudioClip>(path);
    if (!clip)
        return;
    auto control = [self = Ref<EngineSound>(this), stopsAtStart = stops, layer]() -> std::optional<VoiceSettings> {
        if (!self || self->stops != stopsAtStart)
            return std::nullopt;
        const float master = Math::Clamp01(self->masterVolume / OrdinaryVolume) * AudioMixer::Gain("gamesound");
        return VoiceSettings{.gain = self->VolumeOf(layer) * master,
                             .pitch = (layer == Layer::Wind ? 1 : self->pitchMultiplier) * self->tone,
                             .loop = true,
                             .position = self->Position(),
                             .minDistance = self->maxDistance * NearShare,
                             .maxDistance = self->maxDistance};
    };
    AudioOutput::Play(*clip, std::move(control));
}

float EngineSound::VolumeOf(Layer layer) const
{
    // A frozen race would otherwise drone on one note.
    if (Time::Scale() == 0)
        return 0;
    if (layer == Layer::Wind) {
        const float rush = Math::InverseLerp(0, FullWindSpeed, carCurrentSpeed);
        return rush * rush;
    }
    const float revs = Math::InverseLerp(0, maxRPMLimit, engineCurrentRPM);
    const float high = Math::InverseLerp(BlendFrom, BlendTo, revs);
    return Math::Lerp(IdleLoudness, 1, revs) * std::sqrt(layer == Layer::High ? high : 1 - high);
}
