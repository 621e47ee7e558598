#include "engine/render/PrecompileReplay.h"

#include "engine/render/Display.h"
#include "engine/render/Gl.h"

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <set>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr unsigned MostThreads = 4;
/// What the game means to hold at most on software GL: a replay begun when the game holds much is given fewer threads,
/// and takes longer, rather than lift the game's peak.
constexpr size_t MemoryBudget = size_t(216) << 20;
/// What ThreadsFor and RoomFor weigh the game against, which a Budget sets for a while. The threads that compile early
/// read it as they leave for memory.
std::atomic<size_t> budget = MemoryBudget;
/// By all replays.
std::atomic<int> contextsMade = 0;

/// On the display's thread, as all the replay's contexts are made.
void* NewContext()
{
    void* context = Display::CreateSharedContext();
    contextsMade += context != nullptr;
    return context;
}

size_t TypeSize(GLenum type)
{
    switch (type) {
    case GL_BYTE:
    case GL_UNSIGNED_BYTE: return 1;
    case GL_SHORT:
    case GL_UNSIGNED_SHORT:
    case GL_HALF_FLOAT: return 2;
    default: return 4;
    }
}

/// Of the calling thread, which other programs on a busy machine do not stretch as they do the clock's.
std::chrono::nanoseconds ProcessorTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// Moves `count` programs from all over the list to its front, keeping their order, so that the first round, whose
/// times tell whether the driver's cache holds the rest, looks at all of it: a screen before may have drawn the
/// programs with the most draws, which come first, and none of the others.
void SpreadFirstRound(std::vector<Precompile::Program>& programs, size_t count)
{
    if (programs.size() <= count)
        return;
    std::vector<Precompile::Program> ordered;
    std::vector<bool> taken(programs.size());
    for (size_t i = 0; i < count; ++i) {
        const size_t at = i * programs.size() / count;
        taken[at] = true;
        ordered.push_back(std::move(programs[at]));
    }
    for (size_t i = 0; i < programs.size(); ++i)
        if (!taken[i])
            ordered.push_back(std::move(programs[i]));
    programs = std::move(ordered);
}

} // namespace

void Precompile::Switch(GLenum capability, bool on)
{
    on ? glEnable(capability) : glDisable(capability);
}

void Precompile::SetFixedState(const Draw& draw)
{
    Switch(GL_BLEND, draw.blend);
    const auto& functions = draw.blendFunctions;
    glBlendFuncSeparate(GLenum(functions[0]), GLenum(functions[1]), GLenum(functions[2]), GLenum(functions[3]));
    glBlendEquationSeparate(GLenum(draw.blendEquations[0]), GLenum(draw.blendEquations[1]));
    glColorMask(draw.colorMask[0], draw.colorMask[1], draw.colorMask[2], draw.colorMask[3]);
    Switch(GL_DITHER, draw.dither);
    Switch(GL_SAMPLE_ALPHA_TO_COVERAGE, draw.alphaToCoverage);
    Switch(GL_DEPTH_TEST, draw.depthTest);
    glDepthFunc(GLenum(draw.depthFunction));
    glDepthMask(draw.depthMask);
    Switch(GL_CULL_FACE, draw.cull);
    glCullFace(GLenum(draw.cullFace));
    glFrontFace(GLenum(draw.frontFace));
    Switch(GL_POLYGON_OFFSET_FILL, draw.polygonOffset);
    glPolygonOffset(draw.offsetFactor, draw.offsetUnits);
}

Precompile::Replayer::Replayer()
{
    glGenBuffers(1, &indices);
    glBindBuffer(GL_COPY_WRITE_BUFFER, indices);
    constexpr std::array<std::uint32_t, 3> triangle{0, 1, 2};
    glBufferData(GL_COPY_WRITE_BUFFER, sizeof(triangle), triangle.data(), GL_STATIC_DRAW);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    glViewport(0, 0, 1, 1);
}

Precompile::Replayer::~Replayer()
{
    for (const auto& [_, framebuffer] : framebuffers)
        glDeleteFramebuffers(1, &framebuffer);
    for (const auto& [_, array] : arrays)
        glDeleteVertexArrays(1, &array);
    glDeleteBuffers(GLsizei(buffers.size()), buffers.data());
    glDeleteBuffers(1, &indices);
}

