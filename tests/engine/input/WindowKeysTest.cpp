#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/WindowEvents.h"
#include "engine/render/Display.h"
#include "engine/render/Gl.h"
#include "support/Harness.h"
#include "support/ScreenTriangle.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

bool IsInstalled(const std::string& program)
{
    return std::system(("command -v " + program + " >/dev/null").c_str()) == 0;
}

/// An X server of the test's own, whose keyboard xdotool presses as a player's fingers would.
class VirtualScreen {
public:
    explicit VirtualScreen(const std::vector<std::string>& options)
    {
        // The server is given its number rather than left to pick one, which now and then gave a server that never
        // answered beside the other case's. Numbers far from the usual ones, spread by process, keep clear of other
        // servers on the machine and of the case run beside this one; a number in use makes the server end at once.
        const int first = 200 + static_cast<int>(getpid() % 3000) * 3;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int number = first; number < first + 12 && name.empty() && std::chrono::steady_clock::now() < end;
             ++number)
            Start(number, options);
    }
    ~VirtualScreen() { Stop(); }
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    const std::string& Name() const { return name; }
    /// What the servers that did not start said, to tell why.
    const std::string& Said() const { return said; }
    void Keys(const std::string& what) const
    {
        EXPECT_EQ(std::system(("DISPLAY=" + name + " xdotool " + what).c_str()), 0) << what;
    }

private:
    void Start(int number, const std::vector<std::string>& options)
    {
        const std::string candidate = ":" + std::to_string(number);
        if (access(("/tmp/.X" + std::to_string(number) + "-lock").c_str(), F_OK) == 0)
            return;
        std::vector<std::string> words{"Xvfb", candidate, "-screen", "0", "800x400x24", "-nolisten", "tcp"};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        std::string log = (std::filesystem::temp_directory_path() / "fivelane-xvfb-XXXXXX").string();
        const int logFile = mkstemp(log.data());
        // Forked rather than spawned, so that the server is told to end when the test dies, a crash included.
        const pid_t test = getpid();
        server = fork();
        if (server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != test)
                _exit(127);
            if (logFile >= 0)
                dup2(logFile, STDERR_FILENO);
            execvp("Xvfb", arguments.data());
            _exit(127);
        }
        const bool spawned = server > 0;
        if (logFile >= 0)
            close(logFile);
        if (!spawned)
            server = 0;
        // Beside a whole suite of drawing tests a server can take seconds to answer.
        for (int tries = 0; spawned && tries < 200; ++tries) {
            if (!Running())
                break;
            // Another server that holds the number answers too, until ours finds it taken and ends.
            if (Answers(candidate) && Running()) {
                name = candidate;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (name.empty()) {
            Stop();
            said += candidate + (spawned ? "" : " could not be run") + ":\n" + Read(log);
        }
        if (logFile >= 0)
            std::filesystem::remove(log);
    }

    void Stop()
    {
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
        server = 0;
    }

    /// Reaps a server that has ended, whose number the system may then give to any other process.
    bool Running()
    {
        if (server > 0 && waitpid(server, nullptr, WNOHANG) != 0)
            server = 0;
        return server > 0;
    }

    static bool Answers(const std::string& display)
    {
        return std::system(("DISPLAY=" + display + " xdotool getmouselocation >/dev/null 2>&1").c_str()) == 0;
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream file(path);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    pid_t server = 0;
    std::string name;
    std::string said;
};

struct KeyCase {
    const char* name;
    std::vector<std::string> serverOptions;
    /// What the key held across is to the game, and to xdotool: a key's name, or its number on the server.
    Key key = Key::Right;
    const char* held = "Right";
    /// For setxkbmap, once the window is open: the server starts over, with its first layout, once no client is left.
    const char* layout = "";
};

class WindowKeys : public testing::TestWithParam<KeyCase> {};

} // namespace

