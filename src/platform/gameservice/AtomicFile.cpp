#include "platform/gameservice/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace Engine {
namespace {

// Writes all of `text` to the open file `fd` and flushes it to the disk.
bool WriteAndSync(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// Flushes the folder's entry list, so a rename inside it survives a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A temporary name beside `file` that no other writer, in this process or another, uses.
std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    return file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

bool ReplaceFileWhole(const std::filesystem::path& file, const std::string& text, mode_t mode, std::string& problem) {
    const std::filesystem::path temporary = TemporaryBeside(file);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    bool ok = WriteAndSync(fd, text);
    if (!ok) problem = std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        problem = std::strerror(errno);
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), file.c_str()) != 0) {
        problem = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

}  // namespace Engine
