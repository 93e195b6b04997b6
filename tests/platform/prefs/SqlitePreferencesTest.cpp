// The file store's own promises: values survive a reopen, the WAL is checkpointed by Flush,
// and a file that cannot be used is moved aside intact while a fresh store takes over.
#include "platform/prefs/SqlitePreferences.h"

#include "platform/base/Random.h"

#include "support/TempFolder.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using Engine::SqlitePreferences;
using TestSupport::LogGuard;
using TestSupport::TempFolder;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs fixed SQL on `file` directly, the way a foreign tool or an older build would.
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

std::string RandomBytes(size_t count, uint64_t seed) {
    Engine::Random random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.NextU32() & 0xff);
    return bytes;
}

// A real store with enough entries to span several pages, closed and checkpointed.
std::string ValidDatabaseBytes(const fs::path& folder) {
    {
        SqlitePreferences prefs(folder);
        for (int i = 0; i < 200; ++i) prefs.SetString("key-" + std::to_string(i), std::string(100, 'x'));
    }
    return ReadBytes(folder / SqlitePreferences::FILE_NAME);
}

TEST(SqlitePreferences, ReopenKeepsEveryValueWithItsType) {
    TempFolder folder;
    {
        SqlitePreferences prefs(folder.Path() / "nested" / "pathwell");  // folders are created
        EXPECT_TRUE(prefs.IsPersistent());
        prefs.SetInt("LP2_level-17stars", 3);
        prefs.SetFloat("AverageTime_EASY", 61.5f);
        prefs.SetString("GameSave", "{\"IsSound\":true}");
        prefs.SetString("ключ \"'", "значение \"'");
        prefs.Flush();
        prefs.SetInt("written after the flush", 1);  // durable without a flush too
    }
    LogGuard log;
    SqlitePreferences reopened(folder.Path() / "nested" / "pathwell");
    EXPECT_EQ(reopened.GetInt("LP2_level-17stars"), 3);
    EXPECT_EQ(reopened.GetFloat("AverageTime_EASY"), 61.5f);
    EXPECT_EQ(reopened.GetString("GameSave"), "{\"IsSound\":true}");
    EXPECT_EQ(reopened.GetString("ключ \"'"), "значение \"'");
    EXPECT_EQ(reopened.GetInt("written after the flush"), 1);
    EXPECT_EQ(reopened.GetFloat("LP2_level-17stars", -1.0f), -1.0f);  // the type survives too
}

