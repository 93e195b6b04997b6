// Where pathwell-server keeps everything it knows: players (with the salted hash of their device
// key, never the key), their saved games and their best score on every board. The server holds
// nothing else between requests, so several server processes can share one store.
//
// Every method may be called from any thread at once. A failure of the store itself (a broken
// connection, a full disk) throws StoreError; the caller answers 500 and nothing is half-done.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace PathwellServer {

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A player as stored: the salt and key hash are lower-case hex.
struct PlayerRecord {
    int64_t id = 0;
    std::string name;
    std::string salt;
    std::string keyHash;
};

// A player's best on a board and its rank: 1 + the number of players with a strictly higher value.
struct RankedScore {
    int64_t player = 0;
    int64_t value = 0;
    int64_t rank = 0;
};

class Store {
public:
    virtual ~Store() = default;

    // Adds a player and returns the id the store gave them (positive, never reused).
    virtual int64_t CreatePlayer(const std::string& name, const std::string& salt, const std::string& keyHash) = 0;
    // The player `id`, or none.
    virtual std::optional<PlayerRecord> FindPlayer(int64_t id) = 0;
    // Gives player `id` the name `name`.
    virtual void RenamePlayer(int64_t id, const std::string& name) = 0;
    // The names of those of `ids` that exist, as (id, name) pairs in no particular order.
    virtual std::vector<std::pair<int64_t, std::string>> PlayerNames(const std::vector<int64_t>& ids) = 0;

    // Stores `text` as player `player`'s saved game `name`, replacing an older one.
    virtual void WriteSave(int64_t player, const std::string& name, const std::string& text) = 0;
    // Player `player`'s saved game `name`, or none.
    virtual std::optional<std::string> ReadSave(int64_t player, const std::string& name) = 0;

    // Records `value` for `player` on `board` when it beats the player's best there (the time
    // of a new best is when it was reached; a lower or equal value changes nothing).
    virtual void ReportScore(const std::string& board, int64_t player, int64_t value) = 0;
    // `player`'s best on `board` with its rank, or none before their first score there.
    virtual std::optional<RankedScore> OwnScore(const std::string& board, int64_t player) = 0;
    // The best `count` scores of `board`: highest value first, equal values in the order they
    // were reached (then by player id).
    virtual std::vector<RankedScore> TopScores(const std::string& board, int count) = 0;
};

}  // namespace PathwellServer
