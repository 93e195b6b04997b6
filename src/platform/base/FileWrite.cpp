#include "platform/base/FileWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Engine {

std::string WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return std::strerror(errno);
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    const int writeError = errno;
    // The close flushes what stdio still buffers, so it can fail where the writes did not.
    const bool closed = std::fclose(out) == 0;
    const int closeError = errno;
    if (!written) return writeError ? std::strerror(writeError) : "the file was written only in part";
    if (!closed) return std::strerror(closeError);
    return {};
}

}  // namespace Engine
