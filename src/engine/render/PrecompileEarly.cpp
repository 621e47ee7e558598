// The threads that make the first stage's described draws from the moment GL starts, and those that make behind a
// stage what it draws only once it is under way. Both work in contexts of their own, which share nothing with the
// display's.

#include "engine/render/Display.h"
#include "engine/render/Gl.h"
#include "engine/render/PrecompileDescription.h"
#include "engine/render/PrecompileReplay.h"
#include "engine/render/ShaderCache.h"

#include <deque>
#include <set>
#include <thread>
#include <utility>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace {

using Precompile::Named;
using Precompile::NamedProgram;

/// As many threads begin as a warm-up's replay takes, and when the first round meets a shader that is not in the
/// driver's cache, as many again: the game holds less this early. Each leaves as the game grows, once the peaks of all
/// that are left would not fit.
constexpr unsigned FirstThreads = 4;
constexpr unsigned MostThreads = 8;

/// The objects that a described draw uses, made alike in the calling thread's context: a program from its source, a
/// small texture of each kind sampled, a small target of each format, a zero buffer for each uniform block.
class Maker {
public:
    explicit Maker(const std::vector<std::array<std::string, 2>>& sources) : sources(sources) {}

    ~Maker()
    {
        for (const auto& [_, program] : programs)
            glDeleteProgram(program);
        for (const auto& [_, texture] : textures)
            glDeleteTextures(1, &texture);
        for (const auto& [key, target] : targets)
            std::get<0>(key) == GL_RENDERBUFFER ? glDeleteRenderbuffers(1, &target) : glDeleteTextures(1, &target);
        glDeleteBuffers(1, &uniforms);
    }

    Maker(const Maker&) = delete;
    Maker& operator=(const Maker&) = delete;

    /// `draw` names its program by its place in `sources`, counted from 1.
    bool Make(const Precompile::Draw& described, const Named& named)
    {
        Precompile::Draw draw = described;
        draw.program = ProgramFor(described.program - 1, named.program);
        if (!draw.program)
            return false;
        for (size_t unit = 0; unit < Precompile::Draw::Units; ++unit)
            if (draw.textures[unit])
                draw.textures[unit] = TextureFor(draw.sampled[unit]);
        size_t target = 0;
        for (Precompile::Attachment* attachment : {&draw.color, &draw.depth, &draw.stencil}) {
            const GLint format = named.internalFormats[target++];
            if (attachment->type != GL_NONE)
                attachment->name = TargetFor(attachment->type, format, draw.samples);
        }
        for (GLuint& buffer : draw.uniformBuffers)
            if (buffer)
                buffer = UniformBuffer();
        return replayer.Make(draw);
    }

private:
    GLuint ProgramFor(GLuint index, const NamedProgram& described)
    {
        if (const auto found = programs.find(index); found != programs.end())
            return found->second;
        GLuint& program = programs[index];
        try {
            program = Shader::Link(sources[index][0], sources[index][1]);
        } catch (const std::runtime_error&) {
            // Of a description older than the game: the warm-up compiles it, and tells what is wrong.
            return 0;
        }
        glUseProgram(program);
        for (const auto& [name, unit] : described.samplers)
            glUniform1i(glGetUniformLocation(program, name.c_str()), unit);
        for (const auto& [name, binding] : described.blocks)
            if (const GLuint block = glGetUniformBlockIndex(program, name.c_str()); block != GL_INVALID_INDEX)
                glUniformBlockBinding(program, block, GLuint(binding));
        return program;
    }

