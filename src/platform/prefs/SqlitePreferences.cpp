// Opening, checking and recovering the SQLite preferences file, and the cached statements
// behind each store operation. Keys and values only ever reach SQLite as bound parameters.
#include "platform/prefs/SqlitePreferences.h"

#include "platform/base/Log.h"
#include "platform/prefs/DurableWrites.h"
#include "platform/prefs/StoreFiles.h"

#include <sqlite3.h>

#include <cassert>
#include <limits>
#include <system_error>

namespace Engine {
namespace fs = std::filesystem;

namespace {

// The one table of the file, as created; SQLite keeps this text in sqlite_schema.
constexpr std::string_view TABLE_SQL =
    "CREATE TABLE preferences ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type INTEGER NOT NULL CHECK (type IN (0, 1, 2)),"
    "  value NOT NULL"  // no declared type: each value keeps the storage class it was bound with
    ") WITHOUT ROWID";
constexpr std::string_view EXPECTED_COLUMNS = "key,type,value";
// How long a look at the file or a write waits for another program's lock before giving up.
constexpr int BUSY_TIMEOUT_MS = 2000;

// What a look at an existing file found.
enum class Verdict {
    Sound,     // our table layout (or nothing yet): use it
    Damaged,   // SQLite reports it corrupt or not a database: move it aside
    Locked,    // another program holds it longer than the busy timeout: leave it, save nothing
    Unusable,  // it cannot be read, or it is another program's or a newer version's file: leave it
};

struct Finding {
    Verdict verdict = Verdict::Sound;
    std::string problem;  // for the log line; empty when sound
    bool isEmpty = false;  // sound but without our table yet
};

Verdict VerdictOf(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Verdict::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Verdict::Locked;
        default: return Verdict::Unusable;
    }
}

Finding Failed(int code, std::string problem) { return {VerdictOf(code), std::move(problem), false}; }

// Runs fixed SQL (never built from outside input); returns SQLite's message on failure.
std::string Execute(sqlite3* db, std::string_view sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, &message) == SQLITE_OK) return {};
    std::string error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return error;
}

// The column-0 values of every row of fixed SQL, or the error message and code.
struct QueryResult {
    std::vector<std::string> rows;
    std::string error;
    int code = SQLITE_OK;
};

QueryResult QueryTexts(sqlite3* db, std::string_view sql) {
    QueryResult result;
    SqliteStatement statement(db, sql);
    if (!statement.IsValid()) return {{}, sqlite3_errmsg(db), sqlite3_extended_errcode(db)};
    while (true) {
        const SqliteStatement::StepResult step = statement.Step();
        if (step == SqliteStatement::StepResult::Done) return result;
        if (step == SqliteStatement::StepResult::Error) return {{}, statement.ErrorMessage(), statement.ErrorCode()};
        result.rows.emplace_back(statement.ColumnText(0));
    }
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : ",") + part;
    return joined;
}

// Whether SQLite finds the file's pages sound; rows other than "ok" are damage it found.
Finding QuickCheck(sqlite3* db) {
    const QueryResult check = QueryTexts(db, "PRAGMA quick_check(1)");
    if (!check.error.empty()) return Failed(check.code, check.error);
    if (check.rows.size() != 1 || check.rows[0] != "ok") {
        return {Verdict::Damaged, "quick_check: " + Joined(check.rows)};
    }
    return {};
}

std::string CreateSchema(sqlite3* db) {
    const std::string error = Execute(db, "BEGIN;" + std::string(TABLE_SQL) + ";PRAGMA user_version = " +
                                              std::to_string(SqlitePreferences::FORMAT_VERSION) + ";COMMIT;");
    if (error.empty()) return {};
    Execute(db, "ROLLBACK");
    return "cannot create the table: " + error;
}

