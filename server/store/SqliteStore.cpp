// The SQLite store. Each pooled connection holds its prepared statements; values always go in
// as bound parameters. Only the fixed set-up text (pragmas, tables) runs unprepared.
#include "store/SqliteStore.h"

#include "store/RankingSql.h"

#include "platform/sqlite/SqliteStatement.h"

#include <sqlite3.h>

#include <chrono>
#include <string_view>
#include <type_traits>

namespace PathwellServer {
namespace {

using Engine::SqliteStatement;
using Engine::StatementUse;

// How long a writer waits for another connection's write to finish before the call fails.
constexpr int BUSY_TIMEOUT_MS = 5000;

// Runs in full on every new connection. The journal mode stays with the file, but synchronous,
// wal_autocheckpoint and foreign_keys belong to the connection, so one that skipped them would
// checkpoint inside requests and ignore the REFERENCES clauses. The IF NOT EXISTS clauses let
// later connections pass over tables that are already there. scores_ranking has the columns of
// RankingSql::ORDER in the same order and direction, so a board can be listed straight from the
// index without a sort.
constexpr const char* SET_UP = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
PRAGMA wal_autocheckpoint = 0; -- WalCheckpointer does it off the request threads
PRAGMA foreign_keys = ON;
CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    salt TEXT NOT NULL,
    key_hash TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS saves (
    player INTEGER NOT NULL REFERENCES players(id),
    name TEXT NOT NULL,
    text TEXT NOT NULL,
    updated_at INTEGER NOT NULL,
    PRIMARY KEY (player, name)
);
CREATE TABLE IF NOT EXISTS scores (
    board TEXT NOT NULL,
    player INTEGER NOT NULL REFERENCES players(id),
    value INTEGER NOT NULL,
    reached_at INTEGER NOT NULL,
    PRIMARY KEY (board, player)
);
CREATE INDEX IF NOT EXISTS scores_ranking ON scores (board, value DESC, reached_at, player);
)sql";

// Microseconds since 1970 on this machine's clock: the times of the SQLite store.
int64_t NowMicroseconds() {
    // The tick of system_clock differs between platforms, so the cast fixes the unit that is
    // stored in created_at, updated_at and reached_at.
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Engine::SqliteConnection Open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Takes ownership before the result is checked, because SQLite usually hands back a handle
    // even when opening fails, and that handle must be closed too. It is null only when there was
    // no memory for it.
    Engine::SqliteConnection connection(db, sqlite3_close);
    if (opened != SQLITE_OK) {
        throw StoreError("cannot open the store " + file.string() + ": " + (db ? sqlite3_errmsg(db) : "no memory"));
    }
    // Set before the set-up text runs, since switching to WAL and creating tables take locks that
    // another connection may hold at that moment.
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    char* message = nullptr;
    if (sqlite3_exec(db, SET_UP, nullptr, nullptr, &message) != SQLITE_OK) {
        // The reason is copied before sqlite3_free releases the buffer it comes from.
        const std::string reason = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        throw StoreError("cannot set up the store " + file.string() + ": " + reason);
    }
    return connection;
}

// For statements whose rows don't matter. An INSERT or UPDATE without RETURNING does all its work
// in a single step, so one call is enough.
void Run(SqliteStatement& statement) {
    if (statement.Step() == SqliteStatement::StepResult::Error) throw StoreError(statement.ErrorMessage());
}

// Steps to the next row: true for a row, false at the end.
bool NextRow(SqliteStatement& statement) {
    switch (statement.Step()) {
        case SqliteStatement::StepResult::Row: return true;
        case SqliteStatement::StepResult::Done: return false;
        case SqliteStatement::StepResult::Error: break;
    }
    // Reached only from the Error case, so a failed step is never mistaken for the end of the
    // rows.
    throw StoreError(statement.ErrorMessage());
}

}  // namespace

// One connection and the statements prepared on it.
struct SqliteStore::Connection {
    // The members below are initialised before this body runs, so it finds all nine statements
    // already prepared and turns an invalid one into a StoreError. The pool then frees the place,
    // and a later lease tries again with a new connection.
    explicit Connection(const std::filesystem::path& file) : db(Open(file)) {
        for (SqliteStatement* statement : {&createPlayer, &findPlayer, &renamePlayer, &playerNames, &writeSave,
                                           &readSave, &reportScore, &ownScore, &topScores}) {
            if (!statement->IsValid()) throw StoreError("cannot prepare a query: " + std::string(sqlite3_errmsg(db.get())));
        }
    }

