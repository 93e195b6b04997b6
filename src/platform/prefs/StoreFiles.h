// The files of one SQLite store on disk: the database and its WAL, shared-memory and journal
// companions. What kind of file each is (only regular files are ever opened or moved), whether
// this process may write them, the URI that opens the database read-only, and moving a damaged
// store aside. Internal to the prefs module.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine::StoreFiles {

enum class FileKind { Missing, Regular, Directory, Fifo, Other };

// What is at `path`, following symbolic links; found without opening it.
FileKind KindOf(const std::filesystem::path& path);
// "a directory", "a FIFO", ... for log lines.
const char* Describe(FileKind kind);

// The first of `file`'s companions (-wal, -shm, -journal) that exists but is not a regular file.
std::optional<std::filesystem::path> OddCompanion(const std::filesystem::path& file);

// True when this process may write `file` and create its companions beside it.
bool MayWrite(const std::filesystem::path& file);

// A URI that opens `file` read-only; `immutable` also skips locks, the WAL and the journal (for a
// file nobody can be writing). Every byte outside the URI's unreserved set is percent-encoded, so
// a folder name holding '?', '#' or '%' cannot add parameters.
std::string ReadOnlyUri(const std::filesystem::path& file, bool immutable);

// Moves `file` and its companions to the first free `file`.damaged-<n>; the companions keep
// their suffixes so the copy still opens with its WAL. A companion that cannot be moved is
// removed: replayed into the fresh file it would bring back the damaged pages. The new path, or
// nothing with `error` set.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);

}  // namespace Engine::StoreFiles
