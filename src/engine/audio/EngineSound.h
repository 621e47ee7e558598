#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// A car's engine, heard from its object while enabled: a low and a high loop blended and pitched by the revs, and wind
/// that rises with speed. The car feeds it each frame. `<EngineSound/>` is complete; `tone` gives a car its own voice.
class EngineSound : public Component {
    COMPONENT(EngineSound, Component)

public:
    /// Metres per second.
    float carCurrentSpeed = 0;
    float engineCurrentRPM = 0;
    float maxRPMLimit = 7000;
    /// The playback speed of the loops: about 0.5 at rest and 1.5 at the limit.
    float pitchMultiplier = 0.5f;
    /// 0.2 is an engine's ordinary loudness.
    float masterVolume = 0.2f;
    /// Metres beyond which it is not heard.
    float maxDistance = 50;
    /// Scales the pitch: 0.8 for a heavy engine, 1.2 for a racing one.
    float tone = 1;

private:
    enum class Layer { Low, High, Wind };

    void OnEnable() override;
    void OnDisable() override { ++stops; }
    void Sound(Layer layer, const std::string& path);
    float VolumeOf(Layer layer) const;

    unsigned stops = 0;
};
