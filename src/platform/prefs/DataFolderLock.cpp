// flock(2) on a lock file that is never deleted: deleting it while another process waits on the
// old file would let two games hold "the" lock at once.
#include "platform/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / FILE_NAME;
    // Non-blocking and no links followed: a FIFO or a link planted under the name cannot stall
    // or redirect the start.
    _fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (_fd < 0) {
        _problem = file.string() + " cannot be opened (" + std::strerror(errno) + ")";
        return;
    }
    struct stat info {};
    if (fstat(_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        _problem = file.string() + " is not a regular file";
        return;
    }
    if (flock(_fd, LOCK_EX | LOCK_NB) == 0) {
        _state = State::Held;
    } else if (errno == EWOULDBLOCK) {
        _state = State::InUse;
    } else {
        _problem = file.string() + " cannot be locked (" + std::strerror(errno) + ")";
    }
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) close(_fd);  // closing releases the lock
}

}  // namespace Engine
