/*
 * Turns a path into either content or a short problem text. Both public functions first go through
 * SizeOf, which asks the file system without opening the file, and then compare the size with the
 * limit. ReadFileText goes on to read in chunks and applies the limit again to the bytes that
 * arrive.
 */
#include "platform/base/FileText.h"

#include <array>
#include <fstream>
#include <system_error>

namespace Engine {
namespace {

// ReadFileText compares a problem with this text to set `missing`, so SizeOf must return exactly
// this constant.
constexpr const char* NO_SUCH_FILE = "cannot be opened (no such file)";

std::string TooLarge(uintmax_t size, size_t maxBytes) {
    return "is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " allowed";
}

// The size of the regular file `file`, or the problem.
std::string SizeOf(const std::filesystem::path& file, uintmax_t& size) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) return NO_SUCH_FILE;
    if (!std::filesystem::is_regular_file(status)) return "is not a regular file";
    size = std::filesystem::file_size(file, error);
    if (error) return "cannot be opened (" + error.message() + ")";
    return {};
}

}  // namespace

std::string CheckFileSize(const std::filesystem::path& file, size_t maxBytes) {
    uintmax_t size = 0;
    if (std::string problem = SizeOf(file, size); !problem.empty()) return problem;
    return size > maxBytes ? TooLarge(size, maxBytes) : std::string();
}

FileText ReadFileText(const std::filesystem::path& file, size_t maxBytes) {
    uintmax_t size = 0;
    if (std::string problem = SizeOf(file, size); !problem.empty()) {
        // Must be worked out before `problem` is moved from.
        const bool missing = problem == NO_SUCH_FILE;
        return {std::nullopt, std::move(problem), missing};
    }
    if (size > maxBytes) return {std::nullopt, TooLarge(size, maxBytes)};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "cannot be opened"};
    std::string bytes;
    bytes.reserve(static_cast<size_t>(size));
    // The file may grow while it is read: the limit holds for what is read, not the size seen.
    std::array<char, 64 * 1024> chunk;
    // The last read usually comes up short and fails, yet gcount still holds its bytes: 70000
    // bytes arrive as 65536, then 4464.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        bytes.append(chunk.data(), static_cast<size_t>(in.gcount()));
        if (bytes.size() > maxBytes) return {std::nullopt, TooLarge(bytes.size(), maxBytes)};
    }
    // Reaching the end sets eof and fail but not bad.
    if (in.bad()) return {std::nullopt, "cannot be read"};
    return {std::move(bytes), {}};
}

}  // namespace Engine
