/*
 * Turns the text of a recipe into its layers, tracks and timed notes. ReadFile hands an unindented
 * line to its command, or plays it as a layer, and lets an indented one add to the instrument,
 * pattern or section opened above it. Names are looked up when a line uses them, so their
 * definitions must come first; likewise a tempo or loop line affects just the lines after it.
 * Finish then sorts the notes and settles the length.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/synth/Pattern.h"
#include "engine/audio/synth/RecipeLine.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr float MaxSeconds = 600;
constexpr int BeatsPerBar = 4;
constexpr int MiddleC = 60;
/// A loop's layers fade into themselves over this long.
constexpr float LoopCrossfade = 0.1f;
/// A sound ends when its echo and reverb have fallen this far.
constexpr float TailDecibels = 40;

// Throws for an unknown name; ReadFile adds the file and the line to the message.
template <class T>
const T& Named(const std::map<std::string, T>& known, const std::string& name, const std::string& kind)
{
    const auto found = known.find(name);
    if (found == known.end())
        throw std::invalid_argument("there is no " + kind + " " + name);
    return found->second;
}

// A setting that is not on the line leaves the layer's value as it was, so the caller's defaults
// show through.
void TakeTone(RecipeLine& line, SoundLayer& layer)
{
    line.Take("freq", layer.frequency);
    line.Take("ratio", layer.ratio);
    line.Take("detune", layer.detune, 0, 0.5f);
    line.Take("fm", layer.fmIndex);
    line.Take("fmRatio", layer.fmRatio, 0, 32);
    line.Take("vibrato", layer.vibrato, 0, 0.9f);
    line.Take("vibratoRate", layer.vibratoRate);
    line.Take("tremolo", layer.tremolo, 0, 1);
    line.Take("tremoloRate", layer.tremoloRate);
    line.Take("drive", layer.drive, 0, 50);
    line.Take("low", layer.lowPass);
    line.Take("band", layer.bandPass);
    line.Take("high", layer.highPass);
    // Must stay above 0, as the filters divide by it.
    line.Take("q", layer.resonance, 0.3f, 60);
}

void TakeEnvelope(RecipeLine& line, SoundLayer& layer)
{
    // Attack and release both have a minimum above 0, because the note's envelope divides by them.
    line.Take("attack", layer.attack, 0.0002f, MaxSeconds);
    line.Take("decay", layer.decay, 0, MaxSeconds);
    line.Take("sustain", layer.sustain, 0, 1);
    line.Take("hold", layer.hold, 0, MaxSeconds);
    line.Take("release", layer.release, 0.001f, MaxSeconds);
    line.Take("sweep", layer.sweepTime, 0, MaxSeconds);
    line.TakeGain("gain", layer.gain);
    line.Take("pan", layer.pan, -1, 1);
    // Something struck rings out, however short its note.
    if (layer.hold == 0 && layer.decay > 0 && layer.sustain == 0)
        layer.hold = layer.attack + layer.decay;
}

// Gathers one recipe and gives it away in Finish, so a reader serves once. A library read by Use
// fills the same maps as the recipe itself.
class RecipeReader {
public:
    void ReadFile(const std::string& file, std::string_view text);
    SoundRecipe Finish(const std::string& file);

private:
    using Instrument = std::vector<size_t>;
    // An instrument on a track. Instruments hold indices into the recipe's layers, which stay
    // right as that vector grows. The player has its own copy, so defining the instrument anew
    // does not change it.
    struct Player {
        Instrument instrument;
        size_t track = 0;
        int lowest = MiddleC;
    };
    struct Section {
        float bars = 4;
        // One for each bar, starting over when they run out.
        std::vector<Chord> chords;
        /// Track name to pattern name.
        std::map<std::string, std::string> parts;
    };

    void ReadLine(RecipeLine& line);
    void Continue(RecipeLine& line);
    void Use(RecipeLine& line);
    void Level(RecipeLine& line) { recipe.level = DecibelsToGain(line.NumberArgument(0)); }
    void Loop(RecipeLine& line);
    void Stream(RecipeLine& line);
    void Echo(RecipeLine& line);
    void Reverb(RecipeLine& line);
    void Tempo(RecipeLine& line);
    // A second definition of a name replaces the first. The pointer stays good while more names
    // are added, since a map does not move its elements.
    void BeginInstrument(RecipeLine& line) { openInstrument = &(instruments[line.Argument(0)] = {}); }
    void BeginPattern(RecipeLine& line);
    void BeginSection(RecipeLine& line);
    void AddTrack(RecipeLine& line);
    void Order(RecipeLine& line);
    void Play(RecipeLine& line);
    void PlayLayer(RecipeLine& line);

    size_t AddLayer(RecipeLine& line, SoundLayer layer);
    Player TakePlayer(RecipeLine& line, const std::string& instrument, SoundTrack track);
    void AddNote(const Player& player, const Pattern::Note& note, const Chord& chord, float start, float stepSeconds);
    void AddPart(const Section& section, const Player& player, const Pattern& pattern);

    // The first track is there from the start, so those that TakePlayer adds count from 1.
    SoundRecipe recipe{.tracks = {SoundTrack{}}};
    std::map<std::string, Instrument> instruments;
    std::map<std::string, Player> players;
    std::map<std::string, Pattern> patterns;
    std::map<std::string, Section> sections;
    /// What an indented line adds to.
    Instrument* openInstrument = nullptr;
    Pattern* openPattern = nullptr;
    Section* openSection = nullptr;
    // Where the next section of an order begins, in seconds.
    float songEnd = 0;
    bool inLibrary = false;
};

void RecipeReader::ReadFile(const std::string& file, std::string_view text)
{
    int number = 0;
    try {
        for (const std::string& written : Text::Split(text, '\n')) {
            ++number;
            RecipeLine line(written);
            // A line with steps but no keyword goes on with a pattern, so it must not be skipped
            // as blank.
            if (line.Keyword().empty() && line.Steps().empty())
                continue;
            line.IsIndented() ? Continue(line) : ReadLine(line);
            // By now the command has taken the settings it knows; what is left is misspelt or
            // belongs elsewhere.
            line.RefuseRest();
        }
    } catch (const std::invalid_argument& error) {
        // The change of type matters: a std::runtime_error from a library passes through the outer
        // ReadFile's handler untouched and keeps the library's own file and line.
        throw std::runtime_error(file + ":" + std::to_string(number) + ": " + error.what());
    }
}

void RecipeReader::ReadLine(RecipeLine& line)
{
    static const std::map<std::string, void (RecipeReader::*)(RecipeLine&)> commands = {
        {"use", &RecipeReader::Use},
        {"level", &RecipeReader::Level},
        {"loop", &RecipeReader::Loop},
        {"stream", &RecipeReader::Stream},
        {"echo", &RecipeReader::Echo},
        {"reverb", &RecipeReader::Reverb},
        {"tempo", &RecipeReader::Tempo},
        {"instrument", &RecipeReader::BeginInstrument},
        {"pattern", &RecipeReader::BeginPattern},
        {"section", &RecipeReader::BeginSection},
        {"track", &RecipeReader::AddTrack},
        {"order", &RecipeReader::Order},
        {"play", &RecipeReader::Play}};
    // Closes whatever was open before the command runs, as the command may open something itself.
    // At most one of the three is therefore set.
    openInstrument = nullptr;
    openPattern = nullptr;
    openSection = nullptr;
    // An unknown keyword is taken for a wave, and AddLayer refuses it if it is not one.
    const auto command = commands.find(line.Keyword());
    (this->*(command != commands.end() ? command->second : &RecipeReader::PlayLayer))(line);
}

void RecipeReader::Continue(RecipeLine& line)
{
    // Where two "with" lines name the same track, merge keeps the first pattern.
    if (openInstrument)
        openInstrument->push_back(AddLayer(line, {}));
    else if (openPattern && line.Keyword().empty())
        openPattern->Append(line.Steps());
    else if (openSection && line.Keyword() == "with")
        openSection->parts.merge(line.TakeRest());
    else
        throw std::invalid_argument("this indented line continues nothing");
}

void RecipeReader::Use(RecipeLine& line)
{
    const std::string file = line.Argument(0) + ".instruments";
    const auto text = Resources::Read(file);
    // A library may not use another, which also keeps a library from using itself without end.
    if (!text || inLibrary)
        throw std::invalid_argument("cannot use " + file);
    inLibrary = true;
    ReadFile(file, *text);
    inLibrary = false;
}

void RecipeReader::Loop(RecipeLine& line)
{
    recipe.loops = true;
    // Two crossfades are the least that lets a layer fade in fully before it fades out. The length
    // may be left out when an order sets it.
    line.Take("length", recipe.length, 2 * LoopCrossfade, MaxSeconds);
}

void RecipeReader::Stream(RecipeLine& line)
{
    recipe.streamed = true;
    line.TakeGain("gain", recipe.gain);
}

void RecipeReader::Echo(RecipeLine& line)
{
    line.Take("time", recipe.echo.time, 0.001f, 2);
    // Strictly between 0 and 1, as TailOf divides by its logarithm.
    line.Take("feedback", recipe.echo.feedback, 0.01f, 0.9f);
    line.Take("mix", recipe.echo.mix, 0, 1);
}

void RecipeReader::Reverb(RecipeLine& line)
{
    line.Take("decay", recipe.reverb.decay, 0.1f, 10);
    line.Take("mix", recipe.reverb.mix, 0, 1);
}

void RecipeReader::Tempo(RecipeLine& line)
{
    const float beatsPerMinute = line.NumberArgument(0);
    if (beatsPerMinute < 1)
        throw std::invalid_argument("the tempo is too slow");
    // Seconds for one beat: 120 beats a minute give 0.5.
    recipe.beat = 60 / beatsPerMinute;
}

void RecipeReader::BeginPattern(RecipeLine& line)
{
    float stepsPerBar = 16;
    line.Take("steps", stepsPerBar, 1, 64);
    // The lower limit of 1 matters, since Append and AddPart divide by the steps in a bar.
    openPattern = &(patterns[line.Argument(0)] = {.stepsPerBar = int(stepsPerBar)});
    openPattern->Append(line.Steps());
}

void RecipeReader::BeginSection(RecipeLine& line)
{
    openSection = &(sections[line.Argument(0)] = {});
    line.Take("bars", openSection->bars, 1, 64);
    // A section without chords stays on C, so that AddPart has one to pick.
    for (const std::string& name : Text::Split(line.Take("chords").value_or("C"), ','))
        openSection->chords.push_back(Chord::Parse(name));
}

void RecipeReader::AddTrack(RecipeLine& line)
{
    // A track is dry unless the line says otherwise, whereas Play starts from the defaults of
    // SoundTrack.
    players[line.Argument(0)] = TakePlayer(line, line.Argument(1), {.echo = 0, .reverb = 0});
}

void RecipeReader::Order(RecipeLine& line)
{
    // Sections are laid end to end, and a further order line carries on from there. At 120 beats a
    // minute, a section of 4 bars moves the end on by 4 * 4 * 0.5 = 8 seconds.
    for (const std::string& name : line.Arguments()) {
        const Section& section = Named(sections, name, "section");
        for (const auto& [track, pattern] : section.parts)
            AddPart(section, Named(players, track, "track"), Named(patterns, pattern, "pattern"));
        songEnd += section.bars * BeatsPerBar * recipe.beat;
    }
}

void RecipeReader::Play(RecipeLine& line)
{
    float start = 0;
    float stepSeconds = 0.1f;
    line.Take("at", start, 0, MaxSeconds);
    line.Take("step", stepSeconds, 0.001f, MaxSeconds);
    const Chord chord = Chord::Parse(line.Take("chord").value_or("C"));
    // Each play line gets a track of its own, even for an instrument used before.
    const Player player = TakePlayer(line, line.Argument(0), {});
    Pattern pattern;
    pattern.Append(line.Steps());
    for (const Pattern::Note& note : pattern.notes)
        AddNote(player, note, chord, start + float(note.step) * stepSeconds, stepSeconds);
}

void RecipeReader::PlayLayer(RecipeLine& line)
{
    float start = 0;
    line.Take("at", start, 0, MaxSeconds);
    // With an equal attack and release, a fade in and a fade out that overlap add up to 1. The
    // equality is also what makes NotePlayer fade noise by its power.
    const SoundLayer drone{.attack = LoopCrossfade, .release = LoopCrossfade};
    const size_t layer = AddLayer(line, recipe.loops ? drone : SoundLayer{});
    // A layer without a hold lasts as long as the loop, so the loop line and its length must come
    // before it.
    const float hold = recipe.layers[layer].hold > 0 ? recipe.layers[layer].hold : recipe.length;
    if (hold == 0)
        throw std::invalid_argument("the layer needs a decay or a hold");
    recipe.notes.push_back({.start = start, .hold = hold, .layer = layer});
}

size_t RecipeReader::AddLayer(RecipeLine& line, SoundLayer layer)
{
    using enum SoundLayer::Wave;
    static const std::map<std::string, SoundLayer::Wave> waves = {
        {"sine", Sine}, {"triangle", Triangle}, {"saw", Saw}, {"square", Square}, {"noise", Noise}};
    // Also the place where a misspelt command ends up, hence the wording of the error.
    layer.wave = Named(waves, line.Keyword(), "wave or command");
    TakeTone(line, layer);
    TakeEnvelope(line, layer);
    recipe.layers.push_back(std::move(layer));
    return recipe.layers.size() - 1;
}

RecipeReader::Player RecipeReader::TakePlayer(RecipeLine& line, const std::string& instrument, SoundTrack track)
{
    line.TakeGain("gain", track.gain);
    line.Take("pan", track.pan, -1, 1);
    line.Take("echo", track.echo, 0, 1);
    line.Take("reverb", track.reverb, 0, 1);
    line.Take("duck", track.duck, 0, 1);
    // The track goes in before its index is read from the size.
    recipe.tracks.push_back(track);
    return {Named(instruments, instrument, "instrument"), recipe.tracks.size() - 1,
            ParsePitch(line.Take("from").value_or("C4"))};
}

void RecipeReader::AddNote(const Player& player, const Pattern::Note& note, const Chord& chord, float start,
                           float stepSeconds)
{
    // A short gap lets a repeated note be heard as a new one.
    constexpr float GapSteps = 0.15f;
    // Every pitch sounds on every layer: a triad on an instrument of two layers makes six notes.
    for (const int pitch : note.Pitches(chord, player.lowest))
        for (const size_t layer : player.instrument) {
            const float ownHold = recipe.layers[layer].hold;
            // A layer's own hold wins over the written length. Otherwise a note of 2 steps at
            // 0.125 seconds holds for (2 - 0.15) * 0.125 = 0.231.
            const float hold = ownHold > 0 ? ownHold : (float(note.length) - GapSteps) * stepSeconds;
            recipe.notes.push_back({start, hold, FrequencyOf(pitch), note.gain, layer, player.track});
        }
}

void RecipeReader::AddPart(const Section& section, const Player& player, const Pattern& pattern)
{
    // Whole bars keep each repeat on a bar line, and a pattern of no steps would repeat below
    // without end.
    if (pattern.steps == 0 || pattern.steps % pattern.stepsPerBar != 0)
        throw std::invalid_argument("a pattern is not a whole number of bars");
    // With a beat of 0.5 seconds and 16 steps to the bar, a step lasts 4 * 0.5 / 16 = 0.125.
    const float stepSeconds = BeatsPerBar * recipe.beat / float(pattern.stepsPerBar);
    const int sectionSteps = int(section.bars) * pattern.stepsPerBar;
    for (int first = 0; first < sectionSteps; first += pattern.steps)
        for (const Pattern::Note& note : pattern.notes) {
            const int step = first + note.step;
            // With 16 steps to the bar and the chords C and G, step 40 lies in bar 2, counted from
            // 0, and gets C again.
            const Chord& chord = section.chords[size_t(step / pattern.stepsPerBar) % section.chords.size()];
            // The last repeat may run past the section and is cut: a pattern of 2 bars in a
            // section of 3 plays its first bar alone the second time.
            if (step < sectionSteps)
                AddNote(player, note, chord, songEnd + float(step) * stepSeconds, stepSeconds);
        }
}

float TailOf(const SoundRecipe& recipe)
{
    // A feedback of 0.5 loses 6.02 dB with each repeat, and 40 / 6.02 = 6.6 rounds up to 7
    // repeats.
    const float repeats = std::ceil(TailDecibels / (-20 * std::log10(recipe.echo.feedback)));
    // Echo and reverb die away side by side, so the longer one counts. The reverb's decay is taken
    // as its time to fall 60 dB, so 40 dB need two thirds of it.
    return std::max(recipe.echo.mix > 0 ? repeats * recipe.echo.time : 0,
                    recipe.reverb.mix > 0 ? recipe.reverb.decay * TailDecibels / 60 : 0);
}

SoundRecipe RecipeReader::Finish(const std::string& file)
{
    // Notes that start together keep the order in which they were added. The check below relies on
    // the last note being the latest to start.
    std::ranges::stable_sort(recipe.notes, {}, &SoundNote::start);
    if (recipe.loops) {
        // A loop gets no time for releases or tails; it is as long as its loop line or its song,
        // whichever is longer.
        recipe.length = std::max(recipe.length, songEnd);
    } else {
        for (const SoundNote& note : recipe.notes)
            recipe.length = std::max(recipe.length, note.start + note.hold + recipe.layers[note.layer].release);
        // The tail is added once, after the last release of any note has been found.
        recipe.length += TailOf(recipe);
    }
    if (recipe.notes.empty() || recipe.notes.back().start >= recipe.length)
        throw std::runtime_error(file + ": nothing sounds, or something starts after the loop's end");
    // A member is not moved out by a plain return, which would copy all the layers and notes.
    return std::move(recipe);
}

} // namespace

SoundRecipe SoundRecipe::Read(const std::string& file, std::string_view text)
{
    RecipeReader reader;
    reader.ReadFile(file, text);
    return reader.Finish(file);
}
