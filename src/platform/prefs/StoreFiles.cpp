// File kinds, write permission, read-only URIs and moving a damaged store aside.
#include "platform/prefs/StoreFiles.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace Engine::StoreFiles {
namespace fs = std::filesystem;

namespace {

// Bounds the search in MoveAside: once numbers 1 to 1000 are all taken it gives up, and the caller
// falls back to memory.
constexpr int MAX_DAMAGED_COPIES = 1000;
// A hot rollback journal can only be left by a first run killed while creating the table.
const char* const COMPANION_SUFFIXES[] = {"-wal", "-shm", "-journal"};

// Appends to the file name itself, where the path operator / would add a child: "preferences.db"
// and "-wal" give "preferences.db-wal".
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

// A name counts as taken even if only a companion is left under it, since a stray WAL there would
// be paired with the database moved to that name.
bool ExistsAny(const fs::path& file) {
    if (KindOf(file) != FileKind::Missing) return true;
    for (const char* suffix : COMPANION_SUFFIXES) {
        if (KindOf(WithSuffix(file, suffix)) != FileKind::Missing) return true;
    }
    return false;
}

// The slash is kept so the path's separators survive. Bytes from 0x80 up match no range, so each
// byte of a UTF-8 character is escaped on its own.
bool IsUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

}  // namespace

FileKind KindOf(const fs::path& path) {
    std::error_code error;
    // The error_code overload reports failure through the status type instead of throwing. A link
    // whose target is gone counts as Missing.
    const fs::file_status status = fs::status(path, error);
    switch (status.type()) {
        case fs::file_type::not_found: return FileKind::Missing;
        case fs::file_type::regular: return FileKind::Regular;
        case fs::file_type::directory: return FileKind::Directory;
        case fs::file_type::fifo: return FileKind::Fifo;
        // A status that cannot be read (a loop of links, no permission on the folder) is no regular file.
        default: return FileKind::Other;
    }
}

const char* Describe(FileKind kind) {
    switch (kind) {
        case FileKind::Missing: return "missing";
        case FileKind::Regular: return "a regular file";
        case FileKind::Directory: return "a directory";
        case FileKind::Fifo: return "a FIFO";
        case FileKind::Other: return "a device, socket or unreadable entry";
    }
    return "unknown";
}

std::optional<fs::path> OddCompanion(const fs::path& file) {
    for (const char* suffix : COMPANION_SUFFIXES) {
        const fs::path companion = WithSuffix(file, suffix);
        const FileKind kind = KindOf(companion);
        if (kind != FileKind::Missing && kind != FileKind::Regular) return companion;
    }
    return std::nullopt;
}

bool MayWrite(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // SQLite creates its journal files beside the database, so a writable file in a folder without
    // write and search permission is still read-only here.
    if (access(folder.c_str(), W_OK | X_OK) != 0) return false;
    return KindOf(file) == FileKind::Missing || access(file.c_str(), W_OK) == 0;
}

std::string ReadOnlyUri(const fs::path& file, bool immutable) {
    std::string uri = "file:";
    for (const char c : fs::absolute(file).string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            uri += c;
        } else {
            // Room for '%', two hex digits and the terminating null: '?' is byte 0x3F and becomes
            // "%3F".
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            uri += escaped;
        }
    }
    return uri + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    for (int n = 1; n <= MAX_DAMAGED_COPIES; ++n) {
        const fs::path target = WithSuffix(file, ".damaged-" + std::to_string(n));
        // Checked first because a POSIX rename silently replaces an existing file, which would
        // destroy an earlier damaged copy.
        if (ExistsAny(target)) continue;
        std::error_code renameError;
        // The database goes first: if this fails, nothing has moved and the store still has its
        // companions.
        fs::rename(file, target, renameError);
        if (renameError) {
            error = renameError.message();
            return std::nullopt;
        }
        for (const char* suffix : COMPANION_SUFFIXES) {
            const fs::path companion = WithSuffix(file, suffix);
            if (KindOf(companion) != FileKind::Regular) continue;
            std::error_code companionError;
            // With n = 1, "preferences.db-wal" becomes "preferences.db.damaged-1-wal", the name
            // SQLite looks for beside the moved database.
            fs::rename(companion, WithSuffix(target, suffix), companionError);
            if (companionError) fs::remove(companion, companionError);
        }
        return target;
    }
    error = "too many damaged copies";
    return std::nullopt;
}

}  // namespace Engine::StoreFiles