    // Must stay the first member: the statements are prepared on it, and members are destroyed in
    // reverse order, so they go before the connection. sqlite3_close refuses to close a connection
    // that still has statements.
    Engine::SqliteConnection db;
    // RETURNING hands back the new id as a result row of the insert itself, so no second query is
    // needed.
    SqliteStatement createPlayer{db.get(),
                                 "INSERT INTO players (name, salt, key_hash, created_at) VALUES (?1, ?2, ?3, ?4) RETURNING id"};
    SqliteStatement findPlayer{db.get(), "SELECT name, salt, key_hash FROM players WHERE id = ?1"};
    SqliteStatement renamePlayer{db.get(), "UPDATE players SET name = ?2 WHERE id = ?1"};
    // The ids come as one JSON array parameter, so any number of them takes one prepared query.
    SqliteStatement playerNames{db.get(), "SELECT id, name FROM players WHERE id IN (SELECT value FROM json_each(?1))"};
    // The primary key (player, name) decides between insert and update, and `excluded` is the row
    // the insert would have added. A player id that is not in players breaks the foreign key and
    // fails the call.
    SqliteStatement writeSave{db.get(),
                              "INSERT INTO saves (player, name, text, updated_at) VALUES (?1, ?2, ?3, ?4) "
                              "ON CONFLICT (player, name) DO UPDATE SET text = excluded.text, updated_at = excluded.updated_at"};
    SqliteStatement readSave{db.get(), "SELECT text FROM saves WHERE player = ?1 AND name = ?2"};
    // The WHERE belongs to the update. With a best of 500, a report of 500 or 400 leaves the row
    // and its reached_at alone, while 700 replaces both.
    SqliteStatement reportScore{db.get(),
                                "INSERT INTO scores (board, player, value, reached_at) VALUES (?1, ?2, ?3, ?4) "
                                "ON CONFLICT (board, player) DO UPDATE SET value = excluded.value, "
                                "reached_at = excluded.reached_at WHERE excluded.value > scores.value"};
    // Column 0 is the value and column 1 the rank. Among the values 900, 700, 700 and 500 the
    // ranks are 1, 2, 2 and 4.
    SqliteStatement ownScore{db.get(), RankingSql::SelectWithRank("s.value", "?1", " AND s.player = ?2")};
    SqliteStatement topScores{db.get(),
                              RankingSql::SelectWithRank("s.player, s.value", "?1", std::string(RankingSql::ORDER) + " LIMIT ?2")};
};

// The opener keeps its own copy of `file`, because the pool calls it long after this constructor
// has returned. `connections` must be at least 1, or the first lease below would wait forever.
SqliteStore::SqliteStore(const std::filesystem::path& file, size_t connections)
    : _pool(connections, [file] { return std::make_unique<Connection>(file); }) {
    // Opens the first connection now, so a store that cannot be used is reported at start.
    _pool.With([](Connection&) {});
    // Comes after the first connection, which creates the file and switches it to WAL; the
    // checkpointer opens without the create flag and would fail on a new store.
    _checkpointer = std::make_unique<WalCheckpointer>(file);
}

// Defined here because destroying the pool needs the complete Connection. The checkpointer is the
// last member, so its thread is joined before the pooled connections close.
SqliteStore::~SqliteStore() = default;

// The lock is taken before a connection is leased, so a waiting writer holds none and leaves them
// to the readers. NoteWrite is reached only when the write did not throw. `write` must not call
// another writing method, since the mutex is not recursive.
template <typename Write>
auto SqliteStore::Writing(Write&& write) {
    std::lock_guard lock(_writing);
    if constexpr (std::is_void_v<decltype(_pool.With(write))>) {
        _pool.With(write);
        _checkpointer->NoteWrite();
    } else {
        auto result = _pool.With(write);
        _checkpointer->NoteWrite();
        return result;
    }
}

// Parameters are numbered from 1 but result columns from 0. The step that inserts the row also
// yields the id.
int64_t SqliteStore::CreatePlayer(const std::string& name, const std::string& salt, const std::string& keyHash) {
    return Writing([&](Connection& c) {
        StatementUse use(c.createPlayer);
        use->BindText(1, name);
        use->BindText(2, salt);
        use->BindText(3, keyHash);
        use->BindInt(4, NowMicroseconds());
        if (!NextRow(c.createPlayer)) throw StoreError("a new player got no id");
        return use->ColumnInt(0);
    });
}

