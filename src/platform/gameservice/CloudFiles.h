// The local cloud copy: one file per player and saved-game name in a cloud folder, which a sync
// program may carry between devices. A copy is replaced whole (see AtomicFile), so a reader or a
// sync never sees half a copy. Names follow the protocol's save-name rule (one plain file name).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class CloudFiles {
public:
    // Largest cloud copy read, in bytes: a saved game takes well under 1 KB; a larger file is not
    // one the game wrote and is refused as unreadable.
    static constexpr size_t MAX_COPY_BYTES = 1024 * 1024;

    explicit CloudFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // Stores `text` as `playerId`'s copy `name` (a valid save name); false (one line logged)
    // when the folder cannot be made or written, or a file too large to be a copy has that name.
    // `playerId` must be file-safe (see LocalPlayerId).
    bool Write(const std::string& playerId, const std::string& name, const std::string& text) const;
    // `playerId`'s copy `name`: "" when there is none yet; nothing (one line logged) when it
    // exists but is no regular file, is larger than MAX_COPY_BYTES or cannot be read.
    std::optional<std::string> Read(const std::string& playerId, const std::string& name) const;

private:
    std::filesystem::path FileOf(const std::string& playerId, const std::string& name) const;

    std::filesystem::path _folder;
};

}  // namespace Engine
