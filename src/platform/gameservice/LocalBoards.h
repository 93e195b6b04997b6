// The local game service's leaderboards: one SQLite file in the cloud folder (WAL, so two games
// sharing the folder read and write it together) with each player's best value per board and
// the names of the players who reported. Used from one thread; every call opens the file when it
// is not open yet, and a file that cannot be opened or used fails the call with one log line.
#pragma once

#include "platform/gameservice/GameService.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class LocalBoards {
public:
    explicit LocalBoards(std::filesystem::path file);
    ~LocalBoards();
    LocalBoards(const LocalBoards&) = delete;
    LocalBoards& operator=(const LocalBoards&) = delete;

    // Keeps `value` as `player`'s entry on `board` when it beats the one kept (a first entry
    // always does) and records `name` as the player's name; false when the store failed.
    bool Report(const std::string& board, const ServiceUserProfile& player, int64_t value);
    // The top `count` entries of `board` (ties share a rank and keep the order they were reached
    // in) and `playerId`'s own entry; nothing when the store failed.
    std::optional<ServiceBoard> Load(const std::string& board, const std::string& playerId, int count);
    // The names of `ids`, in order; an id nobody reported under has an empty name. Nothing when
    // the store failed.
    std::optional<std::vector<ServiceUserProfile>> Profiles(const std::vector<std::string>& ids);
    // Records `player`'s new name; false when the store failed.
    bool Rename(const ServiceUserProfile& player);

private:
    struct Store;

    // The open store, opening it first when needed; null (logged) when it cannot be used.
    Store* Open();
    // Logs a step that failed.
    void LogFailure(const std::string& what) const;

    std::filesystem::path _file;
    std::unique_ptr<Store> _store;
};

}  // namespace Engine
