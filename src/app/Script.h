// Scripted input for headless runs and tests: one command per line (see docs/scripts.md).
// Parsing checks every line up front, so a bad script stops before the game runs.
#pragma once

#include <string>
#include <vector>

namespace App {

struct ScriptCommand {
    enum class Kind {
        Wait, WaitSeconds, Press, Move, Release, Tap, PressWorld, MoveWorld, ReleaseWorld, TapWorld,
        Click, Back, Screenshot, Dump, Quit
    };
    Kind kind = Kind::Wait;
    float x = 0.0f;       // coordinates, or the count / seconds of a wait
    float y = 0.0f;
    std::string text;     // object name or file
    int line = 0;
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    std::string error;    // "line N: ..." when a line could not be parsed
};

ScriptParse ParseScript(const std::string& text);

}  // namespace App
