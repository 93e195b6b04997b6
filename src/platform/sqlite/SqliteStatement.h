// One prepared SQLite statement, compiled once and reused for the life of its connection so
// each store call skips parsing SQL. Values always go in as bound parameters, never as SQL
// text. Shared by every SQLite store (the preferences, the local game service's boards,
// pathwell-server's SQLite store); only .cpp files include sqlite3.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// An open SQLite connection, closed with sqlite3_close when it goes.
using SqliteConnection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

class SqliteStatement {
public:
    enum class StepResult { Row, Done, Error };

    SqliteStatement() = default;
    // Compiles `sql` on `db`, which must outlive the statement; IsValid() tells whether it worked.
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool IsValid() const { return _statement != nullptr; }

    // Binds parameter `index` (1-based); SQLite copies text, so `text` may die afterwards.
    void BindText(int index, std::string_view text);
    void BindInt(int index, int64_t value);
    void BindDouble(int index, double value);

    // Runs the statement to its next row.
    StepResult Step();
    // Forgets bindings and results so the statement can run again and holds no read lock.
    void Reset();

    // The SQLite storage class of `column` of the current row (SQLITE_INTEGER, SQLITE_TEXT, ...).
    int ColumnType(int column) const;
    int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    // The bytes of a text column; valid until the next Step or Reset.
    std::string_view ColumnText(int column) const;

    // The connection's message for the last failure.
    std::string ErrorMessage() const;
    // The connection's extended result code for the last failure (SQLITE_BUSY, SQLITE_CORRUPT, ...).
    int ErrorCode() const;

private:
    sqlite3* _db = nullptr;
    sqlite3_stmt* _statement = nullptr;
};

// Resets a statement when the scope that used it ends, so no read transaction stays open.
class StatementUse {
public:
    explicit StatementUse(SqliteStatement& statement) : _statement(statement) {}
    ~StatementUse() { _statement.Reset(); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

    SqliteStatement* operator->() const { return &_statement; }

private:
    SqliteStatement& _statement;
};

}  // namespace Engine
