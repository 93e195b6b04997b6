// Reading JSON text the game stored itself and may find damaged or tampered with: the saved game
// in the preferences, its cloud copy, any file of the data folder. Nothing there is trusted: the
// reader turns every failure into a message, limits the nesting so no text can exhaust the stack,
// and log lines quote a bad value only by a short prefix.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

// Deepest nesting of arrays and objects a stored text may have (the saved game needs one level).
constexpr int MAX_STORED_JSON_DEPTH = 32;
// Longest stored text read, in bytes (the saved game takes well under 1 KB): a longer one is not
// a text the game wrote.
constexpr size_t MAX_STORED_JSON_BYTES = 1024 * 1024;
// Longest piece of a value quoted in a log line, in bytes.
constexpr size_t QUOTED_JSON_LENGTH = 40;

// Parses `text` into `document`. Returns empty on success; otherwise says what is wrong ("damaged
// text at byte 12", "nested deeper than 32 levels", "a number beyond the range of a double", a text
// longer than MAX_STORED_JSON_BYTES) and
// leaves `document` null. Never throws.
std::string ParseStoredJson(std::string_view text, nlohmann::ordered_json& document);

// `value` as compact JSON, cut to QUOTED_JSON_LENGTH bytes with "..." appended when cut; invalid
// UTF-8 is replaced. Safe on any value ParseStoredJson produced.
std::string QuoteJsonPrefix(const nlohmann::ordered_json& value);

}  // namespace Engine
