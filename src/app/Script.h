// Scripted input for headless runs and tests: one command per line (see docs/scripts.md).
// Parsing checks every line up front, so a bad script stops before the game runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace App {

// The longest waits a script line may ask for: an hour of game time, or a billion frames (a
// wait for a signal to end the game).
constexpr int MAX_WAIT_SECONDS = 3600;
constexpr int64_t MAX_WAIT_FRAMES = 1'000'000'000;
// Scripts are short text files; a longer file is not one (a device, a log picked by mistake).
constexpr size_t MAX_SCRIPT_BYTES = 16u << 20;

struct ScriptCommand {
    enum class Kind {
        Wait, WaitSeconds, Press, Move, Release, Tap, PressWorld, MoveWorld, ReleaseWorld, TapWorld,
        Click, Back, Type, Key, Screenshot, Dump, Quit
    };
    // The keys a `key` line can press.
    enum class KeyName { Enter, Backspace, Escape };
    Kind kind = Kind::Wait;
    float x = 0.0f;       // coordinates, or the seconds of a timed wait
    float y = 0.0f;
    int64_t frames = 0;   // the count of a `wait`
    std::string text;     // object name, file or the text to type
    KeyName key = KeyName::Enter;
    int line = 0;
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    std::string error;    // "line N: ..." when a line could not be parsed
};

ScriptParse ParseScript(const std::string& text);
// Reads and parses a script file. The error starts with the file's name: "FILE: line N: ...", or
// why the file is no script (missing, unreadable, a folder, larger than MAX_SCRIPT_BYTES).
ScriptParse ReadScriptFile(const std::filesystem::path& file);

}  // namespace App
