// A preferences store that lives in memory only: the same behaviour as the file store,
// for tests and for runs that must leave no trace on disk.
#pragma once

#include "platform/prefs/Preferences.h"

#include <functional>
#include <map>

namespace Engine {

class MemoryPreferences final : public Preferences {
public:
    MemoryPreferences() = default;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Nothing to do: memory is the store.
    void Flush() override {}
    std::vector<PreferenceEntry> Entries() const override;

private:
    std::optional<PreferenceValue> Read(std::string_view key) const override;
    void Write(std::string_view key, PreferenceValue value) override;

    // std::less<> lets string_view keys look entries up without a copy; std::string's order
    // compares bytes as unsigned, the same order as SQLite's binary collation.
    std::map<std::string, PreferenceValue, std::less<>> _entries;
};

}  // namespace Engine