    /// As small as can have the same levels and sides of a power of two or not.
    GLuint TextureFor(const Precompile::Sampled& sampled)
    {
        auto [found, isNew] = textures.try_emplace(sampled, 0);
        if (!isNew)
            return found->second;
        const GLint levels = std::max(sampled.parameters.back(), 1);
        const GLsizei longest = GLsizei(1) << std::min(levels - 1, 12);
        const GLsizei width = sampled.widthIsPowerOfTwo ? longest : longest + (longest > 1 ? 1 : 2);
        const GLsizei height = sampled.heightIsPowerOfTwo ? 1 : 3;
        glGenTextures(1, &found->second);
        glBindTexture(GL_TEXTURE_2D, found->second);
        glTexStorage2D(GL_TEXTURE_2D, levels, GLenum(sampled.format), width, height);
        const std::array<GLenum, 15> parameters{GL_TEXTURE_MIN_FILTER,   GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S,
                                                GL_TEXTURE_WRAP_T,       GL_TEXTURE_WRAP_R,     GL_TEXTURE_COMPARE_MODE,
                                                GL_TEXTURE_COMPARE_FUNC, GL_TEXTURE_BASE_LEVEL, GL_TEXTURE_MAX_LEVEL,
                                                GL_TEXTURE_MIN_LOD,      GL_TEXTURE_MAX_LOD,    GL_TEXTURE_SWIZZLE_R,
                                                GL_TEXTURE_SWIZZLE_G,    GL_TEXTURE_SWIZZLE_B,  GL_TEXTURE_SWIZZLE_A};
        for (size_t i = 0; i < parameters.size(); ++i)
            glTexParameteri(GL_TEXTURE_2D, parameters[i], sampled.parameters[i]);
        return found->second;
    }

    GLuint TargetFor(GLenum type, GLint format, GLint samples)
    {
        auto [found, isNew] = targets.try_emplace({type, format, samples}, 0);
        if (!isNew)
            return found->second;
        if (type == GL_RENDERBUFFER) {
            glGenRenderbuffers(1, &found->second);
            glBindRenderbuffer(GL_RENDERBUFFER, found->second);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GLenum(format), 4, 4);
        } else {
            glGenTextures(1, &found->second);
            glBindTexture(GL_TEXTURE_2D, found->second);
            glTexStorage2D(GL_TEXTURE_2D, 1, GLenum(format), 4, 4);
        }
        return found->second;
    }

    GLuint UniformBuffer()
    {
        if (!uniforms) {
            const std::vector<char> zeros(size_t(Precompile::Integer(GL_MAX_UNIFORM_BLOCK_SIZE)));
            glGenBuffers(1, &uniforms);
            glBindBuffer(GL_UNIFORM_BUFFER, uniforms);
            glBufferData(GL_UNIFORM_BUFFER, GLsizeiptr(zeros.size()), zeros.data(), GL_STATIC_DRAW);
        }
        return uniforms;
    }

    const std::vector<std::array<std::string, 2>>& sources;
    Precompile::Replayer replayer;
    std::map<GLuint, GLuint> programs;
    std::map<Precompile::Sampled, GLuint> textures;
    std::map<std::tuple<GLenum, GLint, GLint>, GLuint> targets;
    GLuint uniforms = 0;
};

/// What the threads work from: the variants, and the sources of their programs, each compiled once. A variant whose
/// shader cannot be read is left out.
struct Job {
    explicit Job(std::vector<Named> variants)
    {
        std::vector<NamedProgram> programs;
        for (Named& variant : variants) {
            auto found = std::ranges::find(programs, variant.program);
            if (found == programs.end()) {
                try {
                    sources.push_back({Shader::Source(variant.program.shader + ".vert", variant.program.defines),
                                       Shader::Source(variant.program.shader + ".frag", variant.program.defines)});
                } catch (const std::exception&) {
                    continue;
                }
                programs.push_back(variant.program);
                found = programs.end() - 1;
            }
            Precompile::Draw draw = variant.draw;
            draw.program = GLuint(found - programs.begin()) + 1;
            described.push_back(draw);
            named.push_back(std::move(variant));
        }
    }

    std::vector<Named> named;
    /// The same, each with its program's place in `sources`, counted from 1.
    std::vector<Precompile::Draw> described;
    std::vector<std::array<std::string, 2>> sources;
};

/// The described draws, made on threads of their own, each in contexts that it makes itself and that share nothing
/// with the display's: the display's thread goes on drawing meanwhile. The job is a base, made before the queue, which
/// points into it.
class Early : private Job, public Precompile::Queue {
public:
    Early(Job job, int firstRound)
        : Job(std::move(job)),
          Queue(Precompile::ByProgram(described, size_t(firstRound), Weight(*this)), firstRound),
          made(described.size())
    {}

    ~Early() override { Join(); }

