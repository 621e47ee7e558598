/*
 * Tests playback in two ways: by the clock, with no device open, and by ear, with a loopback
 * device whose mixed samples are captured and measured. AudioLoopback opens and closes that device
 * around each test, MakeSource writes a recipe and attaches its clip to a new source, and Listen
 * runs frames and turns what they mixed into a Heard. Since sounds are built on another thread,
 * the listening tests wait with AwaitSound before measuring.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/EngineSound.h"
#include "support/Harness.h"

#include <thread>

namespace {

struct Heard {
    float Peak() const { return std::max(left, right); }

    /// Peaks.
    float left = 0;
    float right = 0;
    // The largest jump between two successive samples of the left channel, where a click or a gap
    // would show.
    float largestStep = 0;
    float frequency = 0;
};

/// Runs frames and mixes their sound.
Heard Listen(float seconds)
{
    std::vector<float> samples;
    for (float time = 0; time < seconds; time += FrameSeconds) {
        RunFrames(1);
        std::ranges::copy(AudioDevice::Capture(FrameSeconds), std::back_inserter(samples));
    }
    Heard heard;
    // Samples alternate left and right, so i - 2 is the previous left one and the loop starts at
    // the second pair.
    for (size_t i = 2; i < samples.size(); i += 2) {
        heard.left = std::max(heard.left, std::abs(samples[i]));
        heard.right = std::max(heard.right, std::abs(samples[i + 1]));
        heard.largestStep = std::max(heard.largestStep, std::abs(samples[i] - samples[i - 2]));
        // Each upward crossing of zero is one cycle and adds 1 / seconds: 100 crossings in 0.5
        // seconds give 200.
        heard.frequency += samples[i - 2] < 0 && samples[i] >= 0 ? 1 / seconds : 0;
    }
    return heard;
}

/// What is heard once the last change has settled.
Heard ListenAfterChange()
{
    Listen(0.2f);
    return Listen(0.5f);
}

/// Sounds are built on another thread, in real time.
bool AwaitSound()
{
    for (int tries = 0; tries < 2000; ++tries) {
        // Running frames does not wait for the building thread, so a real sleep gives it time;
        // 2000 tries of 10 milliseconds give up after 20 seconds or more.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (Listen(FrameSeconds).Peak() > 0.001f)
            return true;
    }
    return false;
}

Ref<AudioSource> MakeSource(const std::string& name, std::string_view recipe)
{
    WriteResource("Fixtures/" + name + ".sound", recipe);
    const auto source = Object::Create(name)->AddComponent<AudioSource>();
    source->SetClip(Assets::Load<AudioClip>("Fixtures/" + name));
    return source;
}

Ref<AudioSource> StartHum()
{
    const auto source = MakeSource("Hum", "level -6\nloop length=1\nsine freq=200");
    source->SetLoop(true);
    source->Play();
    return source;
}

class AudioLoopback : public testing::Test {
    void SetUp() override { ASSERT_TRUE(AudioDevice::OpenLoopback()); }
    void TearDown() override { AudioDevice::Close(); }
};

} // namespace

TEST(AudioSource, FollowsTheRealClockAndThePitchWithNoDevice)
{
    const auto source = MakeSource("Beep", "sine hold=1.98");
    Time::SetScale(0);
    source->Play();
    RunFrames(30);
    // The figures fit 60 frames a second, a pitch held at 3 and a sound of 2 seconds. 30 frames
    // give 0.5 and 20 at triple speed add 1, making 1.5; 11 more add 0.55 and pass the end. When
    // looping, 100 frames make 5 seconds, which wraps to 1.
    source->SetPitch(9);
    RunFrames(20);
    EXPECT_NEAR(source->PlaybackTime(), 1.5f, 0.001f);
    RunFrames(11);
    EXPECT_FALSE(source->IsPlaying());
    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    RunFrames(100);
    source->SetLoop(false);
    EXPECT_NEAR(source->PlaybackTime(), 1, 0.001f);
    RunFrames(21);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, HidingStopsItAndPlayOnWakeStartsItAgain)
{
    const auto source = MakeSource("Beep", "sine hold=1");
    source->PlayOneShot(source->Clip());
    EXPECT_TRUE(source->IsPlaying());
    source->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->playOnWake = true;
    source->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioLoopback, VolumesAndPitchAreHeardAndAnEndDoesNotClick)
{
    const auto source = StartHum();
    ASSERT_TRUE(AwaitSound());
    const Heard full = ListenAfterChange();
    EXPECT_NEAR(full.frequency, 200, 10);

    // -6.0206 decibels halve the amplitude, so mixer, listener and source together give 0.5 * 0.5
    // * 0.5 = 0.125.
    AudioMixer::SetVolume("gamesound", -6.0206f);
    AudioListener::SetVolume(0.5f);
    source->SetVolume(0.5f);
    source->SetPitch(3);
    const Heard changed = ListenAfterChange();
    EXPECT_NEAR(changed.Peak() / full.Peak(), 0.125f, 0.01f);
    EXPECT_NEAR(changed.frequency, 600, 25);

    Destroy(source->GetObject());
    // The tone may step little more at its end than it did while playing, so it has to fade rather
    // than stop dead.
    EXPECT_LT(Listen(0.3f).largestStep, changed.largestStep * 1.2f);
    EXPECT_LT(Listen(0.1f).Peak(), 1e-4f);
}

TEST_F(AudioLoopback, ASpatialSourceIsHeardFromItsPlace)
{
    const auto listener = Object::Create("Ears")->AddComponent<AudioListener>();
    const auto source = StartHum();
    source->spatial = true;
    source->GetObject()->SetPosition({10, 0, 0});
    ASSERT_TRUE(AwaitSound());
    const Heard ahead = ListenAfterChange();
    EXPECT_GT(ahead.right, 2 * ahead.left);

    // The source stays at x = 10; turning the listener half round about y moves it from the right
    // ear to the left.
    listener->GetObject()->SetEulerAngles({0, 180, 0});
    const Heard turned = ListenAfterChange();
    EXPECT_GT(turned.left, 2 * turned.right);

    source->maxDistance = 9;
    EXPECT_LT(ListenAfterChange().Peak(), 1e-4f);
    // The source at 10 is back within reach, so the silence that follows is due to the disabled
    // listener alone.
    source->maxDistance = 100;
    listener->SetEnabled(false);
    EXPECT_LT(ListenAfterChange().Peak(), 1e-4f);
}

TEST_F(AudioLoopback, APileOfLoudSoundsDoesNotClip)
{
    for (int i = 0; i < 12; ++i)
        StartHum();
    ASSERT_TRUE(AwaitSound());
    const float peak = Listen(1).Peak();
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.001f);
}

TEST_F(AudioLoopback, MusicIsStreamedWithoutGapsAndEnds)
{
    const auto source = MakeSource("Song", "stream gain=-6\nsine freq=200 attack=0.02 hold=2");
    source->Play();
    ASSERT_TRUE(AwaitSound());
    for (int i = 0; i < 50; ++i) {
        // Real pauses between the frames give the stream time to be built while it is already
        // playing.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        RunFrames(1);
    }
    const Heard heard = Listen(1.5f);
    EXPECT_NEAR(heard.frequency, 200, 5);
    EXPECT_LT(heard.largestStep, 0.012f);
    Listen(0.6f);
    EXPECT_LT(Listen(0.1f).Peak(), 1e-4f);
}

TEST_F(AudioLoopback, AnEngineRisesWithItsRevs)
{
    Object::Create("Ears")->AddComponent<AudioListener>();
    for (const char* path : {"Sounds/Car/EngineHigh", "Sounds/Car/Wind"})
        Assets::Load<AudioClip>(path);
    const auto engine = Object::Create("Car")->AddComponent<EngineSound>();
    ASSERT_TRUE(AwaitSound());
    const Heard idle = ListenAfterChange();
    engine->engineCurrentRPM = engine->maxRPMLimit;
    engine->pitchMultiplier = 1.5f;
    const Heard racing = ListenAfterChange();
    EXPECT_GT(racing.frequency, 2 * idle.frequency);
    EXPECT_GT(racing.Peak(), 1.5f * idle.Peak());
    engine->SetEnabled(false);
    EXPECT_LT(ListenAfterChange().Peak(), 1e-4f);
}
