// The store in a PostgreSQL database, for when players outgrow one machine: any number of
// server processes on any machines can share it, since the server keeps nothing between
// requests. The tables are created when missing; every query is prepared on each connection.
#pragma once

#include "store/ConnectionPool.h"
#include "store/Store.h"

#include <string>

namespace PathwellServer {

class PostgresStore final : public Store {
public:
    // Connects with the libpq connection string `connection` ("postgresql://user@host/db" or
    // "host=... dbname=..."), up to `connections` at once, and creates the tables when missing.
    // Throws StoreError when the database cannot be reached or set up.
    PostgresStore(std::string connection, size_t connections);
    ~PostgresStore() override;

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
    // Runs `query` on a leased connection, turning the library's failures into StoreError.
    template <typename Query>
    auto Use(Query&& query);

    ConnectionPool<Connection> _pool;
};

}  // namespace PathwellServer