    /// Starts `first` threads, and `more` besides on the first shader that the driver's cache does not hold. Threads
    /// that `stay` do not leave for memory: as many are begun as have room for their peaks.
    void Start(unsigned first, unsigned more, bool stay = false)
    {
        extra = more;
        staying = stay;
        Add(first);
    }

    /// Waits for all the threads, also those begun meanwhile.
    void Join()
    {
        for (size_t i = 0;; ++i) {
            std::thread thread;
            {
                const std::scoped_lock lock(threadsMutex);
                if (i == threads.size())
                    return;
                thread = std::move(threads[i]);
            }
            if (thread.joinable())
                thread.join();
        }
    }

    size_t Threads()
    {
        const std::scoped_lock lock(threadsMutex);
        return threads.size();
    }

    /// Once the threads are done: the variants that they made, or found in the driver's cache.
    std::vector<Named> Made()
    {
        std::vector<Named> found;
        const bool all = FoundAll();
        for (size_t i = 0; i < named.size(); ++i)
            if (all || made[i])
                found.push_back(named[i]);
        return found;
    }

    /// Once the threads are done: whether the described variant at `index` was made.
    bool IsMade(size_t index) const { return made[index] != 0; }
    size_t Described() const { return named.size(); }
    int Retired() const { return retired.load(); }
    /// Whether all the threads have ended, of a job that begins none later.
    bool Ended() { return ended.load() == Threads(); }

private:
    /// A long shader takes long to compile: the lit ones 110 to 220 ms of processor time, the interface's 30 to 110.
    /// Begun first, they leave the short ones to share out at the end. What a stage draws only once it is under way
    /// comes after all that it draws before, since whatever is left of it at the warm-up is made behind the stage.
    static std::function<size_t(const Precompile::Program&)> Weight(const Job& job)
    {
        return [&job](const Precompile::Program& program) {
            const auto& [vertex, fragment] = job.sources[program.front()->program - 1];
            const bool now = std::ranges::any_of(program, [](const Precompile::Draw* draw) { return !draw->later.on; });
            return (now ? size_t(1) << 40 : 0) + program.size() * (vertex.size() + fragment.size());
        };
    }

    /// The game grows meanwhile, from some 80 MiB to 170 at the warm-up, and a thread's peak is what its compiler holds
    /// while it works: one that would not fit leaves.
    bool HasRoom()
    {
        if (staying || Precompile::RoomFor(working.load()))
            return true;
        ++retired;
        return false;
    }

    void OnMiss() override { Add(std::exchange(extra, 0)); }

    void Add(unsigned count)
    {
        const std::scoped_lock lock(threadsMutex);
        for (unsigned i = 0; i < count; ++i) {
            try {
                threads.emplace_back(&Early::Work, this);
            } catch (const std::system_error& error) {
                Tell(Log::Level::Debug,
                     fmt::format("could not start a thread to compile shaders early: {}", error.what()));
                return;
            }
        }
    }

    void Work()
    {
#ifdef __linux__
        // Where the cores are all taken, the display's thread goes first: its first picture is due at once, and what
        // it loads meanwhile is no less needed.
        setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 5);
#endif
        ++working;
        for (bool more = true; more;) {
            if (!HasRoom())
                break;
            void* context = Display::CreateLoneContext();
            if (!context || !Display::MakeLoneCurrent(context)) {
                Display::DestroyLoneContext(context);
                break;
            }
            try {
                Maker maker(sources);
                const auto make = [&](const Precompile::Draw& draw) {
                    const size_t index = size_t(&draw - described.data());
                    const bool drawn = maker.Make(draw, named[index]);
                    // A line that GL refuses, of a damaged or older file, made no code: the warm-up still has to.
                    const GLenum error = glGetError();
                    if (error != GL_NO_ERROR)
                        Tell(Log::Level::Debug, fmt::format("GL error {:#x} while compiling {} early", error,
                                                            named[index].program.shader));
                    made[index] = drawn && error == GL_NO_ERROR;
                    return made[index] != 0;
                };
                for (int i = 0; i < ProgramsPerContext && more; ++i)
                    more = (i == 0 || HasRoom()) && MakeNext(make);
            } catch (const std::exception& error) {
                Tell(Log::Level::Debug, fmt::format("could not compile shaders early: {}", error.what()));
                more = false;
            }
            // A description older than the game costs only time.
            if (const GLenum error = glGetError(); error != GL_NO_ERROR)
                Tell(Log::Level::Debug, fmt::format("GL error {:#x} while compiling shaders early", error));
            Display::DestroyLoneContext(context);
            Display::ReturnFreedMemory();
        }
        --working;
        ++ended;
    }

    /// Written by one thread each.
    std::vector<char> made;
    std::atomic<unsigned> working = 0;
    std::atomic<int> retired = 0;
    std::atomic<size_t> ended = 0;
    std::mutex threadsMutex;
    std::vector<std::thread> threads;
    unsigned extra = 0;
    bool staying = false;
};

