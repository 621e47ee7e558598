#pragma once

#include "playtest/Monkey.h"

#include <iosfwd>
#include <string>
#include <vector>

class Game;

/// Runs the commands that docs/playtest.md lists.
class Script {
public:
    Script(Game& game, std::uint64_t seed) : game(game), monkey(seed) {}

    /// Stops at the first command that fails, says why, and returns false.
    bool Run(std::istream& lines);

    /// A command and its arguments; a text in double quotes is one word, quotes included.
    class Words {
    public:
        explicit Words(std::string_view line);

        size_t Count() const { return words.size(); }
        /// These throw for a word that is missing or is no number.
        const std::string& operator[](size_t index) const;
        float Number(size_t index) const;
        float Number(size_t index, float fallback) const { return index < Count() ? Number(index) : fallback; }
        /// The words from `index` on, without quotes around them.
        std::string Rest(size_t index) const;

    private:
        std::vector<std::string> words;
    };

private:
    void Execute(const Words& words);
    bool ExecuteSetUp(const Words& words);
    void ExecutePlay(const Words& words);

    Game& game;
    Monkey monkey;
    bool started = false;
};
