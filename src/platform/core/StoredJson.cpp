// The one reader of stored JSON text: the library's own parser with a depth check in its
// callback (the parser itself is not recursive, but dumping or destroying a deep document is),
// and every exception the library can throw caught and described.
#include "platform/core/StoredJson.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <new>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

// nlohmann's id for a number too large for a double ("1e400").
constexpr int NUMBER_OVERFLOW_ID = 406;

std::string Prefix(std::string_view text) {
    if (text.size() <= QUOTED_JSON_LENGTH) return std::string(text);
    return std::string(text.substr(0, QUOTED_JSON_LENGTH)) + "...";
}

}  // namespace

std::string ParseStoredJson(std::string_view text, Json& document) {
    document = nullptr;
    bool tooDeep = false;
    // The callback's depth counts the containers around the one that starts, so the outermost is 0.
    const Json::parser_callback_t limitDepth = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= MAX_STORED_JSON_DEPTH) tooDeep = true;
        return !tooDeep;  // from the first too-deep container on, everything is dropped
    };
    try {
        Json parsed = Json::parse(text, limitDepth);
        if (tooDeep) return "nested deeper than " + std::to_string(MAX_STORED_JSON_DEPTH) + " levels";
        document = std::move(parsed);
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

std::string QuoteJsonPrefix(const Json& value) {
    return Prefix(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace Engine
