// The local cloud copy: one file per player and saved-game name in a cloud folder, which a sync
// program may carry between devices. A copy is replaced whole (written beside, flushed to disk,
// then renamed over the old one), so a reader or a sync never sees half a copy.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class CloudFiles {
public:
    explicit CloudFiles(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // True for a name a copy may have: 1 to 64 of [A-Za-z0-9._-], so it is one file name.
    static bool IsValidSaveName(const std::string& name);

    // Stores `text` as `playerId`'s copy `name`; false (one line logged) when the folder cannot
    // be made or written. `playerId` must be a file-safe id (see LocalPlayerId).
    bool Write(const std::string& playerId, const std::string& name, const std::string& text) const;
    // `playerId`'s copy `name`: "" when there is none yet; nothing (one line logged) when it
    // exists but cannot be read.
    std::optional<std::string> Read(const std::string& playerId, const std::string& name) const;

    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path FileOf(const std::string& playerId, const std::string& name) const;

    std::filesystem::path _folder;
};

}  // namespace Engine
