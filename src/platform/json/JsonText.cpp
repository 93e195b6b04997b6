// The parser itself is not recursive, but dumping, copying or walking a deep document is, so the
// depth is measured by a scan of the text before it is parsed. (The library's parser callback could
// count it too, but with a callback every closed object rescans its parent: a list of 100,000
// objects took seconds to read.)
#include "platform/json/JsonText.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <limits>
#include <new>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// nlohmann's id for a number too large for a double ("1e400").
constexpr int NUMBER_OVERFLOW_ID = 406;
// Longest piece of a library message repeated in a description, in bytes.
constexpr size_t QUOTED_MESSAGE_LENGTH = 40;

std::string Prefix(std::string_view text) {
    if (text.size() <= QUOTED_MESSAGE_LENGTH) return std::string(text);
    return std::string(text.substr(0, QUOTED_MESSAGE_LENGTH)) + "...";
}

// True when arrays and objects in `text` nest more than `maxDepth` deep, counting brackets outside
// strings. Damaged text gives some answer; the parser reports the damage when it is not too deep.
bool NestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::string ParseJsonText(std::string_view text, int maxDepth, Json& document) {
    document = nullptr;
    if (NestsDeeperThan(text, maxDepth)) return "nested deeper than " + std::to_string(maxDepth) + " levels";
    try {
        document = Json::parse(text);
        return {};
    } catch (const Json::parse_error& error) {
        return "damaged text at byte " + std::to_string(error.byte);
    } catch (const Json::exception& error) {
        if (error.id == NUMBER_OVERFLOW_ID) return "a number beyond the range of a double";
        return "unreadable text (" + Prefix(error.what()) + ")";
    } catch (const std::bad_alloc&) {
        return "text too large to read";
    } catch (const std::exception& error) {
        return "unreadable text (" + Prefix(error.what()) + ")";
    }
}

std::optional<int> JsonInt(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    const int64_t number = value.get<int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace Engine