bool Precompile::Replayer::Make(const Draw& draw)
{
    if (draw.stencilTest || (draw.framebuffer == 0 && !Display::Window()))
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, draw.framebuffer ? Framebuffer(draw) : 0);
    glUseProgram(draw.program);

    SetFixedState(draw);
    for (GLuint binding = 0; binding < draw.uniformBuffers.size(); ++binding)
        glBindBufferBase(GL_UNIFORM_BUFFER, binding, draw.uniformBuffers[binding]);
    for (size_t unit = 0; unit < draw.textures.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + GLenum(unit));
        glBindTexture(GL_TEXTURE_2D, draw.textures[unit]);
    }

    if (draw.indexed) {
        glBindVertexArray(VertexArray(draw));
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    } else {
        glBindVertexArray(0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    return true;
}

GLuint Precompile::Replayer::Framebuffer(const Draw& draw)
{
    const std::array key{draw.color, draw.depth, draw.stencil};
    auto [found, isNew] = framebuffers.try_emplace(key, 0);
    if (!isNew)
        return found->second;
    glGenFramebuffers(1, &found->second);
    glBindFramebuffer(GL_FRAMEBUFFER, found->second);
    const std::array points{GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT};
    for (size_t i = 0; i < key.size(); ++i) {
        if (key[i].type == GL_TEXTURE)
            glFramebufferTexture2D(GL_FRAMEBUFFER, points[i], GL_TEXTURE_2D, key[i].name, 0);
        else if (key[i].type == GL_RENDERBUFFER)
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, points[i], GL_RENDERBUFFER, key[i].name);
    }
    return found->second;
}

GLuint Precompile::Replayer::VertexArray(const Draw& draw)
{
    auto [found, isNew] = arrays.try_emplace(draw.attributes, 0);
    if (!isNew)
        return found->second;
    glGenVertexArrays(1, &found->second);
    glBindVertexArray(found->second);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    // An attribute apart is keyed by its location, which no buffer's name below the first one can equal.
    const auto keyOf = [&](GLuint location) {
        const Attribute& attribute = draw.attributes[location];
        return attribute.apart ? location : attribute.buffer + GLuint(draw.attributes.size());
    };
    std::map<GLuint, size_t> sizes;
    for (GLuint location = 0; location < draw.attributes.size(); ++location) {
        const Attribute& attribute = draw.attributes[location];
        const size_t size = attribute.components * TypeSize(attribute.type);
        const size_t stride = attribute.stride ? size_t(attribute.stride) : size;
        if (attribute.enabled)
            sizes[keyOf(location)] = std::max(sizes[keyOf(location)], attribute.offset + 3 * stride + size);
    }
    std::map<GLuint, GLuint> own;
    for (const auto& [original, size] : sizes) {
        const std::vector<char> zeros(size);
        GLuint& buffer = own[original];
        glGenBuffers(1, &buffer);
        buffers.push_back(buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(size), zeros.data(), GL_STATIC_DRAW);
    }
    for (GLuint location = 0; location < draw.attributes.size(); ++location) {
        const Attribute& attribute = draw.attributes[location];
        if (!attribute.enabled)
            continue;
        glBindBuffer(GL_ARRAY_BUFFER, own[keyOf(location)]);
        glEnableVertexAttribArray(location);
        const void* offset = Gl::Offset(attribute.offset);
        if (attribute.integer)
            glVertexAttribIPointer(location, attribute.components, attribute.type, attribute.stride, offset);
        else
            glVertexAttribPointer(location, attribute.components, attribute.type, GLboolean(attribute.normalized),
                                  attribute.stride, offset);
        glVertexAttribDivisor(location, GLuint(attribute.divisor));
    }
    return found->second;
}

Precompile::Queue::Queue(std::vector<Program> programs, int firstRound)
    : programs(std::move(programs)), firstRound(firstRound)
{}

bool Precompile::Queue::MakeNext(const std::function<bool(const Draw&)>& make)
{
    const Program* program = nullptr;
    size_t taken = 0;
    {
        const std::scoped_lock lock(mutex);
        if (next == programs.size())
            return false;
        taken = next++;
        program = &programs[taken];
    }
    const auto start = ProcessorTime();
    for (const Draw* draw : *program)
        if (make(*draw) && !draw->lead.on)
            made.fetch_add(1, std::memory_order_relaxed);
    // The code is made when the draw is checked; the rest goes with the context.
    const auto took = ProcessorTime() - start;
    std::unique_lock lock(mutex);
    // When the first round's draws all took little, they were found in the driver's cache, which then likely holds
    // the rest too, and the real warm-up would only read it all a second time. When one of them did not, an earlier
    // screen made only some, and the replay goes on to the end, whatever it finds.
    if (taken >= size_t(firstRound))
        return true;
    const bool wasMissed = std::exchange(missed, missed || took >= FoundWithin * std::ssize(*program));
    if (++probed == firstRound && !missed) {
        foundAll = true;
        next = programs.size();
    }
    if (missed && !wasMissed) {
        lock.unlock();
        OnMiss();
    }
    return true;
}

void Precompile::Queue::Stop()
{
    const std::scoped_lock lock(mutex);
    next = programs.size();
}

