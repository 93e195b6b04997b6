// Parsing JSON text that came from outside the program (content files, the data folder): the
// library's parser with a limit on nesting, every exception it can throw turned into a short
// description, so no file can crash the game or exhaust the stack of whoever walks the result.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Parses `text` into `document`, refusing arrays and objects nested more than `maxDepth` deep
// (a flat object is depth 1). Returns empty on success; otherwise what is wrong ("damaged text
// at byte 12", "nested deeper than 64 levels", "a number beyond the range of a double") and
// leaves `document` null. Never throws.
std::string ParseJsonText(std::string_view text, int maxDepth, nlohmann::ordered_json& document);

// The value of a JSON integer that fits an int, or nothing (also for other types): the library's
// own conversion narrows silently, so 4294967297 would read as 1.
std::optional<int> JsonInt(const nlohmann::ordered_json& value);

}  // namespace Engine