/// The threads begun at launch.
struct Running {
    std::unique_ptr<Early> early;
    std::chrono::steady_clock::time_point start;
    /// Begun at launch from an empty cache.
    bool fromEmpty = false;
};

/// What threads make behind a stage of what it draws only once under way. The display's context counts it as made
/// already, so nothing waits for it.
struct Behind {
    std::unique_ptr<Early> early;
    std::chrono::steady_clock::time_point start;
    /// Its draws, in the order that the job describes them.
    std::vector<Precompile::Draw> later;
    unsigned threads = 0;
};

Running running;
/// From when the threads at launch that began from an empty cache are stopped for a warm-up until its replay asks.
bool emptyAtLaunch = false;
/// The first is at work, and each after it begins once the one before has ended: a stage that begins while threads are
/// still at work behind the one before neither waits for them nor adds threads beside them.
std::deque<Behind> behind;
/// What the early threads made, which later warm-ups need not replay.
std::vector<Named> madeEarly;

/// Threads that make what a stage draws only once it is under way, beside the stage: they are not waited for, and a
/// stage's first moments need the cores and the memory.
constexpr unsigned BehindThreads = 2;

long long MillisecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

/// Once its threads have ended: what they made is kept, which later warm-ups need not replay.
void Keep(Early& early, const char* where, std::chrono::steady_clock::time_point start,
          std::chrono::steady_clock::time_point waited)
{
    early.LogWhatWentWrong();
    std::vector<Named> made = early.Made();
    const auto now = std::chrono::steady_clock::now();
    Log::Debug("made {} of {} draws {} on {} threads, {} of which left for memory, in {} ms, {} of them waited for",
               made.size(), early.Described(), where, early.Threads(), early.Retired(), MillisecondsBetween(start, now),
               MillisecondsBetween(waited, now));
    std::ranges::move(made, std::back_inserter(madeEarly));
}

/// The threads begun at launch, which `stop` has end with the shaders that they are on.
void EndLaunch(bool stop)
{
    if (!running.early)
        return;
    if (stop)
        running.early->Stop();
    const auto waited = std::chrono::steady_clock::now();
    running.early->Join();
    Keep(*running.early, "early", running.start, waited);
    running = {};
    if (behind.empty())
        Display::EndLoneContexts();
}

/// The first job behind a stage, once its threads have ended, and begins the next one. What it could not make the
/// display's context no longer counts as made, but a display that closes forgets all it made anyway.
void EndFirstBehind(bool closing)
{
    Behind& first = behind.front();
    const auto waited = std::chrono::steady_clock::now();
    first.early->Join();
    Keep(*first.early, "behind the stage", first.start, waited);
    // A variant that followed a lead not made was made as its program's first, which is not the display's code.
    std::set<GLuint> unled;
    for (size_t i = 0; i < first.later.size(); ++i)
        if (first.later[i].lead.on && !first.early->IsMade(i))
            unled.insert(first.later[i].program);
    std::vector<Precompile::Draw> unmade;
    for (size_t i = 0; i < first.later.size(); ++i)
        if (!first.later[i].lead.on && (!first.early->IsMade(i) || unled.contains(first.later[i].program)))
            unmade.push_back(first.later[i]);
    behind.pop_front();
    if (!behind.empty()) {
        behind.front().start = std::chrono::steady_clock::now();
        behind.front().early->Start(behind.front().threads, 0, true);
    } else if (!running.early) {
        Display::EndLoneContexts();
    }
    if (unmade.empty() || closing)
        return;
    Log::Debug("could not make {} draws behind the stage, which the next warm-up that draws them makes", unmade.size());
    Precompile::NotMadeBehind(unmade);
}

} // namespace

