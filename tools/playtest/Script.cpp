/*
 * Runs a playtest script line by line: Run cuts a line into words, and Execute tries them as a
 * set-up command, then starts the game if it has not started and treats them as a play command.
 * Set-up lines at the top of a script therefore take effect before the game starts. Failures
 * travel as exceptions from any depth up to Run, which reports the line with a description of the
 * screen and stops. Commands that wait for something on the screen ask a Target again and again
 * until it is ready or the time is up.
 */
#include "playtest/Script.h"

#include "app/Game.h"
#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "online/ServiceHost.h"
#include "playtest/Exhibit.h"
#include "playtest/FairPlayer.h"
#include "playtest/Frames.h"
#include "playtest/Hand.h"
#include "playtest/LeaguePlayer.h"
#include "playtest/Target.h"

#include <istream>

namespace {

// How long tap and hold wait for their target, and until and looks when they name no time of their
// own.
constexpr float DefaultTimeout = 30;
constexpr float DefaultDragSeconds = 0.5f;

// The arguments are computed even when the condition holds, so they must be valid in both cases.
template <class... Args>
void Require(bool condition, fmt::format_string<Args...> problem, Args&&... args)
{
    if (!condition)
        throw std::runtime_error(fmt::format(problem, std::forward<Args>(args)...));
}

/// Whether a word is the second of two choices.
bool Choice(const std::string& word, std::string_view first, std::string_view second)
{
    Require(word == first || word == second, "expected {} or {}", first, second);
    // False stands for the first word: "swipe left" becomes -1 and "swipe right" 1.
    return word == second;
}

/// The way a finger moves: up, down, left or right on the screen.
Vec2 DirectionOf(const std::string& word)
{
    static const std::pair<std::string_view, Vec2> directions[] = {
        {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    for (const auto& [name, direction] : directions)
        if (word == name)
            return direction;
    throw std::runtime_error("expected up, down, left or right");
}

// An unset key has a text of its own, so "expect key (unset)" can check for it. Values are
// compared as text, so a stored 3 matches whether it is a number or a text.
std::string Stored(const std::string& key)
{
    const auto value = Preferences::Get(key);
    return value ? std::visit([](const auto& held) { return fmt::format("{}", held); }, *value) : "(unset)";
}

/// A whole number, a number with a point, or else a text; quotes make anything a text.
Preferences::Value ValueOf(const Script::Words& words)
{
    // The whole number is tried first, so that 3 is not kept as a real one. A number must also be
    // the last word: "set title 3 lanes" has four words and stores the text "3 lanes".
    if (const auto whole = Text::ParseInt(words[2]); whole && words.Count() == 3)
        return *whole;
    if (const auto real = Text::ParseFloat(words[2]); real && words.Count() == 3)
        return *real;
    return words.Rest(2);
}

/// Waits until the target can be reached and has stopped moving.
void Press(const Target& target, float seconds)
{
    constexpr float stillPixels = 2;
    std::optional<Vec2> point;
    const auto isReady = [&] {
        // The first check always fails, as it has no earlier point to compare with. Points at x
        // 100, 130 and 131 fail at 30 apart, then pass at 1 apart. A check that finds no point
        // empties it, so the comparison starts over.
        const auto before = std::exchange(point, target.Point());
        return before && point && glm::distance(*before, *point) < stillPixels;
    };
    // A target that can be reached but still moves when the time is up is pressed at its last
    // point; only one without a point is an error.
    if (!Frames::RunUntil(isReady, DefaultTimeout) && !point)
        throw std::runtime_error(target.Obstacle());
    Hand::Press(*point, seconds);
}

} // namespace

Script::Words::Words(std::string_view line)
{
    // A # starts a comment only where a word would begin, so a#b stays one word.
    for (line = Text::Trim(line); !line.empty() && line[0] != '#';) {
        // The quotes stay on the word, since Target tells a text from a name by them. If the
        // closing quote is missing, the word ends at the next blank like any other.
        const size_t closingQuote = line[0] == '"' ? line.find('"', 1) : line.npos;
        const size_t end =
            std::min(closingQuote != line.npos ? closingQuote + 1 : line.find_first_of(" \t"), line.size());
        words.emplace_back(line.substr(0, end));
        line = Text::Trim(line.substr(end));
    }
}

const std::string& Script::Words::operator[](size_t index) const
{
    Require(index < words.size(), "an argument is missing");
    return words[index];
}

float Script::Words::Number(size_t index) const
{
    // The index is checked here, before the message below reads the word directly.
    const auto number = Text::ParseFloat((*this)[index]);
    Require(number.has_value(), "{} is not a number", words[index]);
    return *number;
}

std::string Script::Words::Rest(size_t index) const
{
    // Words are joined by one space whatever stood between them, so only a quoted text keeps its
    // own spacing. The size check stops a lone quote from counting as both the opening and the
    // closing one.
    std::string rest = (*this)[index];
    while (++index < words.size())
        rest += " " + words[index];
    return rest.size() >= 2 && rest.front() == '"' && rest.back() == '"' ? rest.substr(1, rest.size() - 2) : rest;
}

bool Script::Run(std::istream& lines)
{
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines count too, so that the reported number is the line's place in
        // the script.
        ++number;
        try {
            if (const Words words(line); words.Count() > 0)
                Execute(words);
            std::fflush(stdout);
        } catch (const std::exception& error) {
            fmt::print(stderr, "line {}: {}: {}\n{}", number, Text::Trim(line), error.what(), DescribeScreen());
            return false;
        }
    }
    return true;
}

void Script::Execute(const Words& words)
{
    if (ExecuteSetUp(words))
        return;
    // A command that ExecuteSetUp does not know gets here even if it is misspelt, so the game
    // starts before ExecutePlay rejects it.
    if (!std::exchange(started, true))
        game.Start();
    ExecutePlay(words);
}

/// The commands that do not start the game.
bool Script::ExecuteSetUp(const Words& words)
{
    const std::string& command = words[0];
    if (command == "set") {
        Preferences::Set(words[1], ValueOf(words));
    } else if (command == "print") {
        fmt::print("{}={}\n", words[1], Stored(words[1]));
    } else if (command == "expect") {
        Require(Stored(words[1]) == words.Rest(2), "it is {}", Stored(words[1]));
    } else if (command == "clock") {
        ServiceHost::AdvanceClock(words.Number(1));
    } else if (command == "resize") {
        const ScreenSize size = ScreenSize::Parse(words[1]);
        Display::SetSize(size.width, size.height);
    } else if (command == "service") {
        Require(ServiceHost::SetUp(words[1], Choice(words[2], "down", "up")), "there is no such service");
    } else if (command == "resources") {
        Require(std::filesystem::is_directory(words.Rest(1)), "there is no such folder");
        Resources::AddRoot(words.Rest(1));
    } else if (command == "draw") {
        // The check comes before the cast, which drops the fraction: 2.9 passes on 2, while 0.5 is
        // refused.
        Require(Renderer::IsDrawing() && words.Number(1) >= 1, "expected --render and a count of frames");
        Renderer::SetDrawing(true, int(words.Number(1)));
    } else if (command == "report") {
        fmt::print("report {} {}\n", words[1], Frames::Report());
    } else if (command == "show") {
        const ExhibitView usual;
        // Marks the game as started without starting it, so that a later play command such as shot
        // does not start it over the exhibit. Views left out keep their usual values, but they go
        // by position: a zoom needs a yaw and a pitch before it.
        started = true;
        Exhibit(words[1], {words.Number(2, usual.yaw), words.Number(3, usual.pitch), words.Number(4, usual.zoom),
                           words.Count() > 5 ? words[5] : ""});
        Frames::Run();
    } else {
        return false;
    }
    return true;
}

void Script::ExecutePlay(const Words& words)
{
    const std::string& command = words[0];
    if (command == "wait") {
        Frames::RunSeconds(words.Number(1));
    } else if (command == "until") {
        const Target target(words[1]);
        Require(Frames::RunUntil([&] { return target.IsShown(); }, words.Number(2, DefaultTimeout)),
                "it was not shown");
    } else if (command == "tap") {
        Press(Target(words[1]), 0);
    } else if (command == "hold") {
        Press(Target(words[1]), words.Number(2));
    } else if (command == "swipe") {
        Hand::Swipe(Choice(words[1], "left", "right") ? 1 : -1);
    } else if (command == "drag") {
        const float share = words.Number(2);
        Require(share > 0 && share <= 1, "the distance is a share of the screen, above 0 and at most 1");
        Hand::DragAcross(DirectionOf(words[1]), share, words.Number(3, DefaultDragSeconds));
    } else if (command == "looks") {
        const Target target(words[1]);
        // Without an expected picture this prints the present one at once; with one it waits for
        // it. A target that draws no picture equals no expected word.
        if (words.Count() == 2) {
            fmt::print("{} looks {}\n", words[1], target.Picture().value_or("(nothing)"));
        } else {
            const auto looksSo = [&] { return target.Picture() == words[2]; };
            Require(Frames::RunUntil(looksSo, words.Number(3, DefaultTimeout)), "it looks {}",
                    target.Picture().value_or("(nothing)"));
        }
    } else if (command == "key") {
        const auto key = ParseKey(words[1]);
        // An empty optional compares less than any key, so a word that ParseKey cannot read fails
        // the first half and is never dereferenced.
        Require(key > Key::None && key <= Key::Digit9, "there is no such key");
        Hand::PressKey(*key);
    } else if (command == "type") {
        Hand::Type(words.Rest(1));
    } else if (command == "screen") {
        fmt::print("{}", DescribeScreen());
    } else if (command == "shot") {
        Frames::SaveShot(words.Rest(1));
    } else if (command == "play") {
        // Any third word makes the player sloppy, idle included: "play 2" is fair, "play 2 sloppy"
        // is sloppy, and "play 2 idle" is both idle and sloppy.
        const bool idle = words.Count() > 2 && Choice(words[2], "sloppy", "idle");
        const Driver::Skill skill = words.Count() > 2 ? Driver::Sloppy : Driver::Fair;
        // The league's first scene is its start-up; the stage game's, its boot.
        if (Scenes::NameOf(0) == "GameSyncorizeScene")
            LeaguePlayer(idle, skill).Play(int(words.Number(1)));
        else
            FairPlayer(idle, skill).Play(int(words.Number(1)));
    } else if (command == "die") {
        Frames::DieAfter(words.Number(1));
    } else if (command == "monkey") {
        monkey.Play(words.Number(1));
    } else {
        throw std::runtime_error("there is no such command");
    }
}
