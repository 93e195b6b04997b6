// The preferences file: any bytes as preferences.db in the data folder give a working store (a
// damaged file is moved aside for a fresh one), whose entries read back one by one as the list
// of entries shows them, and which keeps what is written to it.
#include "support/FuzzContent.h"

#include "platform/prefs/SqlitePreferences.h"

#include <cmath>
#include <memory>
#include <variant>

namespace {

std::unique_ptr<FuzzSupport::TemporaryFolder> g_folder;

[[noreturn]] void Fail(const std::string& key, const char* what) {
    FuzzSupport::Fail("entry \"" + key + "\": " + what);
}

bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

void ExpectReadsAsListed(const Engine::SqlitePreferences& store) {
    for (const Engine::PreferenceEntry& entry : store.Entries()) {
        if (!store.HasKey(entry.key)) Fail(entry.key, "listed but not there");
        const bool same = std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int32_t>) return store.GetInt(entry.key, ~value) == value;
                if constexpr (std::is_same_v<T, float>) return SameFloat(store.GetFloat(entry.key, value + 1.0f), value);
                if constexpr (std::is_same_v<T, std::string>) return store.GetString(entry.key, value + "~") == value;
            },
            entry.value);
        if (!same) Fail(entry.key, "reads otherwise than listed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    // A fresh store syncs its file to disk several times.
    g_folder = FuzzSupport::MemoryFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path folder = g_folder->Path() / "data";
    std::filesystem::remove_all(folder);
    FuzzSupport::WriteFile(folder / Engine::SqlitePreferences::FILE_NAME, FuzzSupport::Bytes(data, size));
    Engine::SqlitePreferences store(folder);
    ExpectReadsAsListed(store);
    store.SetInt("fuzz.written", 7);
    if (store.GetInt("fuzz.written") != 7) Fail("fuzz.written", "not kept by a store that opened");
    return 0;
}
