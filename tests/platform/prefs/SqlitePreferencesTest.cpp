// The file store's own promises: values survive a reopen, the WAL is checkpointed by Flush, a
// damaged file is moved aside intact while a fresh store takes over, and a file that is only
// locked, read-only, foreign or not a file at all is never moved and never loses a record.
#include "platform/prefs/SqlitePreferences.h"

#include "platform/base/Random.h"

#include "support/DurableWriteCount.h"
#include "support/TempFolder.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

namespace {

namespace fs = std::filesystem;
using Engine::SqlitePreferences;
using TestSupport::LogGuard;
using TestSupport::TempFolder;

// Reads in binary mode, so the bytes can be compared exactly. A file that cannot be opened gives
// an empty string and no error.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The stream closes on return, so a store opened next sees all the
// bytes.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs fixed SQL on `file` directly, the way a foreign tool or an older build would.
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The message is allocated by SQLite and must go back through sqlite3_free, which accepts null
    // when there was no error.
    sqlite3_free(error);
    // Closing the last connection also checkpoints a WAL, so callers that read the file afterwards
    // find the change in the main file.
    sqlite3_close(db);
}

// The same count and seed give the same bytes again, so a test can recompute what it wrote instead
// of keeping a copy.
std::string RandomBytes(size_t count, uint64_t seed) {
    Engine::Random random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.NextU32() & 0xff);
    return bytes;
}

// A real store with enough entries to span several pages, closed and checkpointed.
std::string ValidDatabaseBytes(const fs::path& folder) {
    {
        // The inner scope closes the store before the file is read; until then, entries may be
        // only in the WAL. The values alone take 200 * 100 = 20000 bytes.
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
    // Created before the store is reopened, so it also covers what the constructor logs.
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
    // += appends to the file name without a separator, where / would name something inside it. It
    // works on a temporary copy of the path and gives the name SQLite uses for the WAL.
    const fs::path wal = fs::path(prefs.FilePath()) += "-wal";
    ASSERT_TRUE(fs::exists(wal));
    EXPECT_GT(fs::file_size(wal), 0u);
    prefs.Flush();
    // Size 0 calls for a checkpoint that truncates the WAL. A passive one copies the pages into
    // the main file but leaves the WAL at its length.
    EXPECT_EQ(fs::file_size(wal), 0u);
    // After the checkpoint the main file alone holds the entry.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(prefs.FilePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM preferences", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 1);
    // The statement has to go first: sqlite3_close refuses to close a connection that still has an
    // unfinalized statement.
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
             // Builds a real store in the same folder and then writes only its first half back.
             // The header survives, so the file still looks like a database, but pages it counts
             // on are gone.
             const std::string valid = ValidDatabaseBytes(folder);
             const std::string truncated = valid.substr(0, valid.size() / 2);
             WriteBytes(folder / SqlitePreferences::FILE_NAME, truncated);
             return truncated;
         },
         "malformed"},
        {"truncated inside the header",
         [](const fs::path& folder) {
             // An SQLite header takes 100 bytes, so a cut at 60 leaves not even that whole.
             const std::string truncated = ValidDatabaseBytes(folder).substr(0, 60);
             WriteBytes(folder / SqlitePreferences::FILE_NAME, truncated);
             return truncated;
         },
         "damaged"},
        // SQLite's own check passes both; every write of a whole number, or of anything, would fail.
        {"a table whose check refuses whole numbers",
         [](const fs::path& folder) {
             // Called only to create the database in the folder; the bytes it returns predate the
             // change below.
             ValidDatabaseBytes(folder);
             // With writable_schema on, the stored text of the table definition can be edited like
             // a row. After the replacement, type 0, a whole number, no longer passes the check.
             // The searched text must match the store's own definition exactly, or replace()
             // changes nothing and the case damages nothing.
             RunSql(folder / SqlitePreferences::FILE_NAME,
                    "PRAGMA writable_schema = ON;"
                    "UPDATE sqlite_schema SET sql = replace(sql, 'IN (0, 1, 2)', 'IN (1, 1, 2)');");
             // Read after RunSql has closed its connection, so the expected bytes include the
             // edited definition.
             return ReadBytes(folder / SqlitePreferences::FILE_NAME);
         },
         "the table's definition was changed"},
        {"a trigger that refuses every write",
         [](const fs::path& folder) {
             ValidDatabaseBytes(folder);
             // The trigger aborts inserts only. The 200 entries remain readable, so reading them
             // back would not reveal the problem.
             RunSql(folder / SqlitePreferences::FILE_NAME,
                    "CREATE TRIGGER no_writes BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END;");
             return ReadBytes(folder / SqlitePreferences::FILE_NAME);
         },
         "the table's definition was changed"},
        {"zeros where the pages were, as a cut-off write may leave",
         [](const fs::path& folder) {
             // The length matters: SQLite takes a file of zero bytes for a new, empty database,
             // but not one filled with zeros.
             const std::string zeros(65536, '\0');
             WriteBytes(folder / SqlitePreferences::FILE_NAME, zeros);
             return zeros;
         },
         "file is not a database"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.Path() / SqlitePreferences::FILE_NAME;
        // Each case has its own folder, so the first free number is 1.
        const fs::path firstCopy = fs::path(file) += ".damaged-1";
        // Runs before the guard exists, so the guard covers only the store opened on the damaged
        // file, not the one some cases create first.
        const std::string damagedBytes = c.damage(folder.Path());
        {
            LogGuard log;
            log.Expect("Preferences file " + file.string() + " is damaged (");
            log.Expect(c.reason);
            log.Expect("moved it to " + firstCopy.string() + " and started a fresh store");
            SqlitePreferences prefs(folder.Path());
            EXPECT_TRUE(prefs.IsPersistent());
            // Nothing is salvaged: even the cases that leave the old rows readable start with no
            // entries.
            EXPECT_TRUE(prefs.Entries().empty());
            prefs.SetInt("Rewards", 4);
            EXPECT_EQ(prefs.GetInt("Rewards"), 4);
        }
        ASSERT_TRUE(fs::exists(firstCopy));
        EXPECT_EQ(ReadBytes(firstCopy), damagedBytes);
        LogGuard quiet;  // the fresh file opens cleanly and kept its entry
        SqlitePreferences reopened(folder.Path());
        EXPECT_EQ(reopened.GetInt("Rewards"), 4);
    }
}