// Whether `db` holds exactly our table layout, or nothing at all (then `isEmpty` is set). A file
// of another program or of a newer version of the game is left alone, not taken for damage.
Finding CheckSchema(sqlite3* db) {
    const QueryResult version = QueryTexts(db, "PRAGMA user_version");
    if (!version.error.empty()) return Failed(version.code, version.error);
    const QueryResult objects = QueryTexts(db, "SELECT count(*) FROM sqlite_schema");
    if (!objects.error.empty()) return Failed(objects.code, objects.error);
    if (version.rows.at(0) == "0" && objects.rows.at(0) == "0") return {Verdict::Sound, {}, true};
    if (version.rows.at(0) != std::to_string(SqlitePreferences::FORMAT_VERSION)) {
        return {Verdict::Unusable, "unknown format version " + version.rows.at(0)};
    }
    const QueryResult columns = QueryTexts(db, "SELECT name FROM pragma_table_info('preferences') ORDER BY cid");
    if (!columns.error.empty()) return Failed(columns.code, columns.error);
    if (Joined(columns.rows) != EXPECTED_COLUMNS) {
        return {Verdict::Unusable, "unexpected table layout (" + Joined(columns.rows) + ")"};
    }
    // Our version and columns, but another definition (a changed check, a trigger, an index): our
    // own file, damaged where SQLite's check does not look, and writes to it could fail all run.
    const QueryResult definitions = QueryTexts(db, "SELECT sql FROM sqlite_schema");
    if (!definitions.error.empty()) return Failed(definitions.code, definitions.error);
    if (definitions.rows.size() != 1 || definitions.rows[0] != TABLE_SQL) {
        return {Verdict::Damaged, "the table's definition was changed"};
    }
    return {};
}

Finding OpenFailure(int code, sqlite3* db) {
    return Failed(code, "cannot be opened: " + std::string(db ? sqlite3_errmsg(db) : "out of memory"));
}

// Opens `file` read-only (see StoreFiles::ReadOnlyUri); `finding` says why not when it fails.
SqliteConnection OpenReadOnly(const fs::path& file, bool immutable, Finding& finding) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(StoreFiles::ReadOnlyUri(file, immutable).c_str(), &raw,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    SqliteConnection connection(raw, sqlite3_close);
    if (opened != SQLITE_OK) {
        finding = OpenFailure(opened, raw);
        return SqliteConnection(nullptr, sqlite3_close);
    }
    sqlite3_busy_timeout(raw, BUSY_TIMEOUT_MS);
    return connection;
}

// A look at the existing `file` without writing a byte: a read-only connection never
// checkpoints or deletes a WAL, so a damaged file is moved aside as it was found.
Finding Inspect(const fs::path& file, bool immutable) {
    Finding finding;
    const SqliteConnection db = OpenReadOnly(file, immutable, finding);
    if (!db) return finding;
    finding = QuickCheck(db.get());
    if (finding.verdict == Verdict::Sound) finding = CheckSchema(db.get());
    return finding;
}

// Opens `file` for writing, creating it and its table when needed; on success `db` holds the
// connection. `readOnly` is set when SQLite could open the file only for reading.
Finding OpenForWriting(const fs::path& file, SqliteConnection& db, bool& readOnly) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteConnection connection(raw, sqlite3_close);
    if (opened != SQLITE_OK) return OpenFailure(opened, raw);
    readOnly = sqlite3_db_readonly(raw, "main") == 1;
    if (readOnly) return {Verdict::Unusable, "cannot be written"};
    sqlite3_busy_timeout(raw, BUSY_TIMEOUT_MS);
    Finding finding = CheckSchema(raw);
    if (finding.verdict == Verdict::Sound && finding.isEmpty) {
        const std::string error = CreateSchema(raw);
        if (!error.empty()) finding = Failed(sqlite3_extended_errcode(raw), error);
    }
    if (finding.verdict == Verdict::Sound) db = std::move(connection);
    return finding;
}