TEST_P(WindowKeys, AKeyHeldAcrossAFocusChangeActsOnceAndAKeyPressedAfterItAtOnce)
{
    if (!IsInstalled("Xvfb") || !IsInstalled("xdotool"))
        GTEST_SKIP() << "needs Xvfb and xdotool";
    unsetenv("WAYLAND_DISPLAY");
    // On a busy machine a server now and then goes between answering and the window's opening; another is started.
    std::optional<VirtualScreen> screen;
    for (int attempt = 1;; ++attempt) {
        screen.emplace(GetParam().serverOptions);
        ASSERT_FALSE(screen->Name().empty()) << "the X server did not start:\n" << screen->Said();
        setenv("DISPLAY", screen->Name().c_str(), 1);
        try {
            Display::OpenWindow("Fivelane", 320, 320, false);
            break;
        } catch (const std::exception& error) {
            if (attempt == 3)
                FAIL() << error.what();
        }
    }
    SDL_Window* game = Display::Window();
    SDL_ShowWindow(game);
    const KeyCase& keys = GetParam();
    if (*keys.layout)
        ASSERT_EQ(std::system(fmt::format("setxkbmap -display {} {}", screen->Name(), keys.layout).c_str()), 0);
    SDL_Window* other = SDL_CreateWindow("Other", 400, 0, 320, 320, SDL_WINDOW_SHOWN);
    ASSERT_NE(other, nullptr);

    int presses = 0;
    const auto frameUntil = [&](const std::function<bool()>& done, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            WindowEvents::Pump();
            RunFrames(1);
            presses += Input::Pressed(keys.key);
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    };
    const auto focus = [&](SDL_Window* window) {
        // A window that is not mapped yet refuses the focus.
        return frameUntil(
            [&] {
                if (SDL_GetKeyboardFocus() != window)
                    SDL_SetWindowInputFocus(window);
                return SDL_GetKeyboardFocus() == window;
            },
            5);
    };

    ASSERT_TRUE(focus(game));
    screen->Keys(fmt::format("keydown {}", keys.held));
    ASSERT_TRUE(frameUntil([&] { return Input::Held(keys.key); }, 5));
    ASSERT_TRUE(focus(other));
    EXPECT_FALSE(Input::Held(keys.key));
    frameUntil([] { return false; }, 0.3);
    ASSERT_TRUE(focus(game));
    // Long enough for the key to repeat many times where it repeats.
    frameUntil([] { return false; }, 0.4);
    EXPECT_EQ(presses, 1) << "the key held while the focus came back acted again";
    EXPECT_TRUE(Input::Held(keys.key)) << "the key held while the focus came back is not held";

    screen->Keys(fmt::format("keyup {}", keys.held));
    EXPECT_TRUE(frameUntil([&] { return !Input::Held(keys.key); }, 2)) << "the key's release was missed";
    screen->Keys(fmt::format("key {}", keys.held));
    EXPECT_TRUE(frameUntil([&] { return presses == 2; }, 2)) << "a press after the focus came back did not act";

    SDL_DestroyWindow(other);
    Display::Close();
}

