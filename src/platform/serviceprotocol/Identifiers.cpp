// Character-by-character checks of the ASCII names of the protocol.
#include "platform/serviceprotocol/Identifiers.h"

#include "platform/serviceprotocol/ServiceLimits.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace Engine::ServiceProtocol {
namespace {

// Checks names by length and by allowed characters, comparing ASCII ranges directly so the locale
// has no say. Board ids and save names share one template and differ only in the characters they
// allow; player ids are parsed as numbers, and device keys have a fixed length.
bool IsLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

bool IsIdPunctuation(char c) { return c == '.' || c == '_' || c == '-'; }

template <typename Allowed>
bool IsIdentifier(std::string_view text, Allowed allowed) {
    // The empty test is needed because all_of is true for an empty range.
    return !text.empty() && text.size() <= MAX_IDENTIFIER_LENGTH && std::all_of(text.begin(), text.end(), allowed);
}

}  // namespace

bool IsValidBoardId(std::string_view id) {
    return IsIdentifier(id, [](char c) { return IsLowerOrDigit(c) || IsIdPunctuation(c); });
}

bool IsValidSaveName(std::string_view name) {
    return IsIdentifier(name, [](char c) { return IsLowerOrDigit(c) || (c >= 'A' && c <= 'Z') || IsIdPunctuation(c); });
}

bool IsValidPlayerId(std::string_view id) {
    if (id.empty() || id.size() > MAX_PLAYER_ID_LENGTH || id[0] == '0') return false;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // Comparing `end` refuses trailing text such as "12a", `error` refuses values past 64 bits,
    // and the sign test refuses "-5".
    return error == std::errc() && end == id.data() + id.size() && value > 0;
}

bool IsValidDeviceKey(std::string_view key) {
    return key.size() == DEVICE_KEY_LENGTH &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace Engine::ServiceProtocol