// The player's records every case below starts from.
const std::vector<Engine::PreferenceEntry> RECORDS = {
    {"GameSave", std::string(R"({"BestScore":12})")}, {"LP1_level-1stars", 3}, {"LP1_level-2", 1}};

// A real store in `folder` holding RECORDS, closed (so its WAL is checkpointed and gone).
void WriteRecords(const fs::path& folder) {
    SqlitePreferences prefs(folder);
    for (const Engine::PreferenceEntry& entry : RECORDS) {
        // Handles only the types RECORDS uses. A float added there would be skipped without an
        // error, and the later comparison with RECORDS would fail.
        std::visit([&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, int32_t>) prefs.SetInt(entry.key, value);
            if constexpr (std::is_same_v<T, std::string>) prefs.SetString(entry.key, value);
        }, entry.value);
    }
}

// Another program's connection holding the store's only lock: a rollback journal (as while the
// table is first created) and an exclusive transaction, so not even a reader gets in.
std::shared_ptr<sqlite3> HoldExclusiveLock(const fs::path& file) {
    // In WAL mode readers get in beside an exclusive transaction; with a rollback journal they do
    // not. The switch needs the file to itself, which holds because WriteRecords has closed its
    // store.
    RunSql(file, "PRAGMA journal_mode = DELETE");
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The deleter ends the transaction and closes the connection when the last owner goes. It is
    // kept when the pointer is converted to shared_ptr<void>, so the test can hold the lock
    // without knowing what it holds.
    return std::shared_ptr<sqlite3>(db, [](sqlite3* held) {
        sqlite3_exec(held, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(held);
    });
}

struct LeftAloneCase {
    const char* name;
    // Spoils the folder that holds RECORDS; what it returns lives while the store opens.
    std::function<std::shared_ptr<void>(const fs::path& folder)> spoil;
    const char* logged;
    bool showsRecords;  // the run sees the records (else it starts empty)
};

TEST(SqlitePreferences, AFileThatIsNotDamagedIsNeverMovedAndKeepsEveryRecord) {
    const LeftAloneCase cases[] = {
        {"a WAL that is a folder",
         [](const fs::path& folder) {
             // The name is free, because the store that wrote the records has closed and its WAL
             // is gone. The null return means that there is nothing to keep alive.
             fs::create_directory(folder / "preferences.db-wal");
             return nullptr;
         },
         "-wal is not a regular file): the game shows what it holds, but nothing will be saved", true},
        {"a shared-memory file that is a FIFO",
         [](const fs::path& folder) {
             mkfifo((folder / "preferences.db-shm").c_str(), 0644);
             return nullptr;
         },
         "-shm is not a regular file): the game shows what it holds", true},
        {"locked by another program",
         [](const fs::path& folder) { return HoldExclusiveLock(folder / SqlitePreferences::FILE_NAME); },
         "is locked by another program (database is locked); it was left as it is", false},
        {"a newer version's file",
         [](const fs::path& folder) {
             RunSql(folder / SqlitePreferences::FILE_NAME, "PRAGMA user_version = 2");
             return nullptr;
         },
         "cannot be used (unknown format version 2); it was left as it is", false},
        {"another program's tables",
         [](const fs::path& folder) {
             // The rows survive under another table name, but there is no preferences table left
             // to describe, hence the empty brackets in the expected message.
             RunSql(folder / SqlitePreferences::FILE_NAME, "ALTER TABLE preferences RENAME TO scores");
             return nullptr;
         },
         "cannot be used (unexpected table layout ()); it was left as it is", false},
    };
    for (const LeftAloneCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.Path() / SqlitePreferences::FILE_NAME;
        WriteRecords(folder.Path());
        std::string bytes;
        {
            // Declared before the store and so destroyed after it: a lock is held while the store
            // opens, while it is used and while it closes.
            const std::shared_ptr<void> spoiled = c.spoil(folder.Path());
            // Taken after the spoiling, since the SQL in some cases changes the file itself. The
            // promise is that the store adds no change of its own.
            bytes = ReadBytes(file);
            LogGuard log;
            log.Expect("Preferences file " + file.string());
            log.Expect(c.logged);
            // Allowed, not required: the cases that still show the records log a different ending.
            log.Allow("preferences are kept in memory and nothing will be saved in this run");
            SqlitePreferences prefs(folder.Path());
            EXPECT_FALSE(prefs.IsPersistent());
            EXPECT_EQ(prefs.Entries().empty(), !c.showsRecords);
            if (c.showsRecords) {
                // Entries() sorts by key bytes, so RECORDS must be listed in that order for this
                // to hold.
                EXPECT_EQ(prefs.Entries(), RECORDS);
            }
            prefs.SetInt("LP1_level-2stars", 2);  // plays on in memory, without a line per write
            EXPECT_EQ(prefs.GetInt("LP1_level-2stars"), 2);
            // One line for the whole run: the reason and its consequence share it, and the SetInt
            // above adds none.
            EXPECT_EQ(log.Lines().size(), 1u);
        }
        // Compared after the block, when the store has closed and a held lock is released, so a
        // write made on closing would be caught too.
        EXPECT_EQ(ReadBytes(file), bytes) << "the file is kept byte for byte";
        EXPECT_FALSE(fs::exists(fs::path(file) += ".damaged-1"));
    }
}

TEST(SqlitePreferences, SomethingElseInPlaceOfTheFileIsNeverOpenedNorMoved) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> place;
        const char* logged;
    };
    const Case cases[] = {
        {"a folder holding someone's files",
         [](const fs::path& file) {
             fs::create_directory(file);
             WriteBytes(file / "notes.txt", "keep me");
         },
         "is a directory, not a store; it was left as it is"},
        // Opening a FIFO for reading would wait for a writer for ever.
        {"a FIFO", [](const fs::path& file) { mkfifo(file.c_str(), 0644); },
         "is a FIFO, not a store; it was left as it is"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.Path() / SqlitePreferences::FILE_NAME;
        c.place(file);
        // Noted once the object is in place. If the store moved it away or put a file there, the
        // type found afterwards would differ.
        const fs::file_type type = fs::status(file).type();
        {
            LogGuard log;
            // One expected text joins the path, the case's reason and the fallback notice, so they
            // must follow each other in the same line.
            log.Expect("Preferences file " + file.string() + " " + c.logged +
                       "; preferences are kept in memory and nothing will be saved in this run");
            SqlitePreferences prefs(folder.Path());
            EXPECT_FALSE(prefs.IsPersistent());
            prefs.SetString("Language", "de");
            EXPECT_EQ(prefs.GetString("Language"), "de");
        }
        EXPECT_EQ(fs::status(file).type(), type);
        EXPECT_FALSE(fs::exists(fs::path(file) += ".damaged-1"));
        // Only the folder has content to compare; reading the FIFO would wait for a writer.
        if (type == fs::file_type::directory) {
            EXPECT_EQ(ReadBytes(file / "notes.txt"), "keep me");
        }
    }
}

