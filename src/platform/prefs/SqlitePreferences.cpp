// Opening, checking and recovering the SQLite preferences file, and the cached statements
// behind each store operation. Keys and values only ever reach SQLite as bound parameters.
#include "platform/prefs/SqlitePreferences.h"

#include "platform/base/Log.h"

#include <sqlite3.h>

#include <cassert>
#include <limits>
#include <system_error>

namespace Engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view CREATE_SCHEMA_SQL =
    "BEGIN;"
    "CREATE TABLE preferences ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type INTEGER NOT NULL CHECK (type IN (0, 1, 2)),"
    "  value NOT NULL"  // no declared type: each value keeps the storage class it was bound with
    ") WITHOUT ROWID;";
constexpr std::string_view EXPECTED_COLUMNS = "key,type,value";
constexpr int BUSY_TIMEOUT_MS = 2000;
constexpr int MAX_DAMAGED_COPIES = 1000;
// A hot rollback journal can only be left by a first run killed while creating the table.
const char* const COMPANION_SUFFIXES[] = {"-wal", "-shm", "-journal"};

// Runs fixed SQL (never built from outside input); returns SQLite's message on failure.
std::string Execute(sqlite3* db, std::string_view sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, &message) == SQLITE_OK) return {};
    std::string error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return error;
}

// The column-0 values of every row of fixed SQL, or the error message.
struct QueryResult {
    std::vector<std::string> rows;
    std::string error;
};

QueryResult QueryTexts(sqlite3* db, std::string_view sql) {
    QueryResult result;
    SqliteStatement statement(db, sql);
    if (!statement.IsValid()) return {{}, sqlite3_errmsg(db)};
    while (true) {
        const SqliteStatement::StepResult step = statement.Step();
        if (step == SqliteStatement::StepResult::Done) return result;
        if (step == SqliteStatement::StepResult::Error) return {{}, statement.ErrorMessage()};
        result.rows.emplace_back(statement.ColumnText(0));
    }
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : ",") + part;
    return joined;
}

// Empty when SQLite finds the file's pages sound, else why not.
std::string QuickCheck(sqlite3* db) {
    const QueryResult check = QueryTexts(db, "PRAGMA quick_check(1)");
    if (!check.error.empty()) return check.error;
    if (check.rows.size() != 1 || check.rows[0] != "ok") return "quick_check: " + Joined(check.rows);
    return {};
}

std::string CreateSchema(sqlite3* db) {
    const std::string error = Execute(db, std::string(CREATE_SCHEMA_SQL) + "PRAGMA user_version = " +
                                              std::to_string(SqlitePreferences::FORMAT_VERSION) + ";COMMIT;");
    return error.empty() ? std::string() : "cannot create the table: " + error;
}

// Empty when `db` holds exactly our table layout, or nothing at all (then `isEmpty` is set);
// otherwise what is wrong.
std::string CheckSchema(sqlite3* db, bool& isEmpty) {
    const QueryResult version = QueryTexts(db, "PRAGMA user_version");
    const QueryResult objects = QueryTexts(db, "SELECT count(*) FROM sqlite_schema");
    if (!version.error.empty()) return version.error;
    if (!objects.error.empty()) return objects.error;
    isEmpty = version.rows.at(0) == "0" && objects.rows.at(0) == "0";
    if (isEmpty) return {};
    if (version.rows.at(0) != std::to_string(SqlitePreferences::FORMAT_VERSION)) {
        return "unknown format version " + version.rows.at(0);
    }
    const QueryResult columns = QueryTexts(db, "SELECT name FROM pragma_table_info('preferences') ORDER BY cid");
    if (!columns.error.empty()) return columns.error;
    if (Joined(columns.rows) != EXPECTED_COLUMNS) return "unexpected table layout (" + Joined(columns.rows) + ")";
    return {};
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

bool ExistsAny(const fs::path& file) {
    std::error_code error;
    if (fs::exists(file, error)) return true;
    for (const char* suffix : COMPANION_SUFFIXES) {
        if (fs::exists(WithSuffix(file, suffix), error)) return true;
    }
    return false;
}

// Moves `file` and its WAL, shared-memory and journal companions to the first free
// `file`.damaged-<n>; the companions keep their suffixes so the copy still opens with its WAL.
// A companion that cannot be moved is removed: replayed into the fresh file it would bring
// back the damaged pages.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    for (int n = 1; n <= MAX_DAMAGED_COPIES; ++n) {
        const fs::path target = WithSuffix(file, ".damaged-" + std::to_string(n));
        if (ExistsAny(target)) continue;
        std::error_code renameError;
        fs::rename(file, target, renameError);
        if (renameError) {
            error = renameError.message();
            return std::nullopt;
        }
        for (const char* suffix : COMPANION_SUFFIXES) {
            const fs::path companion = WithSuffix(file, suffix);
            std::error_code companionError;
            if (!fs::exists(companion, companionError)) continue;
            fs::rename(companion, WithSuffix(target, suffix), companionError);
            if (companionError) fs::remove(companion, companionError);
        }
        return target;
    }
    error = "too many damaged copies";
    return std::nullopt;
}

