// One game per data folder. Two games writing one preferences store would race on its creation
// and on every record, so the first game holds an advisory lock on `pathwell.lock` in the folder
// for its whole run and a second one refuses to start. The lock goes with the process however
// it ends (kill -9 included), so a stale lock never keeps the player out.
#pragma once

#include <filesystem>
#include <string>

namespace Engine {

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "pathwell.lock";

    enum class State {
        Held,         // this process holds the lock
        InUse,        // another process holds it: do not touch the folder
        Unavailable,  // no lock can be taken here (folder not writable, odd lock file): see Problem()
    };

    // Creates `folder` when needed and tries the lock once, without waiting.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State GetState() const { return _state; }
    // Why the lock is Unavailable; empty otherwise.
    const std::string& Problem() const { return _problem; }

private:
    int _fd = -1;
    State _state = State::Unavailable;
    std::string _problem;
};

}  // namespace Engine