// Runs `open` in a child process that cannot write what root owns (as "nobody" when the tests
// run as root, since root may write any file), and returns what it printed.
std::string RunUnprivileged(const std::function<std::string()>& open) {
    // The report travels through a pipe because a forked child works on a copy of memory: a failed
    // check or a changed variable there would not reach the parent.
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        // The group must change first: once the user is no longer root, the process may not change
        // its group. Exit codes 3 and 4 tell a failed switch from a failed write in the status the
        // parent prints.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        const std::string report = open();
        const bool written = write(fds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        // _exit skips destructors and exit handlers, so the child does not delete the temporary
        // folder the parent still uses.
        _exit(written ? 0 : 4);
    }
    // While the parent holds its own copy of the write end, read would not report the end of the
    // stream and the loop below would hang.
    close(fds[1]);
    std::string report;
    char buffer[4096];
    // The pipe is drained before waitpid, because a child whose report overfills the pipe blocks
    // in write until someone reads.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return report;
}

TEST(SqlitePreferences, AReadOnlyFileIsShownAsItIsAndNothingIsSaved) {
    struct Case {
        const char* name;
        bool withRecords;  // else an empty file, as a first run killed at once leaves
        bool folderWritable;
        const char* entries;  // what the run lists after its own write was deleted again
    };
    const char* const recordEntries = "entry GameSave\nentry LP1_level-1stars\nentry LP1_level-2\n";
    const Case cases[] = {
        {"a read-only file", true, true, recordEntries},
        {"a read-only file in a read-only folder", true, false, recordEntries},
        {"an empty read-only file", false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.Path() / SqlitePreferences::FILE_NAME;
        if (c.withRecords) {
            WriteRecords(folder.Path());
        } else {
            WriteBytes(file, "");
        }
        const std::string bytes = ReadBytes(file);
        chmod(file.c_str(), 0444);
        // The folder's mode decides whether files can be created beside the database: 0777 lets
        // the child create a WAL, 0555 does not. The result must be the same.
        chmod(folder.Path().c_str(), c.folderWritable ? 0777 : 0555);

        // Runs in the child, so the captured paths are copies and only the returned text comes
        // back.
        const std::string report = RunUnprivileged([&] {
            Engine::LogCapture log;
            SqlitePreferences prefs(folder.Path());
            std::string text = prefs.IsPersistent() ? "persistent\n" : "in memory\n";
            prefs.SetInt("LP1_level-2stars", 2);
            text += "stars " + std::to_string(prefs.GetInt("LP1_level-2stars")) + "\n";
            // Removes the run's own entry, so the list that follows shows just what came from the
            // file: three records or none.
            prefs.DeleteKey("LP1_level-2stars");
            for (const Engine::PreferenceEntry& entry : prefs.Entries()) text += "entry " + entry.key + "\n";
            for (const std::string& line : log.Lines()) text += "log " + line + "\n";
            return text;
        });

        // Removing files from a folder needs write permission on it, so this must happen before
        // TempFolder cleans up.
        chmod(folder.Path().c_str(), 0700);
        // The whole report is compared, so a second log line or an extra entry would fail as well.
        EXPECT_EQ(report, "in memory\nstars 2\n" + std::string(c.entries) + "log Preferences file " + file.string() +
                              " is read-only (it cannot be written): the game shows what it holds, but nothing"
                              " will be saved in this run\n");
        EXPECT_EQ(ReadBytes(file), bytes);
        EXPECT_FALSE(fs::exists(fs::path(file) += ".damaged-1"));
    }
}

TEST(SqlitePreferences, AFileNobodyMayReadIsLeftAsItIsAndTheRunKeepsItsEntriesInMemory) {
    TempFolder folder;
    const fs::path file = folder.Path() / SqlitePreferences::FILE_NAME;
    WriteRecords(folder.Path());
    const std::string bytes = ReadBytes(file);
    chmod(file.c_str(), 0000);
    // Renaming a file needs rights on its folder, not on the file. The open folder makes a
    // mistaken move possible, so the check for a .damaged-1 file means something.
    chmod(folder.Path().c_str(), 0777);  // the folder itself is open to everyone

    const std::string report = RunUnprivileged([&] {
        Engine::LogCapture log;
        SqlitePreferences prefs(folder.Path());
        std::string text = prefs.IsPersistent() ? "persistent\n" : "in memory\n";
        prefs.SetInt("LP1_level-2stars", 2);
        text += "stars " + std::to_string(prefs.GetInt("LP1_level-2stars")) + "\n";
        for (const std::string& line : log.Lines()) text += "log " + line + "\n";
        return text;
    });

    chmod(folder.Path().c_str(), 0700);
    // Without this, a parent that is not root could not read the file back for the comparison.
    chmod(file.c_str(), 0600);
    EXPECT_EQ(report, "in memory\nstars 2\nlog Preferences file " + file.string() +
                          " cannot be used (cannot be opened: unable to open database file); it was left as it is;"
                          " preferences are kept in memory and nothing will be saved in this run\n");
    EXPECT_EQ(ReadBytes(file), bytes);
    EXPECT_FALSE(fs::exists(fs::path(file) += ".damaged-1"));
}

TEST(SqlitePreferences, ASecondDamagedFileGetsTheNextFreeName) {
    TempFolder folder;
    const fs::path file = folder.Path() / SqlitePreferences::FILE_NAME;
    LogGuard log;
    // The space at the end closes the number, so ".damaged-1 " does not match a name such as
    // ".damaged-10".
    log.Expect("moved it to " + file.string() + ".damaged-1 ");
    log.Expect("moved it to " + file.string() + ".damaged-2 ");
    WriteBytes(file, RandomBytes(4096, 1));
    { SqlitePreferences first(folder.Path()); }
    // Overwrites the fresh store that the first run left. Another seed gives other bytes, so a
    // copy that was overwritten or swapped would show.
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
        // Has to happen while the live store is open: closing it would checkpoint the entry into
        // the main file and remove the WAL.
        fs::copy_file(fs::path(live.FilePath()) += "-wal", fs::path(file) += "-wal");
    }
    const std::string walBytes = ReadBytes(fs::path(file) += "-wal");
    WriteBytes(file, RandomBytes(4096, 3));
    LogGuard log;
    log.Expect("is damaged (");
    SqlitePreferences prefs(folder.Path());
    // An entry here would mean that the foreign WAL had been replayed into the fresh store.
    EXPECT_TRUE(prefs.Entries().empty());
    // Both files are kept exactly as found: checking them wrote nothing.
    EXPECT_EQ(ReadBytes(fs::path(file) += ".damaged-1"), RandomBytes(4096, 3));
    // The suffix follows the new name, so SQLite would still pair the two files: the WAL of a
    // database is its name plus "-wal".
    EXPECT_EQ(ReadBytes(fs::path(file) += ".damaged-1-wal"), walBytes);
}

