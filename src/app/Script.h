// Scripted input for headless runs and tests: one command per line (see docs/scripts.md).
// Parsing checks every line up front, so a bad script stops before the game runs.
#pragma once

#include <string>
#include <vector>

namespace App {

struct ScriptCommand {
    enum class Kind {
        Wait, WaitSeconds, Press, Move, Release, Tap, PressWorld, MoveWorld, ReleaseWorld, TapWorld,
        Click, Back, Type, Key, Screenshot, Dump, Quit
    };
    // The keys a `key` line can press.
    enum class KeyName { Enter, Backspace, Escape };
    Kind kind = Kind::Wait;
    float x = 0.0f;       // coordinates, or the count / seconds of a wait
    float y = 0.0f;
    std::string text;     // object name, file or the text to type
    KeyName key = KeyName::Enter;
    int line = 0;
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    std::string error;    // "line N: ..." when a line could not be parsed
};

ScriptParse ParseScript(const std::string& text);

}  // namespace App
