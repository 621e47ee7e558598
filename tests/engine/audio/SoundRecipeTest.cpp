/*
 * Builds the game's sound recipes into samples and measures their loudness, peaks, length and
 * seams, then reads small recipes written here to check how a song is laid out in time and how
 * errors are reported. Streamed recipes are skipped in the test of effects and are the only ones
 * taken in the test of songs, because the two kinds are built by different calls.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Pattern.h"
#include "engine/audio/synth/Synthesiser.h"
#include "engine/base/Text.h"
#include "support/Harness.h"

#include <cstdlib>
#include <fstream>

namespace {

using Samples = std::span<const std::int16_t>;

struct Measures {
    explicit Measures(Samples samples)
    {
        double sum = 0;
        double energy = 0;
        for (const std::int16_t sample : samples) {
            const double value = sample / 32768.0;
            sum += value;
            energy += value * value;
            peak = std::max(peak, std::abs(value));
        }
        offset = std::abs(sum) / double(samples.size());
        // Adding 1e-12 keeps the logarithm finite, so silence reads as -120 decibels. The span
        // must not be empty, or the divisions give NaN.
        decibels = 10 * std::log10(energy / double(samples.size()) + 1e-12);
    }

    double peak = 0;
    double offset = 0;
    double decibels = 0;
};

/// For listening and for spectrograms; see docs/sound.md.
void ExportIfAsked(const AudioClip& clip, Samples samples)
{
    // Writes bare 16-bit samples with no header. The folder must exist already, since a stream
    // does not create it. A path such as Sounds/Car/Wind becomes Sounds-Car-Wind.s16, so that all
    // clips lie side by side in one folder.
    if (const char* folder = std::getenv("FIVELANE_SOUND_EXPORT"))
        std::ofstream(std::filesystem::path(folder) / (Text::Replace(clip.AssetPath(), "/", "-") + ".s16"),
                      std::ios::binary)
            .write(reinterpret_cast<const char*>(samples.data()), std::streamsize(samples.size_bytes()));
}

void ExpectNoSeam(Samples samples)
{
    // The step across the seam is no larger than the steps on either side of it.
    constexpr size_t Near = 500;
    // Starting at 2 lets a nearly silent loop differ by rounding. The span must hold at least 500
    // samples, as the loop looks up to 499 steps in from both ends.
    int largestStep = 2;
    for (size_t i = 1; i < Near; ++i)
        for (const size_t at : {i, samples.size() - i})
            largestStep = std::max(largestStep, std::abs(samples[at] - samples[at - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
}

} // namespace

TEST(SoundRecipe, EveryEffectIsCleanAndAudible)
{
    const auto clips = Assets::LoadAll<AudioClip>("Sounds");
    ASSERT_FALSE(clips.empty());
    for (const auto& clip : clips) {
        if (clip->Recipe()->streamed)
            continue;
        SCOPED_TRACE(clip->AssetPath());
        const std::vector<std::int16_t> samples = Synthesiser::Build(*clip->Recipe());
        ExportIfAsked(*clip, samples);
        const Measures whole(samples);
        EXPECT_NEAR(double(samples.size()) / SampleRate, clip->Length(), 0.001);
        EXPECT_LT(whole.peak, 0.9);
        EXPECT_GT(whole.decibels, -38);
        EXPECT_LT(whole.decibels, -12);
        EXPECT_LT(whole.offset, 0.003);
        if (clip->Recipe()->loops) {
            ExpectNoSeam(samples);
        } else {
            // A sound that does not loop has a start and an end to judge: its first two samples
            // must be near zero, and its last hundredth of a second below a tenth of its peak.
            EXPECT_LT(Measures(Samples(samples).first(2)).peak, 0.02) << "starts with a click";
            EXPECT_LT(Measures(Samples(samples).last(SampleRate / 100)).peak, 0.1 * whole.peak) << "is cut off";
        }
    }
}

TEST(SoundRecipe, EverySongIsLongAndAsLoudAsTheOthers)
{
    int songs = 0;
    for (const auto& clip : Assets::LoadAll<AudioClip>("Sounds/Music")) {
        if (!clip->Recipe()->streamed)
            continue;
        SCOPED_TRACE(clip->AssetPath());
        ++songs;
        // The 600 seconds asked for must not be shorter than the song, or the length check fails.
        // The samples are left and right pairs, hence the extra division by 2 there.
        const auto samples = Synthesiser(*clip->Recipe(), false).Stream(size_t(600 * SampleRate));
        ExportIfAsked(*clip, samples);
        const Measures whole(samples);
        EXPECT_NEAR(double(samples.size()) / 2 / SampleRate, clip->Length(), 0.001);
        EXPECT_GT(clip->Length(), clip->Recipe()->loops ? 30 : 60);
        EXPECT_NEAR(whole.decibels, -26, 2);
        EXPECT_LT(whole.peak, 0.6) << "leans on the limiter";
        EXPECT_LT(whole.offset, 0.001);
    }
    // Without this count the test would pass when no streamed song is found.
    EXPECT_GE(songs, 4);
}

TEST(SoundRecipe, ASongPlaysItsPatternsOverItsChords)
{
    const SoundRecipe song = SoundRecipe::Read("song", "tempo 120\n"
                                                       "instrument Tone\n  sine\n"
                                                       "track bass Tone from=E2\n"
                                                       "pattern line steps=4 : 1-.2\n"
                                                       "pattern tune steps=1 : C#5\n"
                                                       "section a bars=2 chords=Am,D\n  with bass=line\n"
                                                       "section b bars=1\n  with bass=tune\n"
                                                       "order a b\n");
    // At 120 beats a minute a bar lasts 2 seconds, so each of its four steps lasts 0.5. In 1-.2
    // the first chord tone is held over two steps, or 1 second, then comes a rest and the second
    // tone at 1.5. Am gives A and C, and D in the second bar gives D and F# at 2 and 3.5; section
    // b follows at 4 with its written C#5, the same pitch as Db5.
    const std::pair<float, const char*> expected[] = {{0, "A2"}, {1.5f, "C3"}, {2, "D3"}, {3.5f, "F#3"}, {4, "Db5"}};
    ASSERT_EQ(song.notes.size(), std::size(expected));
    for (size_t i = 0; i < song.notes.size(); ++i) {
        EXPECT_FLOAT_EQ(song.notes[i].start, expected[i].first);
        EXPECT_FLOAT_EQ(song.notes[i].frequency, FrequencyOf(ParsePitch(expected[i].second)));
    }
    EXPECT_FLOAT_EQ(song.notes[0].frequency, 110);
    EXPECT_NEAR(song.notes[0].hold, 1, 0.1);
}

TEST(SoundRecipe, ASlipIsReportedWithItsLine)
{
    int count = 0;
    // Each slip stands below a comment, so its report has to name the second line. A new path for
    // every slip keeps one load from answering for another.
    for (const char* slip :
         {"sine frq=440 decay=1", "sine freq=0>440 decay=1", "sine freq=440", "hum", "play Tuba : C4",
          "pattern short : x...x... | x", "pattern tied : .-", "order verse", "use Nothing"}) {
        const std::string path = "Fixtures/Slip" + std::to_string(++count);
        WriteResource(path + ".sound", std::string("# A comment\n") + slip);
        const LogCapture log;
        EXPECT_FALSE(Assets::Load<AudioClip>(path)) << slip;
        EXPECT_TRUE(log.Contains(path + ".sound:2: ")) << slip;
    }
}
