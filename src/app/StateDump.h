// Writes the state of the running game as JSON (see docs/dump.md): scene, frame, time, the
// screen state, every preference entry and every object with its transform and the authored
// fields of its components. Tests and bug reports read it.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

namespace App {

// Gives the game's screen state by name for the dump ("" when the game has none yet).
using ScreenStateProvider = std::function<std::string()>;

nlohmann::ordered_json CaptureState(const ScreenStateProvider& screenState);
// Writes CaptureState() to `file`; false (with a log line) when the file cannot be written.
bool WriteStateDump(const std::filesystem::path& file, const ScreenStateProvider& screenState);

}  // namespace App
