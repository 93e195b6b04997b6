// Typed access shared by every store: one place decides what a read of the wrong type
// returns and which values are refused, so the file store and the memory store agree.
#include "platform/prefs/Preferences.h"

#include "platform/base/Log.h"

#include <cmath>
#include <cstdio>

namespace Engine {
namespace {

// Tests the stored alternative without converting: an int 3 read as a float gives the default, not
// 3.0.
template <typename T>
T ValueOr(const std::optional<PreferenceValue>& stored, T defaultValue) {
    if (stored && std::holds_alternative<T>(*stored)) return std::get<T>(*stored);
    return defaultValue;
}

}  // namespace

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) const {
    return ValueOr<int32_t>(Read(key), defaultValue);
}

void Preferences::SetInt(std::string_view key, int32_t value) { Write(key, value); }

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    return ValueOr<float>(Read(key), defaultValue);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // NaN is unequal even to itself, so an entry holding it would fail PreferenceEntry's ==.
    // Infinities pass unchanged.
    if (std::isnan(value)) {
        Log::Write("Preference " + Quoted(key) + ": float value is not a number; stored 0");
        value = 0.0f;
    }
    Write(key, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return ValueOr<std::string>(Read(key), std::string(defaultValue));
}

// The view is copied into a std::string, the variant's text alternative, so the caller's buffer
// need not outlive the call.
void Preferences::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

std::string Preferences::Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // Plain char may be signed; without the cast, UTF-8 bytes from 0x80 up could be negative
        // and be escaped as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            // A tab becomes \x09: four characters and the terminator, which fit in eight.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

}  // namespace Engine
