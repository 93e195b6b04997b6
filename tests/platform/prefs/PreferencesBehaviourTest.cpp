// One behaviour table run against both stores, so the memory store used by tests can never
// drift from the file store the game ships with.
#include "platform/prefs/MemoryPreferences.h"
#include "platform/prefs/SqlitePreferences.h"

#include "support/TempFolder.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using Engine::PreferenceEntry;
using Engine::Preferences;
using Engine::PreferenceType;
using Engine::PreferenceValue;

// Each store type gives the fixture an Open() that returns its store as a Preferences pointer, so
// one test body runs unchanged against either. The memory store needs no state here.
struct MemoryStore {
    std::unique_ptr<Preferences> Open() { return std::make_unique<Engine::MemoryPreferences>(); }
};

// The folder is a member, so it exists before Open() runs and outlives the store opened in it.
struct SqliteStore {
    TestSupport::TempFolder folder;
    std::unique_ptr<Preferences> Open() { return std::make_unique<Engine::SqlitePreferences>(folder.Path()); }
};

// The base class depends on the template parameter, so the typed tests must reach these members
// through this->.
template <typename Store>
class PreferencesBehaviour : public testing::Test {
protected:
    // The order of the members matters. The folder inside _store and the log guard are built
    // before _prefs opens, and the reverse order of destruction closes _prefs while both still
    // exist.
    Store _store;
    TestSupport::LogGuard _log;
    std::unique_ptr<Preferences> _prefs = _store.Open();
};

using StoreKinds = testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(PreferencesBehaviour, StoreKinds);

// Stores `value` through the typed setter its type calls for.
void Set(Preferences& prefs, const std::string& key, const PreferenceValue& value) {
    // The lambda is compiled once per alternative of the variant, and if constexpr drops the
    // setters that do not fit. With plain ifs the string alternative would have to compile as an
    // argument to SetInt.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) prefs.SetInt(key, v);
            if constexpr (std::is_same_v<T, float>) prefs.SetFloat(key, v);
            if constexpr (std::is_same_v<T, std::string>) prefs.SetString(key, v);
        },
        value);
}

// Reads `key` through the typed getter of `type`, with a default no case stores.
PreferenceValue Get(const Preferences& prefs, const std::string& key, PreferenceType type) {
    switch (type) {
        case PreferenceType::Int: return prefs.GetInt(key, -77);
        case PreferenceType::Float: return prefs.GetFloat(key, -77.5f);
        case PreferenceType::String: return prefs.GetString(key, "default");
    }
    // Reached only for a value outside the enumerators; the empty braces give the variant's first
    // alternative.
    return {};
}

// Must return the same three values that Get passes as defaults, or the test for reading another
// type would fail on a correct store.
PreferenceValue DefaultOf(PreferenceType type) {
    switch (type) {
        case PreferenceType::Int: return -77;
        case PreferenceType::Float: return -77.5f;
        case PreferenceType::String: return std::string("default");
    }
    return {};
}

// Keys must differ from case to case, because the round trip compares the number of entries with
// the number of cases.
struct RoundTripCase {
    const char* name;
    std::string key;
    PreferenceValue value;
};

const std::vector<RoundTripCase>& RoundTripCases() {
    // The texts with a NUL inside are built with an explicit length: from the literal alone,
    // "nul\0key" would end after three characters instead of seven.
    static const std::vector<RoundTripCase> cases = {
        {"int zero", "Rewards", 0},
        {"int negative", "EM_REMOVE_ADS", -1},
        {"int minimum", "LP1_level-1", std::numeric_limits<int32_t>::min()},
        {"int maximum", "LP_level_pack_1stars", std::numeric_limits<int32_t>::max()},
        {"float fraction", "AverageTime_EASY", 125.9f},
        {"float smallest normal", "f-min", std::numeric_limits<float>::min()},
        {"float largest", "f-max", std::numeric_limits<float>::max()},
        {"float infinity", "f-inf", std::numeric_limits<float>::infinity()},
        {"float negative", "f-neg", -0.1f},
        {"string empty", "Language", std::string()},
        {"string json", "GameSave", std::string(R"({"IsSound":true,"Language":"en"})")},
        {"string unicode", "ключ-日本-🎲", std::string("Ünïcødé ✓ ελληνικά 🎲")},
        {"string quotes and SQL", "it's \"a\" key", std::string("x'); DROP TABLE preferences; --\"")},
        {"string embedded nul and newline", std::string("nul\0key", 7), std::string("a\0b\nc", 5)},
        {"empty key", "", std::string("value under the empty key")},
    };
    return cases;
}

TYPED_TEST(PreferencesBehaviour, EachTypeRoundTripsWithItsType) {
    // Everything is stored before anything is read, so a key that overwrote another one, for
    // instance by being cut at its NUL, would show up.
    for (const RoundTripCase& c : RoundTripCases()) Set(*this->_prefs, c.key, c.value);
    for (const RoundTripCase& c : RoundTripCases()) {
        // Relies on the variant listing its alternatives in the order of PreferenceType: 125.9f
        // has index 1, which must be Float.
        const auto type = static_cast<PreferenceType>(c.value.index());
        EXPECT_TRUE(this->_prefs->HasKey(c.key)) << c.name;
        EXPECT_EQ(Get(*this->_prefs, c.key, type), c.value) << c.name;
    }
    EXPECT_EQ(this->_prefs->Entries().size(), RoundTripCases().size());
}