INSTANTIATE_TEST_SUITE_P(Window, WindowKeys,
                         testing::Values(KeyCase{"KeysRepeat", {"-ardelay", "100", "-arinterval", "20"}},
                                         // The window then never tells of the release of a key held across.
                                         KeyCase{"KeysDoNotRepeat", {"-ardelay", "60000"}},
                                         // The boosters' digits are keys by their place; this layout has other
                                         // symbols there, and the digits elsewhere. 10 is the place of the 1.
                                         KeyCase{"DigitsElsewhere",
                                                 {"-ardelay", "100", "-arinterval", "20"},
                                                 Key::Digit1,
                                                 "10",
                                                 "-layout us -variant dvp"}),
                         [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

/// A connection of the test's own to its X server, as another program would have. While one is open, the server does
/// not start over, as it does once no client is left.
class OtherClient {
public:
    explicit OtherClient(const std::string& screen)
    {
        if (void* library = SDL_LoadObject("libX11.so.6")) {
            open = reinterpret_cast<decltype(open)>(SDL_LoadFunction(library, "XOpenDisplay"));
            destroy = reinterpret_cast<decltype(destroy)>(SDL_LoadFunction(library, "XDestroyWindow"));
            killClient = reinterpret_cast<decltype(killClient)>(SDL_LoadFunction(library, "XKillClient"));
            sync = reinterpret_cast<decltype(sync)>(SDL_LoadFunction(library, "XSync"));
            close = reinterpret_cast<decltype(close)>(SDL_LoadFunction(library, "XCloseDisplay"));
        }
        if (open && destroy && killClient && sync && close)
            connection = open(screen.c_str());
    }
    ~OtherClient()
    {
        if (connection)
            close(connection);
    }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    bool IsOpen() const { return connection != nullptr; }
    /// Returns once the server has done it.
    void DestroyWindow(unsigned long window) const
    {
        destroy(connection, window);
        sync(connection, 0);
    }
    /// Ends the connection of the program that made the window, as xdotool's windowkill does.
    void KillClient(unsigned long window) const
    {
        killClient(connection, window);
        sync(connection, 0);
    }

private:
    void* (*open)(const char*) = nullptr;
    int (*destroy)(void*, unsigned long) = nullptr;
    int (*killClient)(void*, unsigned long) = nullptr;
    int (*sync)(void*, int) = nullptr;
    int (*close)(void*) = nullptr;
    void* connection = nullptr;
};

unsigned long FindWindow(const VirtualScreen& screen)
{
    unsigned long id = 0;
    if (FILE* search = popen(("DISPLAY=" + screen.Name() + " xdotool search --name Fivelane").c_str(), "r")) {
        EXPECT_EQ(std::fscanf(search, "%lu", &id), 1);
        pclose(search);
    }
    return id;
}

/// The game's window on a screen of the test's own, beside another program connected to it.
class GameWindow : public testing::Test {
protected:
    void SetUp() override
    {
        if (!IsInstalled("Xvfb") || !IsInstalled("xdotool"))
            GTEST_SKIP() << "needs Xvfb and xdotool";
        unsetenv("WAYLAND_DISPLAY");
        screen.emplace(std::vector<std::string>{});
        ASSERT_FALSE(screen->Name().empty()) << "the X server did not start";
        setenv("DISPLAY", screen->Name().c_str(), 1);
        other.emplace(screen->Name());
        ASSERT_TRUE(other->IsOpen());
    }

    std::optional<VirtualScreen> screen;
    std::optional<OtherClient> other;
};

// As a program that closes others' windows does, from a connection of its own. The window system then tells the game
// only by errors, and the driver reads the size of a window that is not there.
TEST_F(GameWindow, AWindowThatAnotherProgramDestroysEndsTheGameAsAClosedOneDoes)
{
    Display::OpenWindow("Fivelane", 320, 320, false);
    ScreenTriangle triangle;
    const auto frame = [&] {
        WindowEvents::Pump();
        Display::Bind();
        glClear(GL_COLOR_BUFFER_BIT);
        Shader::Get("Interface").Use();
        triangle.buffer.Bind();
        triangle.buffer.Draw(0, 3);
        Display::Present();
    };
    for (int frames = 0; frames < 3; ++frames)
        frame();

    const unsigned long id = FindWindow(*screen);
    ASSERT_NE(id, 0u) << "the window is not found";
    other->DestroyWindow(id);

    for (int frames = 0; frames < 3; ++frames)
        frame();
    EXPECT_TRUE(Device::QuitRequested());
    Display::Close();
}

// Threads that compile behind a stage use the window's connection too: whichever meets the loss first must not keep the
// others waiting for ever. Here the main thread meets it, and a thread lets go of its context after.
TEST_F(GameWindow, AConnectionThatAnotherProgramEndsLeavesNoThreadWaiting)
{
    void* library = SDL_LoadObject("libX11.so.6");
    if (!library || !SDL_LoadFunction(library, "XSetIOErrorExitHandler"))
        GTEST_SKIP() << "this X library ends the process when its connection breaks";
    Display::OpenWindow("Fivelane", 320, 320, false);
    Display::Present();
    void* context = Display::CreateSharedContext();
    ASSERT_TRUE(context);

    // Shared, as the thread is left behind if it never returns, so that the test can still fail.
    struct Steps {
        std::promise<void> made, lost, released;
    };
    const auto steps = std::make_shared<Steps>();
    std::thread([steps, context] {
        Display::MakeCurrent(context);
        steps->made.set_value();
        steps->lost.get_future().wait();
        Display::MakeCurrent(nullptr);
        steps->released.set_value();
    }).detach();
    steps->made.get_future().wait();

    const unsigned long id = FindWindow(*screen);
    ASSERT_NE(id, 0u) << "the window is not found";
    other->KillClient(id);
    WindowEvents::Pump();
    EXPECT_TRUE(Device::QuitRequested());
    steps->lost.set_value();
    ASSERT_EQ(steps->released.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready)
        << "the thread waits for the connection";
    Display::Close();
}

TEST_F(GameWindow, AWindowOpenedAgainAppearsWithItsFirstFrame)
{
    for (int opened = 1; opened <= 2; ++opened) {
        Display::OpenWindow("Fivelane", 320, 320, false);
        EXPECT_FALSE(SDL_GetWindowFlags(Display::Window()) & SDL_WINDOW_SHOWN) << opened;
        Display::Present();
        EXPECT_TRUE(SDL_GetWindowFlags(Display::Window()) & SDL_WINDOW_SHOWN) << opened;
        Display::Close();
    }
}
