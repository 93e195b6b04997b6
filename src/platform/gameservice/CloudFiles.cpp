#include "platform/gameservice/CloudFiles.h"

#include "platform/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine {
namespace {

constexpr size_t MAX_SAVE_NAME_BYTES = 64;
constexpr const char* COPY_SUFFIX = ".json";

std::string SystemError() { return std::strerror(errno); }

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
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A temporary name beside `file` no other writer of this process or another one uses.
std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
    static std::atomic<unsigned> counter{0};
    return file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

bool ReplaceFile(const std::filesystem::path& file, const std::string& text, std::string& problem) {
    const std::filesystem::path temporary = TemporaryBeside(file);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        problem = SystemError();
        return false;
    }
    const bool written = WriteAndSync(fd, text);
    if (!written) problem = SystemError();
    const bool closed = ::close(fd) == 0;
    if (written && !closed) problem = SystemError();
    if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
        if (problem.empty()) problem = SystemError();
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

}  // namespace

bool CloudFiles::IsValidSaveName(const std::string& name) {
    if (name.empty() || name.size() > MAX_SAVE_NAME_BYTES) return false;
    for (const char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                             c == '_' || c == '-';
        if (!allowed) return false;
    }
    return true;
}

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
    std::string problem;
    if (!ReplaceFile(file, text, problem)) {
        Log::Write("The cloud copy " + file.string() + " cannot be written (" + problem + ")");
        return false;
    }
    return true;
}

std::optional<std::string> CloudFiles::Read(const std::string& playerId, const std::string& name) const {
    const std::filesystem::path file = FileOf(playerId, name);
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error) return std::string();
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (error || !in || in.bad()) {
        Log::Write("The cloud copy " + file.string() + " cannot be read");
        return std::nullopt;
    }
    return text.str();
}

}  // namespace Engine