// The column texts are copied into strings because SQLite's own buffers last only until the
// statement is stepped again or reset.
std::optional<PlayerRecord> SqliteStore::FindPlayer(int64_t id) {
    return _pool.With([&](Connection& c) -> std::optional<PlayerRecord> {
        StatementUse use(c.findPlayer);
        use->BindInt(1, id);
        if (!NextRow(c.findPlayer)) return std::nullopt;
        return PlayerRecord{id, std::string(use->ColumnText(0)), std::string(use->ColumnText(1)),
                            std::string(use->ColumnText(2))};
    });
}

// An id that does not exist matches no row, which SQLite does not count as an error, so the caller
// is not told.
void SqliteStore::RenamePlayer(int64_t id, const std::string& name) {
    Writing([&](Connection& c) {
        StatementUse use(c.renamePlayer);
        use->BindInt(1, id);
        use->BindText(2, name);
        Run(c.renamePlayer);
    });
}

// The ids 3 and 17 become "[3,17]". An empty list becomes "[]" and matches nothing, and an id
// given twice still yields one pair, because IN only tests membership.
std::vector<std::pair<int64_t, std::string>> SqliteStore::PlayerNames(const std::vector<int64_t>& ids) {
    std::string list = "[";
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) list += ',';
        list += std::to_string(ids[i]);
    }
    list += "]";
    return _pool.With([&](Connection& c) {
        StatementUse use(c.playerNames);
        use->BindText(1, list);
        std::vector<std::pair<int64_t, std::string>> names;
        while (NextRow(c.playerNames)) names.emplace_back(use->ColumnInt(0), std::string(use->ColumnText(1)));
        return names;
    });
}

void SqliteStore::WriteSave(int64_t player, const std::string& name, const std::string& text) {
    Writing([&](Connection& c) {
        StatementUse use(c.writeSave);
        use->BindInt(1, player);
        use->BindText(2, name);
        use->BindText(3, text);
        use->BindInt(4, NowMicroseconds());
        Run(c.writeSave);
    });
}

// No row gives nullopt, while a save with empty text gives an empty string, so callers can tell
// the two apart.
std::optional<std::string> SqliteStore::ReadSave(int64_t player, const std::string& name) {
    return _pool.With([&](Connection& c) -> std::optional<std::string> {
        StatementUse use(c.readSave);
        use->BindInt(1, player);
        use->BindText(2, name);
        if (!NextRow(c.readSave)) return std::nullopt;
        return std::string(use->ColumnText(0));
    });
}

void SqliteStore::ReportScore(const std::string& board, int64_t player, int64_t value) {
    Writing([&](Connection& c) {
        StatementUse use(c.reportScore);
        use->BindText(1, board);
        use->BindInt(2, player);
        use->BindInt(3, value);
        // Read inside Writing, once this call's turn has come, so time spent queued behind other
        // writers is not part of reached_at.
        use->BindInt(4, NowMicroseconds());
        Run(c.reportScore);
    });
}

// The query selects only value and rank; the player id in the result is the argument itself.
std::optional<RankedScore> SqliteStore::OwnScore(const std::string& board, int64_t player) {
    return _pool.With([&](Connection& c) -> std::optional<RankedScore> {
        StatementUse use(c.ownScore);
        use->BindText(1, board);
        use->BindInt(2, player);
        if (!NextRow(c.ownScore)) return std::nullopt;
        return RankedScore{player, use->ColumnInt(0), use->ColumnInt(1)};
    });
}

// The columns come as player, value, rank, matching the field order of RankedScore. Tied scores
// share a rank, so a rank can differ from the position in the list.
std::vector<RankedScore> SqliteStore::TopScores(const std::string& board, int count) {
    return _pool.With([&](Connection& c) {
        StatementUse use(c.topScores);
        use->BindText(1, board);
        use->BindInt(2, count);
        std::vector<RankedScore> scores;
        while (NextRow(c.topScores)) scores.push_back({use->ColumnInt(0), use->ColumnInt(1), use->ColumnInt(2)});
        return scores;
    });
}

}  // namespace PathwellServer