TEST(SqlitePreferences, UsesTheWalAndFlushCheckpointsIt) {
    TempFolder folder;
    SqlitePreferences prefs(folder.Path());
    prefs.SetInt("Rewards", 0);
    const fs::path wal = fs::path(prefs.FilePath()) += "-wal";
    ASSERT_TRUE(fs::exists(wal));
    EXPECT_GT(fs::file_size(wal), 0u);
    prefs.Flush();
    EXPECT_EQ(fs::file_size(wal), 0u);
    // After the checkpoint the main file alone holds the entry.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(prefs.FilePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM preferences", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 1);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

struct DamageCase {
    const char* name;
    // Leaves an unusable preferences.db in the folder; returns the bytes the file must keep.
    std::function<std::string(const fs::path& folder)> damage;
    const char* reason;  // part of the log line
};

TEST(SqlitePreferences, DamagedFileIsMovedAsideAndAFreshStoreWorks) {
    const DamageCase cases[] = {
        {"random bytes",
         [](const fs::path& folder) {
             const std::string bytes = RandomBytes(8192, 5);
             WriteBytes(folder / SqlitePreferences::FILE_NAME, bytes);
             return bytes;
         },
         "file is not a database"},
        {"truncated database",
         [](const fs::path& folder) {
             const std::string valid = ValidDatabaseBytes(folder);
             const std::string truncated = valid.substr(0, valid.size() / 2);
             WriteBytes(folder / SqlitePreferences::FILE_NAME, truncated);
             return truncated;
         },
         "malformed"},
        {"truncated inside the header",
         [](const fs::path& folder) {
             const std::string truncated = ValidDatabaseBytes(folder).substr(0, 60);
             WriteBytes(folder / SqlitePreferences::FILE_NAME, truncated);
             return truncated;
         },
         "damaged"},
        {"another program's tables",
         [](const fs::path& folder) {
             const fs::path file = folder / SqlitePreferences::FILE_NAME;
             RunSql(file, "CREATE TABLE scores (name TEXT, points INTEGER); PRAGMA user_version = 1;");
             return ReadBytes(file);
         },
         "unexpected table layout ()"},
        {"a newer format version",
         [](const fs::path& folder) {
             const fs::path file = folder / SqlitePreferences::FILE_NAME;
             RunSql(file, "CREATE TABLE preferences (key TEXT PRIMARY KEY, type INTEGER, value); "
                          "PRAGMA user_version = 2;");
             return ReadBytes(file);
         },
         "unknown format version 2"},
        {"a folder in place of the file",
         [](const fs::path& folder) {
             fs::create_directory(folder / SqlitePreferences::FILE_NAME);
             return std::string();
         },
         "cannot be opened"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.Path() / SqlitePreferences::FILE_NAME;
        const fs::path firstCopy = fs::path(file) += ".damaged-1";
        const std::string damagedBytes = c.damage(folder.Path());
        {
            LogGuard log;
            log.Expect("Preferences file " + file.string() + " is damaged (");
            log.Expect(c.reason);
            log.Expect("moved it to " + firstCopy.string() + " and started a fresh store");
            SqlitePreferences prefs(folder.Path());
            EXPECT_TRUE(prefs.IsPersistent());
            EXPECT_TRUE(prefs.Entries().empty());
            prefs.SetInt("Rewards", 4);
            EXPECT_EQ(prefs.GetInt("Rewards"), 4);
        }
        ASSERT_TRUE(fs::exists(firstCopy));
        if (fs::is_regular_file(firstCopy)) {
            EXPECT_EQ(ReadBytes(firstCopy), damagedBytes);
        }
        LogGuard quiet;  // the fresh file opens cleanly and kept its entry
        SqlitePreferences reopened(folder.Path());
        EXPECT_EQ(reopened.GetInt("Rewards"), 4);
    }
}

TEST(SqlitePreferences, ASecondDamagedFileGetsTheNextFreeName) {
    TempFolder folder;
    const fs::path file = folder.Path() / SqlitePreferences::FILE_NAME;
    LogGuard log;
    log.Expect("moved it to " + file.string() + ".damaged-1 ");
    log.Expect("moved it to " + file.string() + ".damaged-2 ");
    WriteBytes(file, RandomBytes(4096, 1));
    { SqlitePreferences first(folder.Path()); }
    WriteBytes(file, RandomBytes(4096, 2));
    { SqlitePreferences second(folder.Path()); }
    EXPECT_EQ(ReadBytes(fs::path(file) += ".damaged-1"), RandomBytes(4096, 1));
    EXPECT_EQ(ReadBytes(fs::path(file) += ".damaged-2"), RandomBytes(4096, 2));
}

TEST(SqlitePreferences, TheWalOfADamagedFileMovesWithIt) {
    TempFolder other;
    TempFolder folder;
    const fs::path file = folder.Path() / SqlitePreferences::FILE_NAME;
    {
        // A live store's WAL holds committed pages; copied next to a damaged file it would be
        // replayed into the fresh store if it stayed behind.
        SqlitePreferences live(other.Path());
        live.SetString("from another store", "must not appear");
        fs::copy_file(fs::path(live.FilePath()) += "-wal", fs::path(file) += "-wal");
    }
    const std::string walBytes = ReadBytes(fs::path(file) += "-wal");
    WriteBytes(file, RandomBytes(4096, 3));
    LogGuard log;
    log.Expect("is damaged (");
    SqlitePreferences prefs(folder.Path());
    EXPECT_TRUE(prefs.Entries().empty());
    // Both files are kept exactly as found: checking them wrote nothing.
    EXPECT_EQ(ReadBytes(fs::path(file) += ".damaged-1"), RandomBytes(4096, 3));
    EXPECT_EQ(ReadBytes(fs::path(file) += ".damaged-1-wal"), walBytes);
}

TEST(SqlitePreferences, AFolderThatCannotBeCreatedFallsBackToMemory) {
    TempFolder folder;
    WriteBytes(folder.Path() / "plain-file", "not a folder");
    const fs::path impossible = folder.Path() / "plain-file" / "pathwell";
    LogGuard log;
    log.Expect("Preferences folder " + impossible.string() + " cannot be created (");
    log.Expect("preferences are kept in memory for this run");
    SqlitePreferences prefs(impossible);
    EXPECT_FALSE(prefs.IsPersistent());
    prefs.SetString("Language", "de");
    prefs.Flush();
    EXPECT_EQ(prefs.GetString("Language"), "de");
}

TEST(SqlitePreferences, ADamagedEntryIsSkippedWithALogLine) {
    TempFolder folder;
    const fs::path file = folder.Path() / SqlitePreferences::FILE_NAME;
    { SqlitePreferences prefs(folder.Path()); prefs.SetInt("kept", 1); }
    // Type says integer, value is text: what a foreign edit or a bad sector could leave.
    RunSql(file, "INSERT INTO preferences (key, type, value) VALUES ('bad', 0, 'three'),"
                 " ('too big', 0, 4000000000), ('bad float', 1, 'x')");
    LogGuard log;
    log.Expect("Preferences file " + file.string() + ": entry \"bad\" holds a damaged value; ignored");
    log.Expect("entry \"too big\" holds a damaged value");
    log.Expect("entry \"bad float\" holds a damaged value");
    SqlitePreferences prefs(folder.Path());
    EXPECT_EQ(prefs.GetInt("bad", 7), 7);
    EXPECT_EQ(prefs.GetInt("too big", 7), 7);
    EXPECT_EQ(prefs.GetFloat("bad float", 7.0f), 7.0f);
    const std::vector<Engine::PreferenceEntry> expected = {{"kept", 1}};
    EXPECT_EQ(prefs.Entries(), expected);
}

}  // namespace
