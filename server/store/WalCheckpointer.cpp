// A passive checkpoint: it copies what no reader still needs and never makes a writer wait.
#include "store/WalCheckpointer.h"

#include "store/Store.h"

#include "platform/base/Log.h"

#include <sqlite3.h>

namespace PathwellServer {
namespace {

// Opens without the create flag, so a missing file is an error instead of a new empty database.
std::unique_ptr<sqlite3, int (*)(sqlite3*)> OpenForCheckpoints(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(db, sqlite3_close);
    if (opened != SQLITE_OK) {
        throw StoreError("cannot open the store " + file.string() + " for checkpoints: " +
                         (db ? sqlite3_errmsg(db) : "no memory"));
    }
    return connection;
}

}  // namespace

WalCheckpointer::WalCheckpointer(const std::filesystem::path& file)
    : _db(OpenForCheckpoints(file)), _thread([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(_mutex);
        // Set under the lock so that the thread cannot miss it between testing its condition and
        // going to sleep.
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void WalCheckpointer::NoteWrite() {
    bool due = false;
    {
        std::lock_guard lock(_mutex);
        // The 200th write makes this true. Only the thread resets the count, so writes made before
        // it wakes keep reporting due.
        due = ++_writes >= WRITES_PER_CHECKPOINT;
    }
    if (due) _wake.notify_one();
}

void WalCheckpointer::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stopping || _writes >= WRITES_PER_CHECKPOINT; });
        if (_stopping) return;
        // Reset before the checkpoint, so writes that commit during it count towards the next one.
        _writes = 0;
        // Unlocked while the disk works; otherwise NoteWrite, and the writers queued behind it,
        // would wait here.
        lock.unlock();
        const int result = sqlite3_wal_checkpoint_v2(_db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        // Busy is not logged as a failure: the log stays in place and a later checkpoint can copy
        // it.
        if (result != SQLITE_OK && result != SQLITE_BUSY) {
            Engine::Log::Write(std::string("Store checkpoint failed: ") + sqlite3_errmsg(_db.get()));
        }
        lock.lock();
    }
}

}  // namespace PathwellServer