TYPED_TEST(PreferencesBehaviour, ReadingAnotherTypeGivesTheDefault) {
    const PreferenceType types[] = {PreferenceType::Int, PreferenceType::Float, PreferenceType::String};
    const PreferenceValue stored[] = {7, 7.25f, std::string("7")};
    for (const PreferenceValue& value : stored) {
        const auto storedType = static_cast<PreferenceType>(value.index());
        Set(*this->_prefs, "key", value);
        for (const PreferenceType readAs : types) {
            // Nothing is converted. With 7 stored, reading an int gives 7, but reading a float
            // gives -77.5 and not 7.0, and reading a string gives "default" and not "7".
            const PreferenceValue expected = readAs == storedType ? value : DefaultOf(readAs);
            EXPECT_EQ(Get(*this->_prefs, "key", readAs), expected)
                << "stored type " << static_cast<int>(storedType) << ", read as " << static_cast<int>(readAs);
        }
        // Storing another type replaces the entry: only one entry, of the new type.
        ASSERT_EQ(this->_prefs->Entries().size(), 1u);
        EXPECT_EQ(this->_prefs->Entries()[0].Type(), storedType);
    }
}

TYPED_TEST(PreferencesBehaviour, AbsentKeysGiveTheDefault) {
    EXPECT_FALSE(this->_prefs->HasKey("SoundSettings"));
    EXPECT_EQ(this->_prefs->GetInt("SoundSettings"), 0);
    EXPECT_EQ(this->_prefs->GetInt("SoundSettings", 1), 1);
    EXPECT_EQ(this->_prefs->GetFloat("AverageTime_EASY"), 0.0f);
    EXPECT_EQ(this->_prefs->GetString("Language"), "");
    EXPECT_EQ(this->_prefs->GetString("Language", "en"), "en");
}

TYPED_TEST(PreferencesBehaviour, DeleteKeyAndDeleteAll) {
    Preferences& prefs = *this->_prefs;
    prefs.SetInt("a", 1);
    prefs.SetFloat("b", 2.0f);
    prefs.SetString("c", "3");
    prefs.DeleteKey("b");
    // Deleting an absent key must change nothing: of the three entries only "b" goes, so two
    // remain.
    prefs.DeleteKey("never stored");
    EXPECT_TRUE(prefs.HasKey("a"));
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_EQ(prefs.GetFloat("b", 9.0f), 9.0f);
    EXPECT_EQ(prefs.Entries().size(), 2u);
    prefs.DeleteAll();
    EXPECT_TRUE(prefs.Entries().empty());
    EXPECT_FALSE(prefs.HasKey("a"));
    prefs.SetInt("a", 4);  // the store keeps working after DeleteAll
    EXPECT_EQ(prefs.GetInt("a"), 4);
}

TYPED_TEST(PreferencesBehaviour, EntriesAreSortedByKeyBytesWithTheirTypes) {
    Preferences& prefs = *this->_prefs;
    prefs.SetString("\xc3\xa9t\xc3\xa9", "summer");  // "été": a lead byte above every ASCII byte
    prefs.SetInt("b", 2);
    prefs.SetFloat("a\x01", 1.5f);
    prefs.SetString("a", "first");
    prefs.SetInt("B", 3);
    // Order is by unsigned byte: B is 0x42, a is 0x61, b is 0x62 and é starts with 0xc3. A shorter
    // key comes before the longer one it begins, so "a" precedes "a\x01". Comparing signed chars
    // would wrongly put é first.
    const std::vector<PreferenceEntry> expected = {
        {"B", 3},
        {"a", std::string("first")},
        {"a\x01", 1.5f},
        {"b", 2},
        {"\xc3\xa9t\xc3\xa9", std::string("summer")},
    };
    EXPECT_EQ(prefs.Entries(), expected);
    EXPECT_EQ(prefs.Entries()[2].Type(), PreferenceType::Float);
}

TYPED_TEST(PreferencesBehaviour, NotANumberIsRefusedWithALogLine) {
    // The key is escaped in the message: its quotes get a backslash and its newline becomes \x0a,
    // so the message stays on one line.
    this->_log.Expect("Preference \"AverageTime_\\\"X\\\"\\x0a\": float value is not a number; stored 0");
    this->_prefs->SetFloat("AverageTime_\"X\"\n", std::numeric_limits<float>::quiet_NaN());
    // The default of 5 tells the two outcomes apart: 0 means that a zero was stored, 5 would mean
    // that the key is absent.
    EXPECT_EQ(this->_prefs->GetFloat("AverageTime_\"X\"\n", 5.0f), 0.0f);
}

TYPED_TEST(PreferencesBehaviour, FlushKeepsEverything) {
    // One write comes before the flush and one after it, so a flush that dropped entries or left
    // the store unusable would fail here.
    this->_prefs->SetInt("a", 1);
    this->_prefs->Flush();
    this->_prefs->SetString("b", "after flush");
    EXPECT_EQ(this->_prefs->GetInt("a"), 1);
    EXPECT_EQ(this->_prefs->GetString("b"), "after flush");
}

}  // namespace