bool Precompile::Queue::FoundAll()
{
    const std::scoped_lock lock(mutex);
    return foundAll;
}

void Precompile::Queue::Tell(Log::Level level, std::string message)
{
    const std::scoped_lock lock(mutex);
    wentWrong.emplace_back(level, std::move(message));
}

void Precompile::Queue::LogWhatWentWrong() const
{
    for (const auto& [level, message] : wentWrong)
        Log::Write(level, message);
}

namespace {

/// The queue with the contexts that the threads let go of and are given. A context keeps what it made until it is
/// destroyed, some 0.5 to 1 MiB a shader, so each thread is given a new one every few programs. Contexts are made and
/// destroyed on the thread that opened the display, which draws nothing meanwhile: a draw in the display's context
/// crashed now and then inside the driver while the other contexts drew with the same textures and targets.
class Pool : public Precompile::Queue {
public:
    using Queue::Queue;

    /// On a thread of the pool: makes programs in `context`, and in the next ones it is given, until none are left.
    void Work(void* context)
    {
        while (context) {
            if (Display::MakeCurrent(context)) {
                try {
                    Precompile::Replayer replayer;
                    const auto make = [&](const Precompile::Draw& draw) { return replayer.Make(draw); };
                    for (int i = 0; i < ProgramsPerContext; ++i)
                        if (!MakeNext(make))
                            break;
                } catch (const std::exception& error) {
                    Tell(Log::Level::Warning, fmt::format("could not compile shaders ahead: {}", error.what()));
                    Stop();
                }
                // The context is new, so whatever went wrong in it went wrong here.
                if (const GLenum error = glGetError(); error != GL_NO_ERROR)
                    Tell(Log::Level::Error, fmt::format("GL error {:#x} while compiling shaders ahead", error));
                // Letting go only flushes; the display's thread destroys the context next, while others still draw
                // into the same targets.
                glFinish();
                Display::MakeCurrent(nullptr);
            } else {
                Stop();
            }
            context = Exchange(context);
        }
        const std::scoped_lock lock(mutex);
        --working;
        changed.notify_all();
    }

    /// On the display's thread, with its context current, until the threads of the pool are done.
    void Serve(int threads)
    {
        std::unique_lock lock(mutex);
        working = threads;
        contexts = threads;
        while (working > 0) {
            if (!spent.empty()) {
                void* context = spent.back();
                spent.pop_back();
                const bool more = next < programs.size();
                lock.unlock();
                Display::DestroySharedContext(context);
                void* fresh = more ? NewContext() : nullptr;
                lock.lock();
                contexts += fresh != nullptr;
                given.push_back(fresh);
                changed.notify_all();
                // What a destroyed context held stays the process's until handed back, and over all of a replay's
                // contexts that came to some 30 MiB at its end.
                lock.unlock();
                Display::ReturnFreedMemory();
                lock.lock();
                continue;
            }
            // A thread that comes free takes a spare context, instead of waiting for one to be made.
            if (next < programs.size() && given.empty()) {
                lock.unlock();
                void* spare = NewContext();
                lock.lock();
                if (spare) {
                    ++contexts;
                    given.push_back(spare);
                    changed.notify_all();
                    continue;
                }
            }
            changed.wait(lock);
        }
        // Spares that no thread took, and what the last ones let go of.
        for (void* context : given)
            Display::DestroySharedContext(context);
        for (void* context : spent)
            Display::DestroySharedContext(context);
    }

    /// How many were made, counting the first ones.
    int Contexts() const { return contexts; }

private:
    /// Hands `context` over to be destroyed, and returns the next one to work in, or null when that is all.
    void* Exchange(void* context)
    {
        std::unique_lock lock(mutex);
        spent.push_back(context);
        changed.notify_all();
        changed.wait(lock, [this] { return !given.empty(); });
        void* fresh = given.back();
        given.pop_back();
        return fresh;
    }

    std::condition_variable changed;
    int working = 0;
    std::vector<void*> spent;
    std::vector<void*> given;
    int contexts = 0;
};

/// A program's draws times the length of its sources, by which the lit ones come before the interface's: a long
/// shader takes long to compile, 110 to 220 ms of processor time against 30 to 110. A program that the game did not
/// link counts by its draws alone.
std::function<size_t(const Precompile::Program&)> CompileWeight()
{
    return [lengths = std::make_shared<std::map<GLuint, size_t>>()](const Precompile::Program& program) {
        const GLuint name = program.front()->program;
        auto [found, isNew] = lengths->try_emplace(name, 1);
        if (const Shader* shader = isNew ? Shader::Find(name) : nullptr) {
            try {
                found->second = Shader::Source(shader->Name() + ".vert", shader->Defines()).size() +
                                Shader::Source(shader->Name() + ".frag", shader->Defines()).size();
            } catch (const std::exception&) {
            }
        }
        return program.size() * found->second;
    };
}

} // namespace

