// The preferences store the game uses: one SQLite file, `preferences.db`, in the user data
// folder. WAL journal (the rollback journal where SQLite has none) with synchronous=FULL, so
// every Set is on disk when it returns and the file survives kill -9 and power loss. Only a
// file SQLite reports as corrupt or not a database is moved aside (kept for inspection, never
// deleted) for a fresh store. Anything else that
// cannot be written is never moved: a read-only file is shown as it is, a locked file, a newer
// version's file or a folder, FIFO or device in its place is left alone and the run keeps its
// entries in memory. One game per data folder (see DataFolderLock) keeps two from racing.
#pragma once

#include "platform/prefs/Preferences.h"
#include "platform/sqlite/SqliteStatement.h"

#include <filesystem>

namespace Engine {

class SqlitePreferences final : public Preferences {
public:
    static constexpr const char* FILE_NAME = "preferences.db";
    // Version of the table layout, kept in the file's user_version.
    static constexpr int FORMAT_VERSION = 1;

    // Opens or creates `folder`/preferences.db (creating the folder too). A damaged file is
    // moved to preferences.db.damaged-<n>; a read-only one is copied into memory, so the game
    // shows its entries and its changes last for this run; when no file can be used at all, the
    // entries live in memory for this run. Every such step writes one log line naming the files;
    // later writes log nothing more. Locks of other programs are waited for up to two seconds.
    explicit SqlitePreferences(const std::filesystem::path& folder);
    ~SqlitePreferences() override;

    // The database file, whether or not it could be used.
    const std::filesystem::path& FilePath() const { return _file; }
    // False when the store lives in memory (maybe copied from a read-only file): nothing written
    // in this run will be kept.
    bool IsPersistent() const { return _persistent; }

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Checkpoints the WAL into the main file and truncates the WAL.
    void Flush() override;
    std::vector<PreferenceEntry> Entries() const override;

private:
    std::optional<PreferenceValue> Read(std::string_view key) const override;
    void Write(std::string_view key, PreferenceValue value) override;

    // Sets _db to the file (then _persistent) or to a read-only copy of it, or leaves it null
    // when no file can be used.
    void OpenFileStore();
    // Opens (creating when missing) the file for writing.
    void OpenWritable();
    // Moves the damaged file aside and starts a fresh one.
    void ReplaceDamaged(const std::string& problem);
    // Copies the file's entries into memory; `why` says why it cannot be written.
    void ShowReadOnly(const std::string& why, bool immutable);
    // The one log line of a run whose entries live in memory only.
    static void KeepInMemory(const std::string& why);
    // "Preferences file <path>", how log lines name the file.
    std::string LogName() const;
    void OpenMemoryStore();
    void PrepareStatements();
    // The typed value of the row `statement` stands on, reading the type from `column` and the
    // value from the next one; nothing (with a log line) when the row is damaged.
    std::optional<PreferenceValue> RowValue(const SqliteStatement& statement, int column, std::string_view key) const;
    void LogFailure(std::string_view action, std::string_view key, const SqliteStatement& statement) const;
    // Tells the platform a change reached the file (see DurableWrites); nothing for a store in memory.
    void WrittenDurably() const;

    std::filesystem::path _file;
    bool _persistent = false;
    SqliteConnection _db{nullptr, nullptr};  // before the statements: closed after they are finalized
    mutable SqliteStatement _select;
    mutable SqliteStatement _exists;
    mutable SqliteStatement _all;
    SqliteStatement _upsert;
    SqliteStatement _delete;
    SqliteStatement _deleteAll;
};

}  // namespace Engine
