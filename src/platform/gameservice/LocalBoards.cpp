/*
 * Stores leaderboard entries and player names in one SQLite database through five statements that
 * are prepared once and reused. Every public call starts with Open, which hands back the cached
 * store or builds a new one, and a failed attempt caches nothing, so the next call tries again
 * from the start. A call then borrows its statement through StatementUse, binds, steps, and turns
 * an error into a log line and a false or empty result. Report finishes through Rename, so the
 * name table follows the latest report even when the score did not improve.
 */
#include "platform/gameservice/LocalBoards.h"

#include "platform/base/Log.h"
#include "platform/sqlite/SqliteStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <system_error>

namespace Engine {
namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;  // another game sharing the folder may be writing
constexpr int MAX_COUNT = 100;

// Runs on every open, so each CREATE is guarded by IF NOT EXISTS. The (board, player) key is what
// the upsert in REPORT_SQL conflicts on, and the index has the same order as the listing in
// TOP_SQL, so keep them in step.
constexpr const char* SCHEMA_SQL = R"(
PRAGMA journal_mode = WAL;
CREATE TABLE IF NOT EXISTS scores (
  board TEXT NOT NULL, player TEXT NOT NULL, value INTEGER NOT NULL, reached INTEGER NOT NULL,
  PRIMARY KEY (board, player)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, value DESC, reached);
CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL) WITHOUT ROWID;
)";

// `reached` numbers the entries in the order their values were reached, so equal values list
// the first to reach them first.
constexpr const char* REPORT_SQL = R"(
INSERT INTO scores (board, player, value, reached)
VALUES (?1, ?2, ?3, (SELECT COALESCE(MAX(reached), 0) + 1 FROM scores))
ON CONFLICT (board, player) DO UPDATE SET value = excluded.value, reached = excluded.reached
WHERE excluded.value > scores.value)";

constexpr const char* NAME_SQL =
    "INSERT INTO players (id, name) VALUES (?1, ?2) ON CONFLICT (id) DO UPDATE SET name = excluded.name";

// A rank is 1 + the number of players with a strictly higher value.
constexpr const char* TOP_SQL = R"(
SELECT player, value, RANK() OVER (ORDER BY value DESC) FROM scores WHERE board = ?1
ORDER BY value DESC, reached LIMIT ?2)";

// Gives the same rank as RANK() in TOP_SQL, but for one player who may be far below the listed
// entries. With values 90, 70, 70 and 50, both 70s have one higher value and get 2, and 50 has
// three and gets 4.
constexpr const char* OWN_SQL = R"(
SELECT value, 1 + (SELECT COUNT(*) FROM scores AS higher WHERE higher.board = own.board AND higher.value > own.value)
FROM scores AS own WHERE board = ?1 AND player = ?2)";

constexpr const char* PROFILE_SQL = "SELECT name FROM players WHERE id = ?1";

}  // namespace

// The connection is declared first so that it is destroyed last: sqlite3_close refuses to close a
// connection that still has unfinalized statements.
struct LocalBoards::Store {
    SqliteConnection db{nullptr, sqlite3_close};
    SqliteStatement report, name, top, own, profile;
};

LocalBoards::LocalBoards(std::filesystem::path file) : _file(std::move(file)) {}

// Defaulted here rather than in the header, because unique_ptr needs the complete Store to delete
// it.
LocalBoards::~LocalBoards() = default;

void LocalBoards::LogFailure(const std::string& what) const {
    Log::Write("The leaderboards in " + _file.string() + " failed (" + what + ")");
}

