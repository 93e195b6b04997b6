// Stored JSON text goes through the engine's bounded parser with the stored texts' own depth.
#include "platform/core/StoredJson.h"

#include "platform/json/JsonText.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

std::string Prefix(std::string_view text) {
    if (text.size() <= QUOTED_JSON_LENGTH) return std::string(text);
    return std::string(text.substr(0, QUOTED_JSON_LENGTH)) + "...";
}

}  // namespace

std::string ParseStoredJson(std::string_view text, Json& document) {
    if (text.size() > MAX_STORED_JSON_BYTES) {
        document = nullptr;
        return "a text of " + std::to_string(text.size()) + " bytes, more than the " + std::to_string(MAX_STORED_JSON_BYTES) +
               " a stored text may have";
    }
    return ParseJsonText(text, MAX_STORED_JSON_DEPTH, document);
}

std::string QuoteJsonPrefix(const Json& value) {
    return Prefix(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace Engine
