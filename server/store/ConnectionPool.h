// A fixed number of database connections shared by the server's worker threads: a call leases
// one for its duration, so no connection is ever used by two threads at once. Connections are
// opened on first need; one that failed is dropped and a fresh one opened for the next lease.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace PathwellServer {

template <typename Connection>
class ConnectionPool {
public:
    using Opener = std::function<std::unique_ptr<Connection>()>;

    // Up to `size` connections made by `open` (which throws when it cannot connect).
    ConnectionPool(size_t size, Opener open) : _open(std::move(open)), _unopened(size) {}

    // Runs `use` with a connection of its own, waiting while all are leased. When `use` throws,
    // the connection is dropped (it may be broken or inside a failed transaction) and the
    // exception goes on to the caller.
    template <typename Use>
    auto With(Use&& use) {
        std::unique_ptr<Connection> connection = Acquire();
        try {
            if constexpr (std::is_void_v<decltype(use(*connection))>) {
                use(*connection);
                Release(std::move(connection));
            } else {
                auto result = use(*connection);
                Release(std::move(connection));
                return result;
            }
        } catch (...) {
            Release(nullptr);
            throw;
        }
    }

private:
    std::unique_ptr<Connection> Acquire() {
        std::unique_lock lock(_mutex);
        _available.wait(lock, [this] { return !_idle.empty() || _unopened > 0; });
        if (!_idle.empty()) {
            std::unique_ptr<Connection> connection = std::move(_idle.back());
            _idle.pop_back();
            return connection;
        }
        --_unopened;
        lock.unlock();
        try {
            return _open();
        } catch (...) {
            Release(nullptr);
            throw;
        }
    }

    // Puts `connection` back, or frees its place for a new one when it is null.
    void Release(std::unique_ptr<Connection> connection) {
        {
            std::lock_guard lock(_mutex);
            if (connection) _idle.push_back(std::move(connection));
            else ++_unopened;
        }
        _available.notify_one();
    }

    Opener _open;
    std::mutex _mutex;
    std::condition_variable _available;
    std::vector<std::unique_ptr<Connection>> _idle;
    size_t _unopened;
};

}  // namespace PathwellServer