// WAL with synchronous=FULL: each commit syncs the WAL, so a returned Set survives power loss;
// where WAL is unavailable, the rollback journal with FULL gives the same guarantee. A SQLite
// built without WAL (the browser's, which has no shared memory) uses the rollback journal
// without a word: nothing is wrong there.
void UseDurableJournal(sqlite3* db, const fs::path& file) {
    if (sqlite3_compileoption_used("OMIT_WAL") == 0) {
        const QueryResult mode = QueryTexts(db, "PRAGMA journal_mode = WAL");
        if (mode.rows.empty() || mode.rows[0] != "wal") {
            Log::Write("Preferences file " + file.string() + " cannot use a WAL journal (" +
                       (mode.rows.empty() ? mode.error : mode.rows[0]) + "); using the rollback journal");
        }
    }
    const std::string error = Execute(db, "PRAGMA synchronous = FULL");
    assert(error.empty());
}

SqliteConnection OpenEmptyMemoryDatabase() {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Only an allocation failure can stop an empty in-memory database from opening.
    assert(opened == SQLITE_OK);
    (void)opened;
    return SqliteConnection(raw, sqlite3_close);
}

}  // namespace

SqlitePreferences::SqlitePreferences(const fs::path& folder) : _file(folder / FILE_NAME) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        KeepInMemory("Preferences folder " + folder.string() + " cannot be created (" + error.message() + ")");
    } else {
        OpenFileStore();
    }
    if (!_db) OpenMemoryStore();
    PrepareStatements();
}

SqlitePreferences::~SqlitePreferences() = default;

void SqlitePreferences::KeepInMemory(const std::string& why) {
    Log::Write(why + "; preferences are kept in memory and nothing will be saved in this run");
}

std::string SqlitePreferences::LogName() const { return "Preferences file " + _file.string(); }

void SqlitePreferences::OpenFileStore() {
    const StoreFiles::FileKind kind = StoreFiles::KindOf(_file);
    const std::string name = LogName();
    if (kind != StoreFiles::FileKind::Missing && kind != StoreFiles::FileKind::Regular) {
        // Never opened, never moved: a FIFO would block the start, and a folder may hold anything.
        return KeepInMemory(name + " is " + StoreFiles::Describe(kind) + ", not a store; it was left as it is");
    }
    const std::optional<fs::path> oddCompanion = StoreFiles::OddCompanion(_file);
    if (oddCompanion && kind == StoreFiles::FileKind::Missing) {
        return KeepInMemory(name + " cannot be created beside " + oddCompanion->string() +
                            ", which is not a regular file");
    }
    if (kind == StoreFiles::FileKind::Missing) return OpenWritable();

    // A companion that is not a regular file is left out: the file is read as it stands.
    bool immutable = oddCompanion.has_value();
    Finding finding = Inspect(_file, immutable);
    if (finding.verdict == Verdict::Unusable && !immutable) {
        // A normal read-only open needs to create the shared-memory file; a folder nobody may
        // write allows none, but the file can still be read as it stands.
        if (Finding asItStands = Inspect(_file, true); asItStands.verdict == Verdict::Sound) {
            finding = asItStands;
            immutable = true;
        }
    }
    switch (finding.verdict) {
        case Verdict::Damaged:
            if (oddCompanion) {
                return KeepInMemory(name + " is damaged (" + finding.problem + ") beside " + oddCompanion->string() +
                                    ", which is not a regular file; both were left as they are");
            }
            return ReplaceDamaged(finding.problem);
        case Verdict::Locked:
            return KeepInMemory(name + " is locked by another program (" + finding.problem + "); it was left as it is");
        case Verdict::Unusable:
            return KeepInMemory(name + " cannot be used (" + finding.problem + "); it was left as it is");
        case Verdict::Sound: break;
    }
    if (oddCompanion) return ShowReadOnly(oddCompanion->string() + " is not a regular file", true);
    if (immutable || !StoreFiles::MayWrite(_file)) return ShowReadOnly("it cannot be written", immutable);
    OpenWritable();
}

