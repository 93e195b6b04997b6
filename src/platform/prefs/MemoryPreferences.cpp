// The in-memory preferences store: an ordered map from key to typed value.
#include "platform/prefs/MemoryPreferences.h"

namespace Engine {

bool MemoryPreferences::HasKey(std::string_view key) const { return _entries.find(key) != _entries.end(); }

void MemoryPreferences::DeleteKey(std::string_view key) {
    const auto it = _entries.find(key);
    // Erasing through the iterator avoids building a std::string, which erase by key would need
    // before C++23.
    if (it != _entries.end()) _entries.erase(it);
}

void MemoryPreferences::DeleteAll() { _entries.clear(); }

// The map's order already gives the sorting by key bytes that the interface promises.
std::vector<PreferenceEntry> MemoryPreferences::Entries() const {
    std::vector<PreferenceEntry> entries;
    entries.reserve(_entries.size());
    for (const auto& [key, value] : _entries) entries.push_back({key, value});
    return entries;
}

std::optional<PreferenceValue> MemoryPreferences::Read(std::string_view key) const {
    const auto it = _entries.find(key);
    if (it == _entries.end()) return std::nullopt;
    // Returns a copy, so later writes do not affect it.
    return it->second;
}

void MemoryPreferences::Write(std::string_view key, PreferenceValue value) {
    const auto it = _entries.find(key);
    if (it != _entries.end()) {
        // Assigning the variant may also change the entry's type; a key string is built only for
        // new entries.
        it->second = std::move(value);
    } else {
        _entries.emplace(std::string(key), std::move(value));
    }
}

}  // namespace Engine
