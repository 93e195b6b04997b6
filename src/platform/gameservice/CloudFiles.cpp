/*
 * Maps a player and a save name to one JSON file below the cloud folder, and reads or replaces
 * that file as a whole. Write and Read build the path through FileOf and share one size limit, so
 * a file too large to read is not overwritten either. Failures are logged here and reach the
 * caller just as a false or an empty optional.
 */
#include "platform/gameservice/CloudFiles.h"

#include "platform/base/FileText.h"
#include "platform/base/Log.h"
#include "platform/gameservice/AtomicFile.h"

#include <system_error>

namespace Engine {
namespace {

constexpr const char* COPY_SUFFIX = ".json";

}  // namespace

// The player id becomes a folder and the name a file in it: player "p1" and name "slot" give
// p1/slot.json. Neither is checked here, so callers must pass plain file names.
std::filesystem::path CloudFiles::FileOf(const std::string& playerId, const std::string& name) const {
    return _folder / playerId / (name + COPY_SUFFIX);
}

bool CloudFiles::Write(const std::string& playerId, const std::string& name, const std::string& text) const {
    const std::filesystem::path file = FileOf(playerId, name);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        Log::Write("The cloud folder " + file.parent_path().string() + " cannot be made (" + error.message() +
                   "); the cloud copy was not written");
        return false;
    }
    // A regular file larger than any copy is something else kept under that name: never replaced.
    // A FIFO or device in its place holds nothing and is replaced by the copy.
    if (std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) > MAX_COPY_BYTES) {
        Log::Write("The cloud copy " + file.string() + " is larger than any saved game; it was left as it is and the "
                   "new copy was not written");
        return false;
    }
    std::string problem;
    if (!ReplaceFileWhole(file, text, 0644, problem)) {
        Log::Write("The cloud copy " + file.string() + " cannot be written (" + problem + ")");
        return false;
    }
    return true;
}

std::optional<std::string> CloudFiles::Read(const std::string& playerId, const std::string& name) const {
    const std::filesystem::path file = FileOf(playerId, name);
    FileText read = ReadFileText(file, MAX_COPY_BYTES);
    // A missing file is a success with empty text, which callers must tell apart from nullopt, a
    // failed read.
    if (read.missing) return std::string();
    if (!read.bytes) {
        Log::Write("The cloud copy " + file.string() + " cannot be read (it " + read.problem + ")");
        return std::nullopt;
    }
    return std::move(read.bytes);
}

}  // namespace Engine
