// Thin ownership and binding layer over sqlite3_stmt.
#include "platform/sqlite/SqliteStatement.h"

#include <sqlite3.h>

#include <cassert>
#include <utility>

namespace Engine {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : _db(db) {
    // The length is passed explicitly, so `sql` needs no terminating zero. The persistent flag
    // tells SQLite the statement will be kept for long. Only the first statement in the text is
    // compiled.
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &_statement,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(_statement);
        // `_db` stays set, so ErrorMessage can still explain the failure.
        _statement = nullptr;
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_statement); }

// The source is left with null pointers, so the statement is finalized exactly once.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : _db(std::exchange(other._db, nullptr)), _statement(std::exchange(other._statement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // The old statement is released first, so its connection must still be open.
        sqlite3_finalize(_statement);
        _db = std::exchange(other._db, nullptr);
        _statement = std::exchange(other._statement, nullptr);
    }
    return *this;
}

// Bind before the first Step or after a Reset; SQLite refuses to bind on a statement that is
// running.
void SqliteStatement::BindText(int index, std::string_view text) {
    assert(IsValid());
    // A non-null pointer even for empty text: a null one would bind SQL NULL instead of ''.
    sqlite3_bind_text64(_statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
}

void SqliteStatement::BindInt(int index, int64_t value) {
    assert(IsValid());
    sqlite3_bind_int64(_statement, index, value);
}

void SqliteStatement::BindDouble(int index, double value) {
    assert(IsValid());
    sqlite3_bind_double(_statement, index, value);
}

SqliteStatement::StepResult SqliteStatement::Step() {
    if (!IsValid()) return StepResult::Error;
    switch (sqlite3_step(_statement)) {
        case SQLITE_ROW: return StepResult::Row;
        case SQLITE_DONE: return StepResult::Done;
        // Includes a busy database or a broken constraint; ErrorCode tells which.
        default: return StepResult::Error;
    }
}

void SqliteStatement::Reset() {
    // StatementUse calls this on leaving its scope, even for a statement that never compiled.
    if (!IsValid()) return;
    sqlite3_reset(_statement);
    // sqlite3_reset keeps the bound values, so they are set back to NULL separately.
    sqlite3_clear_bindings(_statement);
}

// Columns count from 0, unlike parameters. Ask for the type before reading the value, since a
// converting read makes the type undefined.
int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(_statement, column); }

int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(_statement, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(_statement, column); }

std::string_view SqliteStatement::ColumnText(int column) const {
    // Text first, then its length: that order is the one SQLite documents as safe.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    const int length = sqlite3_column_bytes(_statement, column);
    // SQL NULL and '' both give an empty view; ColumnType tells them apart.
    return text ? std::string_view(text, static_cast<size_t>(length)) : std::string_view();
}

// The message belongs to the connection, so read it before another call there replaces it.
std::string SqliteStatement::ErrorMessage() const { return _db ? sqlite3_errmsg(_db) : "no connection"; }

int SqliteStatement::ErrorCode() const { return _db ? sqlite3_extended_errcode(_db) : SQLITE_MISUSE; }

}  // namespace Engine