/// The address sanitizer's shadow and quarantine hold several
/// times what the game does, which says nothing of what the game would hold without it.
size_t Precompile::ResidentBytes()
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return 0;
#endif
#endif
    size_t all = 0;
    size_t resident = 0;
    std::ifstream("/proc/self/statm") >> all >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
}

/// None where there is memory for only one: the game would hold as
/// much as when the warm-up compiles the code itself, and wait as long, and then the warm-up would read it all again.
unsigned Precompile::ThreadsFor(size_t programs, size_t resident, unsigned most)
{
    const size_t bytes = budget;
    const size_t room = resident == 0 ? most : resident < bytes ? (bytes - resident) / ThreadPeak : 0;
    if (room < 2)
        return 0;
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 2u);
    return unsigned(std::min({size_t(cores), size_t(most), programs, room}));
}

Precompile::Budget::Budget(size_t bytes) : was(budget.exchange(bytes)) {}

Precompile::Budget::~Budget()
{
    budget = was;
}

int Precompile::ContextsMade()
{
    return contextsMade;
}

bool Precompile::RoomFor(unsigned threads)
{
    // What the threads hold is in the resident figure already, about half of a peak each on the average, and the game
    // grows beside them as a stage is set up, by some 10 MiB at a time: room is kept for that too.
    const size_t resident = ResidentBytes();
    return resident == 0 || resident + 2 * ThreadPeak + threads * ThreadPeak / 2 <= budget;
}

std::vector<Precompile::Program> Precompile::ByProgram(const std::vector<Draw>& draws, size_t round,
                                                       const std::function<size_t(const Program&)>& weight)
{
    std::map<GLuint, Program> byProgram;
    for (const Draw& draw : draws)
        if (draw.program)
            byProgram[draw.program].push_back(&draw);
    std::vector<Program> programs;
    for (auto& [_, its] : byProgram)
        programs.push_back(std::move(its));
    std::ranges::stable_sort(programs, std::greater{}, weight);
    SpreadFirstRound(programs, round);
    return programs;
}

int Precompile::Replay(const std::vector<Draw>& draws)
{
    const bool afterAnEmptyCache = AfterAnEmptyCache();
    std::set<GLuint> programs;
    for (const Draw& draw : draws)
        if (draw.program)
            programs.insert(draw.program);
    if (programs.empty())
        return 0;
    // All that is drawn has been linked, and the compiler's tables of built-in functions, some 6 MiB, would only add to
    // the threads' peak; whatever is linked later builds them again.
    glReleaseShaderCompiler();
    Display::ReturnFreedMemory();
    // This thread only makes and destroys their contexts, so each core can take one.
    const size_t resident = ResidentBytes();
    const unsigned wanted = ThreadsFor(programs.size(), resident, MostThreads);
    if (wanted == 0) {
        Log::Debug("left {} draws to the warm-up, with {} MiB resident", draws.size(), resident >> 20);
        return 0;
    }
    // After threads that began from an empty cache, nothing that they left is in it, and asking would only have a
    // long shader begin after the round's short ones.
    const int firstRound = afterAnEmptyCache ? 0 : int(wanted) + 1;

    const auto start = std::chrono::steady_clock::now();
    // Software GL fills pixels on threads of its own, after the draw has returned, and only the context that drew
    // knows of it: another one that draws into the same targets, or samples them, does not wait. The frame before
    // and the recorded run's clears must be done before the other contexts touch what they drew into.
    glFinish();
    // The threads take the programs in turn, the longest to compile first, after a first round from all over the
    // list: one begun last holds the warm-up up by all of its time.
    Pool pool(ByProgram(draws, size_t(firstRound), CompileWeight()), firstRound);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < wanted; ++i) {
        void* context = NewContext();
        if (!context)
            break;
        try {
            threads.emplace_back(&Pool::Work, &pool, context);
        } catch (const std::system_error& error) {
            Log::Warning("could not start a thread to compile shaders: {}", error.what());
            Display::DestroySharedContext(context);
            break;
        }
    }
    if (!threads.empty())
        pool.Serve(int(threads.size()));
    for (std::thread& thread : threads)
        thread.join();
    pool.LogWhatWentWrong();
    // What the other threads held stays theirs until handed back, and would add to the real warm-up's peak.
    Display::ReturnFreedMemory();
    // The leads are no draws of the stage's, and are not counted among what was made either.
    Log::Debug("made {} of {} draws ahead on {} threads in {} ms, with {} contexts, from {} MiB resident", pool.Made(),
               std::ranges::count_if(draws, [](const Draw& draw) { return !draw.lead.on; }), threads.size(),
               std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count(),
               pool.Contexts(), resident >> 20);
    return pool.Made();
}
