// Copies the SQLite store's write-ahead log back into the database file on a thread of its own.
// Left to SQLite, the checkpoint runs inside whichever write happens to fill the log, and that
// request (with every write queued behind it) waits for the disk; here no request ever does.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace PathwellServer {

class WalCheckpointer {
public:
    // Checkpoints the database `file` (already set up by the store) after every
    // WRITES_PER_CHECKPOINT writes. Throws StoreError when it cannot open the file.
    explicit WalCheckpointer(const std::filesystem::path& file);
    // Finishes the checkpoint in progress and stops.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Writes between two checkpoints.
    static constexpr int WRITES_PER_CHECKPOINT = 200;

    // Counts one committed write; wakes the thread when a checkpoint is due. Never blocks on it.
    void NoteWrite();

private:
    void Run();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _db;
    std::mutex _mutex;
    std::condition_variable _wake;
    int _writes = 0;
    bool _stopping = false;
    std::thread _thread;  // last: starts once everything above exists
};

}  // namespace PathwellServer