void Precompile::BeginEarly()
{
    if (running.early || !Helps())
        return;
    Job job(ReadDescription());
    const unsigned threads = ThreadsFor(job.sources.size(), ResidentBytes(), MostThreads);
    if (threads == 0)
        return;
    // A cache that holds nothing need not be asked whether it holds the rest: all the threads begin at once, while the
    // game holds least.
    const bool empty = ShaderCache::IsEmpty();
    running.fromEmpty = empty;
    const unsigned first = empty ? threads : std::min(threads, FirstThreads);
    running.start = std::chrono::steady_clock::now();
    running.early = std::make_unique<Early>(std::move(job), empty ? 0 : int(first) + 1);
    running.early->Start(first, threads - first);
}

void Precompile::EndEarly()
{
    EndLaunch(false);
    while (!behind.empty())
        EndFirstBehind(false);
}

void Precompile::StopEarly()
{
    EndLaunch(true);
    // Those that have not begun are dropped, and the one at work ends with the shaders that it is on.
    while (behind.size() > 1)
        behind.pop_back();
    if (!behind.empty()) {
        behind.front().early->Stop();
        EndFirstBehind(true);
    }
}

bool Precompile::AfterAnEmptyCache()
{
    return std::exchange(emptyAtLaunch, false);
}

std::vector<Precompile::Draw> Precompile::TakeLater(std::vector<Draw>& draws)
{
    std::vector<Draw> later;
    std::erase_if(draws, [&](const Draw& draw) {
        if (!draw.later.on || !NameOf(draw, false))
            return false;
        later.push_back(draw);
        return true;
    });
    return later;
}

bool Precompile::MakingBehind(GLuint program)
{
    return std::ranges::any_of(behind, [&](const Behind& job) {
        return std::ranges::find(job.later, program, &Draw::program) != job.later.end();
    });
}

void Precompile::EndBehindWhenDone()
{
    while (!behind.empty() && behind.front().early->Ended())
        EndFirstBehind(false);
}

bool Precompile::MakeBehind(const std::vector<Draw>& later)
{
    EndLaunch(true);
    std::vector<Named> named;
    for (const Draw& draw : later)
        if (std::optional<Named> each = NameOf(draw, true))
            named.push_back(std::move(*each));
    Job job(std::move(named));
    if (job.named.size() != later.size())
        return false;
    // They stay until all is made, so the room that a thread at launch keeps for the game to grow by, as it does in the
    // warm-up that follows and the stage, is kept for all of them from the start. Threads at work behind a stage before
    // have room kept already, and the next job's threads take their place once they have ended.
    unsigned threads = 0;
    if (behind.empty()) {
        threads = ThreadsFor(job.sources.size(), ResidentBytes(), BehindThreads);
        while (threads > 0 && !RoomFor(threads))
            --threads;
    } else {
        threads = unsigned(std::min(size_t(behind.back().threads), job.sources.size()));
    }
    if (threads == 0)
        return false;
    // Whatever the cache holds, all of it is made.
    behind.push_back({std::make_unique<Early>(std::move(job), 0), std::chrono::steady_clock::now(), later, threads});
    if (behind.size() == 1)
        behind.front().early->Start(threads, 0, true);
    else
        Log::Debug("{} draws to make behind the stage once the threads behind the one before have ended", later.size());
    return true;
}

void Precompile::DropMadeEarly(std::vector<Draw>& draws)
{
    // What is made behind a stage was counted as made by the display's context, so nothing here waits for it.
    if (running.early)
        emptyAtLaunch = running.fromEmpty;
    EndLaunch(true);
    EndBehindWhenDone();
    if (madeEarly.empty())
        return;
    std::erase_if(draws, [](const Draw& draw) {
        const std::optional<Named> named = NameOf(draw, false);
        return named && std::ranges::any_of(madeEarly, [&](const Named& early) { return early.Same(*named); });
    });
}
