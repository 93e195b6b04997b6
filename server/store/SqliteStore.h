// The store in one SQLite file: write-ahead logging so readers never wait for a writer, a busy
// timeout so writers queue instead of failing, one connection per worker with its statements
// prepared once, and checkpoints on a thread of their own. The default store: one machine, nothing to set up.
#pragma once

#include "store/ConnectionPool.h"
#include "store/Store.h"
#include "store/WalCheckpointer.h"

#include <filesystem>
#include <mutex>

namespace PathwellServer {

class SqliteStore final : public Store {
public:
    // Opens (or creates, with its tables) the store at `file` for up to `connections` threads at
    // once. Throws StoreError when the file cannot be opened or is not a store.
    SqliteStore(const std::filesystem::path& file, size_t connections);
    ~SqliteStore() override;

    int64_t CreatePlayer(const std::string& name, const std::string& salt, const std::string& keyHash) override;
    std::optional<PlayerRecord> FindPlayer(int64_t id) override;
    void RenamePlayer(int64_t id, const std::string& name) override;
    std::vector<std::pair<int64_t, std::string>> PlayerNames(const std::vector<int64_t>& ids) override;
    void WriteSave(int64_t player, const std::string& name, const std::string& text) override;
    std::optional<std::string> ReadSave(int64_t player, const std::string& name) override;
    void ReportScore(const std::string& board, int64_t player, int64_t value) override;
    std::optional<RankedScore> OwnScore(const std::string& board, int64_t player) override;
    std::vector<RankedScore> TopScores(const std::string& board, int count) override;

    struct Connection;

private:
    // Runs a writing call on a leased connection, one at a time: the workers of this process
    // queue here instead of in SQLite's busy handler, which sleeps in steps of milliseconds.
    template <typename Write>
    auto Writing(Write&& write);

    ConnectionPool<Connection> _pool;
    std::mutex _writing;
    std::unique_ptr<WalCheckpointer> _checkpointer;
};

}  // namespace PathwellServer