void SqlitePreferences::OpenWritable() {
    const std::string name = LogName();
    SqliteConnection db(nullptr, sqlite3_close);
    bool readOnly = false;
    const Finding finding = OpenForWriting(_file, db, readOnly);
    if (readOnly) return ShowReadOnly("it cannot be written", false);
    switch (finding.verdict) {
        case Verdict::Sound: break;
        case Verdict::Locked:
            return KeepInMemory(name + " is locked by another program (" + finding.problem + "); it was left as it is");
        case Verdict::Damaged:
        case Verdict::Unusable:
            return KeepInMemory(name + " cannot be opened for writing (" + finding.problem + ")");
    }
    UseDurableJournal(db.get(), _file);
    _db = std::move(db);
    _persistent = true;
}

void SqlitePreferences::ReplaceDamaged(const std::string& problem) {
    const std::string name = LogName();
    std::string moveError;
    const std::optional<fs::path> movedTo = StoreFiles::MoveAside(_file, moveError);
    if (!movedTo) {
        return KeepInMemory(name + " is damaged (" + problem + ") and cannot be moved aside (" + moveError + ")");
    }
    Log::Write(name + " is damaged (" + problem + "); moved it to " + movedTo->string() + " and started a fresh store");
    OpenWritable();
}

void SqlitePreferences::ShowReadOnly(const std::string& why, bool immutable) {
    Finding finding;
    const SqliteConnection file = OpenReadOnly(_file, immutable, finding);
    SqliteConnection memory = OpenEmptyMemoryDatabase();
    sqlite3_backup* backup = file ? sqlite3_backup_init(memory.get(), "main", file.get(), "main") : nullptr;
    const int copied = backup ? sqlite3_backup_step(backup, -1) : SQLITE_ERROR;
    sqlite3_backup_finish(backup);
    if (copied != SQLITE_DONE) {
        return KeepInMemory(LogName() + " is read-only (" + why + ") and cannot be copied (" +
                            (file ? sqlite3_errmsg(memory.get()) : finding.problem) + ")");
    }
    // A read-only file that never got its table copies as an empty database.
    if (CheckSchema(memory.get()).isEmpty) {
        const std::string error = CreateSchema(memory.get());
        assert(error.empty());
        (void)error;
    }
    _db = std::move(memory);
    Log::Write(LogName() + " is read-only (" + why +
               "): the game shows what it holds, but nothing will be saved in this run");
}

void SqlitePreferences::OpenMemoryStore() {
    _db = OpenEmptyMemoryDatabase();
    const std::string error = CreateSchema(_db.get());
    assert(error.empty());
    (void)error;
}

void SqlitePreferences::PrepareStatements() {
    sqlite3* db = _db.get();
    _select = SqliteStatement(db, "SELECT type, value FROM preferences WHERE key = ?1");
    _exists = SqliteStatement(db, "SELECT 1 FROM preferences WHERE key = ?1");
    _all = SqliteStatement(db, "SELECT key, type, value FROM preferences ORDER BY key");
    _upsert = SqliteStatement(db, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)");
    _delete = SqliteStatement(db, "DELETE FROM preferences WHERE key = ?1");
    _deleteAll = SqliteStatement(db, "DELETE FROM preferences");
    // The schema was checked before, so every statement compiles.
    assert(_select.IsValid() && _exists.IsValid() && _all.IsValid() && _upsert.IsValid() && _delete.IsValid() &&
           _deleteAll.IsValid());
}

std::optional<PreferenceValue> SqlitePreferences::RowValue(const SqliteStatement& statement, int column,
                                                           std::string_view key) const {
    const int64_t type = statement.ColumnInt(column);
    const int storage = statement.ColumnType(column + 1);
    if (type == static_cast<int64_t>(PreferenceType::Int) && storage == SQLITE_INTEGER) {
        const int64_t value = statement.ColumnInt(column + 1);
        if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
            return static_cast<int32_t>(value);
        }
    } else if (type == static_cast<int64_t>(PreferenceType::Float) && storage == SQLITE_FLOAT) {
        return static_cast<float>(statement.ColumnDouble(column + 1));
    } else if (type == static_cast<int64_t>(PreferenceType::String) && storage == SQLITE_TEXT) {
        return std::string(statement.ColumnText(column + 1));
    }
    Log::Write("Preferences file " + _file.string() + ": entry " + Quoted(key) + " holds a damaged value; ignored");
    return std::nullopt;
}