std::string OpenFailure(sqlite3* db) {
    return "cannot be opened: " + std::string(db ? sqlite3_errmsg(db) : "out of memory");
}

// Why an existing `file` cannot be used, found without writing a byte: a read-only
// connection never checkpoints or deletes a WAL, so a damaged file is moved aside as it was
// found. Empty when the file is sound or does not exist yet.
std::string InspectExisting(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) return {};
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const SqliteConnection connection(raw, sqlite3_close);
    if (opened != SQLITE_OK) return OpenFailure(raw);
    std::string problem = QuickCheck(raw);
    bool isEmpty = false;
    if (problem.empty()) problem = CheckSchema(raw, isEmpty);
    return problem;
}

// Opens `file` for writing, creating it and its table when needed; on success `db` holds the
// connection and the result is empty, otherwise it says what is wrong.
std::string OpenForWriting(const fs::path& file, SqliteConnection& db) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteConnection connection(raw, sqlite3_close);
    if (opened != SQLITE_OK) return OpenFailure(raw);
    if (sqlite3_db_readonly(raw, "main") == 1) return "cannot be written";
    sqlite3_busy_timeout(raw, BUSY_TIMEOUT_MS);
    bool isEmpty = false;
    std::string problem = CheckSchema(raw, isEmpty);
    if (problem.empty() && isEmpty) problem = CreateSchema(raw);
    if (!problem.empty()) return problem;
    db = std::move(connection);
    return {};
}

// WAL with synchronous=FULL: each commit syncs the WAL, so a returned Set survives power loss;
// where WAL is unavailable, the rollback journal with FULL gives the same guarantee.
void UseDurableJournal(sqlite3* db, const fs::path& file) {
    const QueryResult mode = QueryTexts(db, "PRAGMA journal_mode = WAL");
    if (mode.rows.empty() || mode.rows[0] != "wal") {
        Log::Write("Preferences file " + file.string() + " cannot use a WAL journal (" +
                   (mode.rows.empty() ? mode.error : mode.rows[0]) + "); using the rollback journal");
    }
    const std::string error = Execute(db, "PRAGMA synchronous = FULL");
    assert(error.empty());
}

}  // namespace

SqlitePreferences::SqlitePreferences(const fs::path& folder) : _file(folder / FILE_NAME) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        Log::Write("Preferences folder " + folder.string() + " cannot be created (" + error.message() +
                   "); preferences are kept in memory for this run");
    } else {
        _persistent = OpenFileStore();
    }
    if (!_persistent) OpenMemoryStore();
    PrepareStatements();
}

SqlitePreferences::~SqlitePreferences() = default;

bool SqlitePreferences::OpenFileStore() {
    SqliteConnection db(nullptr, sqlite3_close);
    std::string problem = InspectExisting(_file);
    if (problem.empty()) problem = OpenForWriting(_file, db);
    if (!problem.empty()) {
        std::string moveError;
        const std::optional<fs::path> movedTo = MoveAside(_file, moveError);
        if (!movedTo) {
            Log::Write("Preferences file " + _file.string() + " is unusable (" + problem +
                       ") and cannot be moved aside (" + moveError + "); preferences are kept in memory for this run");
            return false;
        }
        Log::Write("Preferences file " + _file.string() + " is damaged (" + problem + "); moved it to " +
                   movedTo->string() + " and started a fresh store");
        const std::string freshProblem = OpenForWriting(_file, db);
        if (!freshProblem.empty()) {
            Log::Write("Preferences file " + _file.string() + " cannot be created (" + freshProblem +
                       "); preferences are kept in memory for this run");
            return false;
        }
    }
    UseDurableJournal(db.get(), _file);
    _db = std::move(db);
    return true;
}

void SqlitePreferences::OpenMemoryStore() {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    _db = SqliteConnection(raw, sqlite3_close);
    // Only an allocation failure can stop an empty in-memory database from opening.
    assert(opened == SQLITE_OK);
    const std::string error = CreateSchema(raw);
    assert(error.empty());
    (void)opened;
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
    if (upsert->Step() != SqliteStatement::StepResult::Done) LogFailure("store", key, _upsert);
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
    if (remove->Step() != SqliteStatement::StepResult::Done) LogFailure("delete", key, _delete);
}

void SqlitePreferences::DeleteAll() {
    StatementUse removeAll(_deleteAll);
    if (removeAll->Step() != SqliteStatement::StepResult::Done) {
        Log::Write("Preferences file " + _file.string() + ": cannot delete all entries (" +
                   _deleteAll.ErrorMessage() + ")");
    }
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
