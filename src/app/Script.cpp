#include "app/Script.h"

#include <map>
#include <sstream>

namespace App {
namespace {

using Kind = ScriptCommand::Kind;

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

std::string WithoutComment(std::string line) {
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    return line;
}

// The rest of the line after the one space that ends the command word.
std::string RestOfLine(std::istringstream& in) {
    in.get();
    std::string rest;
    std::getline(in, rest);
    return rest;
}

bool ReadNumber(std::istringstream& in, float& out) {
    std::string word;
    if (!(in >> word)) return false;
    try {
        size_t used = 0;
        out = std::stof(word, &used);
        return used == word.size();
    } catch (...) {
        return false;
    }
}

std::string ParseArguments(const Syntax& syntax, std::istringstream& in, ScriptCommand& command) {
    switch (syntax.arguments) {
        case Arguments::None: break;
        case Arguments::Count:
            if (!ReadNumber(in, command.x) || command.x < 0 || command.x != static_cast<int>(command.x)) {
                return "expects a whole number of frames";
            }
            break;
        case Arguments::Seconds:
            if (!ReadNumber(in, command.x) || command.x < 0) return "expects a number of seconds";
            break;
        case Arguments::Point:
            if (!ReadNumber(in, command.x) || !ReadNumber(in, command.y)) return "expects two numbers X Y";
            break;
        case Arguments::Name:
            if (!(in >> command.text)) return "expects a name";
            break;
        case Arguments::RestOfLine:
            command.text = RestOfLine(in);
            if (command.text.empty()) return "expects text to type";
            return {};
        case Arguments::Key: {
            std::string name;
            in >> name;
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

ScriptParse ParseScript(const std::string& text) {
    ScriptParse result;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream in(WithoutComment(line));
        std::string word;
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

}  // namespace App
