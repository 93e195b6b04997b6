/*
 * Judges a resource path purely by its text, without touching the disk, and joins it to the
 * content root only once it has passed.
 */
#include "platform/base/ResourcePath.h"

#include "platform/base/Log.h"

#include <string>

namespace Engine {
namespace {

bool IsAllowedCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == '/';
}

// Compares whole segments, so "a/../b" is caught while "a..b" passes.
bool HasParentSegment(std::string_view path) {
    size_t start = 0;
    // After a trailing '/', start equals the size; substr then yields an empty segment and the
    // loop ends.
    while (start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string_view segment = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        if (segment == "..") return true;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return false;
}

}  // namespace

bool IsSafeResourcePath(std::string_view path) {
    // Joining an absolute path with operator/ would discard the content root.
    if (path.empty() || path.front() == '/') return false;
    for (char c : path) {
        if (!IsAllowedCharacter(c)) return false;
    }
    return !HasParentSegment(path);
}

std::optional<std::filesystem::path> ResolveResourcePath(const std::filesystem::path& contentRoot,
                                                         std::string_view path) {
    if (!IsSafeResourcePath(path)) {
        Log::Write("Refused resource path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    return contentRoot / std::filesystem::path(std::string(path));
}

}  // namespace Engine
