/*
 * Turns script text into a list of commands, stopping at the first bad line. ReadScriptFile loads
 * the file under a size cap and hands the text to ParseScript, which looks up each line's first
 * word in the command table. The table gives the command's kind and the shape of its arguments,
 * and ParseArguments reads that shape into the command's fields. Errors grow on the way back:
 * ParseArguments names the problem, ParseScript adds the line and command, ReadScriptFile adds the
 * file name.
 */
#include "app/Script.h"

#include "app/NumberText.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

namespace App {
namespace {

using Kind = ScriptCommand::Kind;

// The shapes of argument a command can take; several commands share one, so ParseArguments
// switches on this and not on the kind.
enum class Arguments { None, Count, Seconds, Point, Name, RestOfLine, Key };

struct Syntax {
    Kind kind;
    Arguments arguments;
};

const std::map<std::string, Syntax>& Commands() {
    static const std::map<std::string, Syntax> commands = {
        {"wait", {Kind::Wait, Arguments::Count}},
        {"wait-seconds", {Kind::WaitSeconds, Arguments::Seconds}},
        {"press", {Kind::Press, Arguments::Point}},
        {"move", {Kind::Move, Arguments::Point}},
        {"release", {Kind::Release, Arguments::Point}},
        {"tap", {Kind::Tap, Arguments::Point}},
        {"press-world", {Kind::PressWorld, Arguments::Point}},
        {"move-world", {Kind::MoveWorld, Arguments::Point}},
        {"release-world", {Kind::ReleaseWorld, Arguments::Point}},
        {"tap-world", {Kind::TapWorld, Arguments::Point}},
        {"click", {Kind::Click, Arguments::Name}},
        {"back", {Kind::Back, Arguments::None}},
        {"type", {Kind::Type, Arguments::RestOfLine}},
        {"key", {Kind::Key, Arguments::Key}},
        {"screenshot", {Kind::Screenshot, Arguments::Name}},
        {"dump", {Kind::Dump, Arguments::Name}},
        {"quit", {Kind::Quit, Arguments::None}},
    };
    return commands;
}

const std::map<std::string, ScriptCommand::KeyName>& KeyNames() {
    static const std::map<std::string, ScriptCommand::KeyName> keys = {
        {"enter", ScriptCommand::KeyName::Enter},
        {"backspace", ScriptCommand::KeyName::Backspace},
        {"escape", ScriptCommand::KeyName::Escape},
    };
    return keys;
}

// Cuts at the first '#' wherever it stands, even inside a word: `click Item#2` becomes `click
// Item`.
std::string WithoutComment(std::string line) {
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    return line;
}

// The rest of the line after the one space that ends the command word.
std::string RestOfLine(std::istringstream& in) {
    // Drops just one separator, so further spaces are typed: two spaces before "a" give " a". With
    // nothing after the command the result is empty, which the caller refuses.
    in.get();
    std::string rest;
    std::getline(in, rest);
    return rest;
}

// The next word as a number from `low` to `high`.
bool ReadNumber(std::istringstream& in, double low, double high, double& out) {
    // Takes a whole word before converting it, so "5x" fails here instead of leaving "x" for the
    // next argument.
    std::string word;
    if (!(in >> word)) return false;
    const std::optional<double> number = ParseFiniteNumber(word);
    if (!number || *number < low || *number > high) return false;
    out = *number;
    return true;
}

// A coordinate: any finite number a float holds, tiny (denormal) ones included.
bool ReadCoordinate(std::istringstream& in, float& out) {
    // The range is checked as a double because converting a value beyond float's range is
    // undefined. 1e39 is refused, while 1e-50 passes and becomes 0.
    constexpr double LARGEST = std::numeric_limits<float>::max();
    double number = 0.0;
    if (!ReadNumber(in, -LARGEST, LARGEST, number)) return false;
    out = static_cast<float>(number);
    return true;
}

// Returns an empty string on success, else the problem without its line or command, which
// ParseScript puts in front.
std::string ParseArguments(const Syntax& syntax, std::istringstream& in, ScriptCommand& command) {
    switch (syntax.arguments) {
        case Arguments::None: break;
        case Arguments::Count: {
            double frames = 0.0;
            // The floor test refuses fractions: 2.5 is in range but is no frame count.
            if (!ReadNumber(in, 0.0, static_cast<double>(MAX_WAIT_FRAMES), frames) || frames != std::floor(frames)) {
                return "expects a whole number of frames from 0 to " + std::to_string(MAX_WAIT_FRAMES);
            }
            command.frames = static_cast<int64_t>(frames);
            break;
        }
        case Arguments::Seconds: {
            double seconds = 0.0;
            if (!ReadNumber(in, 0.0, MAX_WAIT_SECONDS, seconds)) {
                return "expects seconds from 0 to " + std::to_string(MAX_WAIT_SECONDS);
            }
            command.x = static_cast<float>(seconds);
            break;
        }
        case Arguments::Point:
            if (!ReadCoordinate(in, command.x) || !ReadCoordinate(in, command.y)) return "expects two finite numbers X Y";
            break;
        case Arguments::Name:
            // A name is one word: `click Play Button` reads "Play" and then fails on the extra
            // "Button".
            if (!(in >> command.text)) return "expects a name";
            break;
        case Arguments::RestOfLine:
            command.text = RestOfLine(in);
            if (command.text.empty()) return "expects text to type";
            // Skips the check for extra words, since the text already took the whole line.
            return {};
        case Arguments::Key: {
            std::string name;
            in >> name;
            // A missing word leaves `name` empty, which is not in the table, so it gets the same
            // error as an unknown key.
            const auto key = KeyNames().find(name);
            if (key == KeyNames().end()) return "expects enter, backspace or escape";
            command.key = key->second;
            break;
        }
    }
    std::string extra;
    if (in >> extra) return "unexpected \"" + extra + "\"";
    return {};
}

}  // namespace

// On an error the result still holds the commands before the bad line, so callers must check
// `error` first.
ScriptParse ParseScript(const std::string& text) {
    ScriptParse result;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Lines ending in CR LF keep the CR after getline, and a `type` command would type it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream in(WithoutComment(line));
        std::string word;
        // Blank and comment-only lines are skipped after being counted, so error messages match
        // the file's line numbers.
        if (!(in >> word)) continue;
        const auto it = Commands().find(word);
        if (it == Commands().end()) {
            result.error = "line " + std::to_string(number) + ": unknown command \"" + word + "\"";
            return result;
        }
        ScriptCommand command;
        command.kind = it->second.kind;
        command.line = number;
        if (it->second.arguments == Arguments::RestOfLine) {
            in = std::istringstream(line);  // typed text is the whole rest of its line, a '#' included
            in >> word;
        }
        const std::string problem = ParseArguments(it->second, in, command);
        if (!problem.empty()) {
            result.error = "line " + std::to_string(number) + ": " + word + " " + problem;
            return result;
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

ScriptParse ReadScriptFile(const std::filesystem::path& file) {
    ScriptParse result;
    const std::string name = file.string();
    // With an error code is_directory returns false for a missing path instead of throwing, and
    // the failed open below reports it.
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        result.error = name + ": a folder, not a script file";
        return result;
    }
    // Read with a cap instead of checking the size first (as content files are): a script may
    // come through a pipe or a FIFO, which has no size until it ends.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.error = name + ": cannot be opened";
        return result;
    }
    std::string text;
    char chunk[1 << 16];
    // The last read usually comes up short and fails, yet gcount still holds its bytes, so both
    // are tested.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<size_t>(in.gcount()));
        // Checked after each 64 KiB chunk, so an endless source stops at most one chunk past the
        // cap.
        if (text.size() > MAX_SCRIPT_BYTES) {
            result.error = name + ": larger than " + std::to_string(MAX_SCRIPT_BYTES >> 20) + " MiB, too long for a script";
            return result;
        }
    }
    // The loop ends alike at the end of the file and on a read failure; only bad() tells them
    // apart.
    if (in.bad()) {
        result.error = name + ": cannot be read";
        return result;
    }
    result = ParseScript(text);
    if (!result.error.empty()) result.error = name + ": " + result.error;
    return result;
}

}  // namespace App
