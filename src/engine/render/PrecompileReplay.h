#pragma once

// How recorded draws are made again on other threads, for the replay at a warm-up and the one begun at launch.

#include "engine/base/Log.h"
#include "engine/render/Precompile.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Precompile {

inline GLint Integer(GLenum what)
{
    GLint value = 0;
    glGetIntegerv(what, &value);
    return value;
}

void Switch(GLenum capability, bool on);
/// All of a draw's state but what it draws with and into.
void SetFixedState(const Draw& draw);
/// Each sampler of the program, by name, with the unit that it reads.
std::vector<std::pair<std::string, GLint>> Samplers(GLuint program);

/// Of the whole process, or 0 where that cannot be told.
size_t ResidentBytes();
/// How many threads to replay on, `most` at most, beside the calling one, with `resident` bytes held by the game.
unsigned ThreadsFor(size_t programs, size_t resident, unsigned most);
/// Whether the game has room for so many threads that compile, with what they hold now, as it grows.
bool RoomFor(unsigned threads);
/// What a thread that compiles shaders adds to the game at its peak, some 10 MiB for the largest.
constexpr size_t ThreadPeak = size_t(10) << 20;
/// While one lasts, ThreadsFor and RoomFor weigh the game against `bytes` instead of what it means to hold at most: a
/// test sets it beside what its process holds, which the tests before it leave unlike a game's.
class Budget {
public:
    explicit Budget(size_t bytes);
    ~Budget();
    Budget(const Budget&) = delete;
    Budget& operator=(const Budget&) = delete;

private:
    size_t was;
};
/// How many contexts Replay has made.
int ContextsMade();

bool Describing();
/// Notes the draws for Description.
void Describe(const std::vector<Draw>& draws);
/// Whether the threads at launch, which began from an empty driver's cache, were stopped for the warm-up whose replay
/// asks, once: that replay finds none of its draws there.
bool AfterAnEmptyCache();
/// Waits for the early threads to end the shaders that they are on, and drops what they made: the replay makes the
/// rest with as many threads as fit beside what the game holds now.
void DropMadeEarly(std::vector<Draw>& draws);

/// Takes out of `draws` those drawn only within a Later that threads can make in contexts of their own.
std::vector<Draw> TakeLater(std::vector<Draw>& draws);
/// Begins making them there while the stage goes on, on as many threads as have room for their peaks, which stay until
/// all is made, or once the threads behind the stage before have ended, on as many as they were. False, and none are
/// made, where too few would fit.
bool MakeBehind(const std::vector<Draw>& later);
/// Whether those threads are still making a draw of the program.
bool MakingBehind(GLuint program);
/// Of the draws that they were given, those that they could not make: the display's context does not count them as
/// made, and the next warm-up that draws them makes them before its stage begins.
void NotMadeBehind(const std::vector<Draw>& draws);

/// The draws of one program.
using Program = std::vector<const Draw*>;
/// Grouped by their program, the heaviest first, by default those with the most draws, and then with a first round of
/// `round` from all over the list moved to its front.
std::vector<Program> ByProgram(const std::vector<Draw>& draws, size_t round,
                               const std::function<size_t(const Program&)>& weight = &Program::size);

/// Draws in a context of its own what the recorded draws would, but into nothing: the scissor box is empty. The driver
/// makes a shader's code when it checks the state at a draw, whatever the draw then covers.
class Replayer {
public:
    Replayer();
    ~Replayer();
    Replayer(const Replayer&) = delete;
    Replayer& operator=(const Replayer&) = delete;

    /// False when it cannot be made here.
    bool Make(const Draw& draw);

private:
    /// Framebuffers are not shared, but what they draw into is.
    GLuint Framebuffer(const Draw& draw);
    /// The same layout over buffers of its own, one for each that the draw read from and one for each attribute
    /// apart, so that the driver groups the attributes as it did there. The vertices are all zero.
    GLuint VertexArray(const Draw& draw);

    GLuint indices = 0;
    std::vector<GLuint> buffers;
    std::map<std::array<Attachment, 3>, GLuint> framebuffers;
    std::map<std::array<Attribute, Draw::Attributes>, GLuint> arrays;
};

/// The programs to make, shared out to threads as they come free, each to one thread only, so that no two contexts
/// make variants of it at once.
class Queue {
public:
    /// `firstRound` is how many programs, the first ones, tell whether the driver's cache holds the rest: more than one
    /// round of the threads, since a small shader compiles about as quickly as a large one is read. It is set before
    /// any thread begins, since the first may be done before the last is started.
    Queue(std::vector<Program> programs, int firstRound);
    virtual ~Queue() = default;
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;

    /// Makes the next program's draws with `make`, which returns whether it made one. False when there was none left.
    bool MakeNext(const std::function<bool(const Draw&)>& make);
    /// Takes no more programs.
    void Stop();
    /// Whether the first round found all its programs in the driver's cache, and so stopped there.
    bool FoundAll();
    /// Keeps a message for LogWhatWentWrong.
    void Tell(Log::Level level, std::string message);
    /// On the display's thread once the others have ended, since the log's listeners expect no other.
    void LogWhatWentWrong() const;
    /// Of the draws given, not counting those that only lead a program's.
    int Made() const { return made.load(); }

protected:
    static constexpr int ProgramsPerContext = 2;

    /// On the thread that met it, once: a program of the first round was not in the driver's cache.
    virtual void OnMiss() {}

    const std::vector<Program> programs;
    std::mutex mutex;
    size_t next = 0;

private:
    /// Compiling a shader for a draw takes 13 ms of processor time for the smallest and 40 to 120 for most; reading it
    /// from the cache 3 to 7, and up to 11 on a busy machine, whose threads share the cores' caches. Room is left on
    /// that side: one draw of the first round taken for compiled has a warm cache read all over again, while the round
    /// always holds large shaders.
    static constexpr auto FoundWithin = std::chrono::milliseconds(20);

    /// The programs that tell whether the cache holds the rest, how many of them are done, and whether one was not
    /// found there.
    const int firstRound;
    int probed = 0;
    bool missed = false;
    bool foundAll = false;
    std::atomic<int> made = 0;
    std::vector<std::pair<Log::Level, std::string>> wentWrong;
};

} // namespace Precompile