void SqlitePreferences::LogFailure(std::string_view action, std::string_view key,
                                   const SqliteStatement& statement) const {
    Log::Write("Preferences file " + _file.string() + ": cannot " + std::string(action) + " " + Quoted(key) + " (" +
               statement.ErrorMessage() + ")");
}

std::optional<PreferenceValue> SqlitePreferences::Read(std::string_view key) const {
    StatementUse select(_select);
    select->BindText(1, key);
    switch (select->Step()) {
        case SqliteStatement::StepResult::Row: return RowValue(_select, 0, key);
        case SqliteStatement::StepResult::Done: return std::nullopt;
        case SqliteStatement::StepResult::Error: break;
    }
    LogFailure("read", key, _select);
    return std::nullopt;
}

void SqlitePreferences::Write(std::string_view key, PreferenceValue value) {
    StatementUse upsert(_upsert);
    upsert->BindText(1, key);
    upsert->BindInt(2, static_cast<int64_t>(value.index()));
    std::visit(
        [&upsert](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) upsert->BindInt(3, v);
            if constexpr (std::is_same_v<T, float>) upsert->BindDouble(3, v);
            if constexpr (std::is_same_v<T, std::string>) upsert->BindText(3, v);
        },
        value);
    if (upsert->Step() != SqliteStatement::StepResult::Done) return LogFailure("store", key, _upsert);
    WrittenDurably();
}

bool SqlitePreferences::HasKey(std::string_view key) const {
    StatementUse exists(_exists);
    exists->BindText(1, key);
    const SqliteStatement::StepResult step = exists->Step();
    if (step == SqliteStatement::StepResult::Error) LogFailure("look up", key, _exists);
    return step == SqliteStatement::StepResult::Row;
}

void SqlitePreferences::DeleteKey(std::string_view key) {
    StatementUse remove(_delete);
    remove->BindText(1, key);
    if (remove->Step() != SqliteStatement::StepResult::Done) return LogFailure("delete", key, _delete);
    WrittenDurably();
}

void SqlitePreferences::DeleteAll() {
    StatementUse removeAll(_deleteAll);
    if (removeAll->Step() != SqliteStatement::StepResult::Done) {
        Log::Write("Preferences file " + _file.string() + ": cannot delete all entries (" +
                   _deleteAll.ErrorMessage() + ")");
        return;
    }
    WrittenDurably();
}

void SqlitePreferences::WrittenDurably() const {
    if (_persistent) DurableWrites::Written();
}

void SqlitePreferences::Flush() {
    const int result = sqlite3_wal_checkpoint_v2(_db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (result != SQLITE_OK) {
        Log::Write("Preferences file " + _file.string() + ": checkpoint failed (" + sqlite3_errmsg(_db.get()) + ")");
    }
}

std::vector<PreferenceEntry> SqlitePreferences::Entries() const {
    std::vector<PreferenceEntry> entries;
    StatementUse all(_all);
    while (true) {
        const SqliteStatement::StepResult step = all->Step();
        if (step == SqliteStatement::StepResult::Done) break;
        if (step == SqliteStatement::StepResult::Error) {
            Log::Write("Preferences file " + _file.string() + ": cannot list entries (" + _all.ErrorMessage() + ")");
            break;
        }
        std::string key(_all.ColumnText(0));
        std::optional<PreferenceValue> value = RowValue(_all, 1, key);
        if (value) entries.push_back({std::move(key), std::move(*value)});
    }
    return entries;
}

}  // namespace Engine