LocalBoards::Store* LocalBoards::Open() {
    if (_store) return _store.get();
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    sqlite3* raw = nullptr;
    const int opened = error ? SQLITE_CANTOPEN
                             : sqlite3_open_v2(_file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto store = std::make_unique<Store>();
    // SQLite usually hands back a handle even when opening fails, and it must still be closed, so
    // the store takes it before the result is checked.
    store->db.reset(raw);
    if (opened != SQLITE_OK) {
        Log::Write("The leaderboards in " + _file.string() + " cannot be opened (" +
                   (error ? error.message() : std::string(sqlite3_errstr(opened))) + ")");
        return nullptr;
    }
    // Set before the schema runs, since switching the journal mode and creating tables can already
    // meet another game's lock.
    sqlite3_busy_timeout(raw, BUSY_TIMEOUT_MS);
    if (sqlite3_exec(raw, SCHEMA_SQL, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Write("The leaderboards in " + _file.string() + " cannot be set up (" + sqlite3_errmsg(raw) + ")");
        return nullptr;
    }
    // Preparing resolves table names, so on a new file this works only after the schema has been
    // created.
    store->report = SqliteStatement(raw, REPORT_SQL);
    store->name = SqliteStatement(raw, NAME_SQL);
    store->top = SqliteStatement(raw, TOP_SQL);
    store->own = SqliteStatement(raw, OWN_SQL);
    store->profile = SqliteStatement(raw, PROFILE_SQL);
    for (const SqliteStatement* statement : {&store->report, &store->name, &store->top, &store->own, &store->profile}) {
        if (!statement->IsValid()) {
            Log::Write("The leaderboards in " + _file.string() + " cannot be read (" + sqlite3_errmsg(raw) + ")");
            return nullptr;
        }
    }
    // Only a store that passed every step is kept; the earlier returns destroy the local one and
    // close its connection.
    _store = std::move(store);
    return _store.get();
}

bool LocalBoards::Report(const std::string& board, const ServiceUserProfile& player, int64_t value) {
    Store* store = Open();
    if (!store) return false;
    {
        StatementUse report(store->report);
        report->BindText(1, board);
        report->BindText(2, player.id);
        report->BindInt(3, value);
        // A value that does not beat the kept one also ends in Done. With 500 kept, reporting 400
        // or 500 changes no row, the older `reached` stays, and the call still succeeds.
        if (report->Step() != SqliteStatement::StepResult::Done) {
            LogFailure("a score was not kept: " + report->ErrorMessage());
            return false;
        }
    }
    // The score is already written by now, so false from here means that only the name was not
    // kept.
    return Rename(player);
}

bool LocalBoards::Rename(const ServiceUserProfile& player) {
    Store* store = Open();
    if (!store) return false;
    StatementUse name(store->name);
    name->BindText(1, player.id);
    name->BindText(2, player.userName);
    if (name->Step() != SqliteStatement::StepResult::Done) {
        LogFailure("a player's name was not kept: " + name->ErrorMessage());
        return false;
    }
    return true;
}

std::optional<ServiceBoard> LocalBoards::Load(const std::string& board, const std::string& playerId, int count) {
    Store* store = Open();
    if (!store) return std::nullopt;
    ServiceBoard result;
    {
        StatementUse top(store->top);
        top->BindText(1, board);
        // A count of 0 or less becomes 1 and 500 becomes 100. The lower bound matters because
        // SQLite reads a negative LIMIT as no limit.
        top->BindInt(2, std::clamp(count, 1, MAX_COUNT));
        SqliteStatement::StepResult step;
        while ((step = top->Step()) == SqliteStatement::StepResult::Row) {
            // The columns come as player, value, rank, while the entry takes rank, value, player.
            // The text is copied because SQLite's column memory lasts only until the next step.
            result.top.push_back({static_cast<int>(top->ColumnInt(2)), top->ColumnInt(1), std::string(top->ColumnText(0))});
        }
        // The loop ends on Done or on Error, and rows gathered before an error are dropped rather
        // than returned as a shorter board.
        if (step == SqliteStatement::StepResult::Error) {
            LogFailure("a board was not read: " + top->ErrorMessage());
            return std::nullopt;
        }
    }
    StatementUse own(store->own);
    own->BindText(1, board);
    own->BindText(2, playerId);
    const SqliteStatement::StepResult step = own->Step();
    if (step == SqliteStatement::StepResult::Error) {
        LogFailure("a player's entry was not read: " + own->ErrorMessage());
        return std::nullopt;
    }
    // Board and player form the primary key, so one step finds the only possible row. No row means
    // no entry yet, which still counts as a successful load.
    if (step == SqliteStatement::StepResult::Row) {
        result.own = ServiceScore{static_cast<int>(own->ColumnInt(1)), own->ColumnInt(0), playerId};
    }
    return result;
}

std::optional<std::vector<ServiceUserProfile>> LocalBoards::Profiles(const std::vector<std::string>& ids) {
    Store* store = Open();
    if (!store) return std::nullopt;
    std::vector<ServiceUserProfile> profiles;
    for (const std::string& id : ids) {
        StatementUse profile(store->profile);
        profile->BindText(1, id);
        const SqliteStatement::StepResult step = profile->Step();
        if (step == SqliteStatement::StepResult::Error) {
            LogFailure("a player's name was not read: " + profile->ErrorMessage());
            return std::nullopt;
        }
        // An unknown id still adds a profile, so results line up with `ids` by index, repeated ids
        // included.
        profiles.push_back({id, step == SqliteStatement::StepResult::Row ? std::string(profile->ColumnText(0)) : ""});
    }
    return profiles;
}

}  // namespace Engine