TEST(SqlitePreferences, AFolderThatCannotBeCreatedFallsBackToMemory) {
    TempFolder folder;
    // A plain file as the parent makes creating the folder fail even for root, which a missing
    // permission would not.
    WriteBytes(folder.Path() / "plain-file", "not a folder");
    const fs::path impossible = folder.Path() / "plain-file" / "pathwell";
    LogGuard log;
    log.Expect("Preferences folder " + impossible.string() + " cannot be created (");
    log.Expect("preferences are kept in memory and nothing will be saved in this run");
    SqlitePreferences prefs(impossible);
    EXPECT_FALSE(prefs.IsPersistent());
    prefs.SetString("Language", "de");
    // Flush must be harmless when there is no file behind the store.
    prefs.Flush();
    EXPECT_EQ(prefs.GetString("Language"), "de");
}

// The browser copies the data folder into its storage after each report; a missed one loses
// the player's progress at the next reload, a report for a store in memory copies nothing new.
TEST(SqlitePreferences, ReportsEveryChangeThatReachedTheFileAndNothingElse) {
    TempFolder folder;
    TestSupport::DurableWriteCount writes;
    SqlitePreferences prefs(folder.Path());
    EXPECT_EQ(writes.Take(), 0) << "opening (and creating the table) changes no entry";
    // The steps run in order and build on each other: the deleted key was stored two steps
    // earlier, and deleting everything removes the two entries left but still counts as one
    // report.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"an integer", [&] { prefs.SetInt("LP1_level-1stars", 3); }},
        {"a float", [&] { prefs.SetFloat("MusicVolume", 0.5f); }},
        {"a string", [&] { prefs.SetString("GameSave", "{}"); }},
        {"a deleted key", [&] { prefs.DeleteKey("MusicVolume"); }},
        {"everything deleted", [&] { prefs.DeleteAll(); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        // Take() starts the count afresh, so each step is measured alone; two reports for one
        // change would fail as well as none.
        EXPECT_EQ(writes.Take(), 1) << name;
    }
    EXPECT_FALSE(prefs.HasKey("GameSave"));
    // The results are dropped on purpose; only the count afterwards matters.
    prefs.GetInt("LP1_level-1stars");
    prefs.Entries();
    EXPECT_EQ(writes.Take(), 0) << "reads write nothing";

    WriteBytes(folder.Path() / "plain-file", "not a folder");
    LogGuard log;
    log.Expect("cannot be created (");
    log.Expect("preferences are kept in memory and nothing will be saved in this run");
    // Its folder would lie below a plain file, so this store falls back to memory and its SetInt
    // reaches no file.
    SqlitePreferences memory(folder.Path() / "plain-file" / "pathwell");
    memory.SetInt("LP1_level-1stars", 3);
    EXPECT_EQ(writes.Take(), 0) << "a store in memory has nothing to copy";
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
    // 4000000000 is a whole number to SQLite but above the int32 maximum of 2147483647. It must be
    // refused, not wrapped to a negative value.
    log.Expect("entry \"too big\" holds a damaged value");
    log.Expect("entry \"bad float\" holds a damaged value");
    SqlitePreferences prefs(folder.Path());
    // A skipped entry behaves like an absent key, so the caller's default comes back.
    EXPECT_EQ(prefs.GetInt("bad", 7), 7);
    EXPECT_EQ(prefs.GetInt("too big", 7), 7);
    EXPECT_EQ(prefs.GetFloat("bad float", 7.0f), 7.0f);
    // Damage to single entries does not condemn the file: the sound entry beside them is still
    // read and is the only one listed.
    const std::vector<Engine::PreferenceEntry> expected = {{"kept", 1}};
    EXPECT_EQ(prefs.Entries(), expected);
}

}  // namespace
