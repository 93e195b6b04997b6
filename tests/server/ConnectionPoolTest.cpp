// The store's connection pool: a connection serves one lease at a time, one that failed is
// replaced, and a failure to connect does not use up a place in the pool.
#include "store/ConnectionPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <thread>

namespace {

using PathwellServer::ConnectionPool;

// The pool is given a size and a function that opens a connection, and With runs a callable on a
// leased connection and passes on its result or exception. The tests use this fake to see which
// connection they were lent, through its serial, and how many threads are inside it at once,
// through its atomic user count.
struct FakeConnection {
    int serial = 0;
    std::atomic<int> users{0};
};

TEST(ConnectionPool, ReusesAConnectionAndReplacesOneWhoseUseThrew) {
    int opened = 0;
    ConnectionPool<FakeConnection> pool(1, [&opened] {
        auto connection = std::make_unique<FakeConnection>();
        connection->serial = ++opened;
        return connection;
    });
    EXPECT_EQ(pool.With([](FakeConnection& c) { return c.serial; }), 1);
    EXPECT_EQ(pool.With([](FakeConnection& c) { return c.serial; }), 1) << "kept for the next lease";
    // The lambda only throws, so it needs the explicit int return type to match the other uses.
    EXPECT_THROW(pool.With([](FakeConnection&) -> int { throw std::runtime_error("broken"); }), std::runtime_error);
    EXPECT_EQ(pool.With([](FakeConnection& c) { return c.serial; }), 2) << "the failed connection was dropped";
}

TEST(ConnectionPool, AFailedConnectKeepsItsPlace) {
    int attempts = 0;
    ConnectionPool<FakeConnection> pool(1, [&attempts]() -> std::unique_ptr<FakeConnection> {
        // Only the first attempt fails. With a size of one, a place lost to that failure would
        // leave nothing for the second lease.
        if (++attempts == 1) throw std::runtime_error("database down");
        return std::make_unique<FakeConnection>();
    });
    EXPECT_THROW(pool.With([](FakeConnection&) { return 0; }), std::runtime_error);
    EXPECT_EQ(pool.With([](FakeConnection&) { return 7; }), 7) << "the pool of one can still connect";
}

TEST(ConnectionPool, NeverLendsAConnectionToTwoThreadsAtOnce) {
    constexpr int THREADS = 8;
    constexpr int LEASES = 200;
    // Eight threads share three places, so leases have to compete.
    ConnectionPool<FakeConnection> pool(3, [] { return std::make_unique<FakeConnection>(); });
    std::atomic<int> shared{0};
    std::latch start(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&] {
            // The latch holds every thread until all eight have arrived, so their leases overlap.
            start.arrive_and_wait();
            for (int i = 0; i < LEASES; ++i) {
                pool.With([&](FakeConnection& c) {
                    // A count above one after the increment means another thread is using the same
                    // connection; the yield below widens the window for catching that.
                    if (++c.users > 1) ++shared;
                    std::this_thread::yield();
                    --c.users;
                });
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(shared.load(), 0);
}

}  // namespace
