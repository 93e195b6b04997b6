// The game's persistent key-value store: integer, float and string entries by key.
// Each entry has exactly one type; reading it as another type gives the caller's default, as
// mobile preference stores do. Keys and values are arbitrary UTF-8 strings (any bytes work).
// Used on the main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

// The type of an entry; the order matches the alternatives of PreferenceValue.
enum class PreferenceType { Int = 0, Float = 1, String = 2 };

using PreferenceValue = std::variant<int32_t, float, std::string>;

struct PreferenceEntry {
    std::string key;
    PreferenceValue value;

    PreferenceType Type() const { return static_cast<PreferenceType>(value.index()); }
    friend bool operator==(const PreferenceEntry&, const PreferenceEntry&) = default;
};

class Preferences {
public:
    virtual ~Preferences() = default;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The integer stored under `key`, or `defaultValue` when absent or of another type.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    // Stores an integer under `key`, replacing any entry of any type; durable when it returns.
    void SetInt(std::string_view key, int32_t value);
    // The float stored under `key`, or `defaultValue` when absent or of another type.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // Stores a float under `key` (NaN is refused with a log line and stored as 0); durable when it returns.
    void SetFloat(std::string_view key, float value);
    // The string stored under `key`, or `defaultValue` when absent or of another type.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // Stores a string under `key`, replacing any entry of any type; durable when it returns.
    void SetString(std::string_view key, std::string_view value);

    // True when an entry of any type exists under `key`.
    virtual bool HasKey(std::string_view key) const = 0;
    // Removes the entry under `key`; an absent key changes nothing.
    virtual void DeleteKey(std::string_view key) = 0;
    // Removes every entry.
    virtual void DeleteAll() = 0;
    // Moves everything written so far into the main store file (a checkpoint); writes are
    // already durable without it.
    virtual void Flush() = 0;
    // Every entry with its key, type and value, sorted by key bytes (for state dumps).
    virtual std::vector<PreferenceEntry> Entries() const = 0;

protected:
    Preferences() = default;

    // The entry under `key`, of whatever type it has.
    virtual std::optional<PreferenceValue> Read(std::string_view key) const = 0;
    // Stores `value` under `key`, replacing any previous entry.
    virtual void Write(std::string_view key, PreferenceValue value) = 0;

    // `text` in double quotes with control characters, quotes and backslashes escaped, so a
    // key from anywhere fits on one log line.
    static std::string Quoted(std::string_view text);
};

}  // namespace Engine
