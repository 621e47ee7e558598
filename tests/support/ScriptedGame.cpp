/*
 * Feeds playtest commands to the script as a stream, and tells whether a target is shown.
 */
#include "support/ScriptedGame.h"

#include "playtest/Target.h"

#include <sstream>

bool ScriptedGame::Play(const std::string& commands)
{
    std::istringstream lines(commands);
    return script.Run(lines);
}

bool ScriptedGame::Shows(const std::string& target)
{
    return Target(target).IsShown();
}
