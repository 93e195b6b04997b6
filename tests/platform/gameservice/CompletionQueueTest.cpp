// Completions posted by other threads run on the polling thread, in the order they were posted,
// and one posted while running waits for the next round.
#include "platform/gameservice/CompletionQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(CompletionQueue, RunsWhatOtherThreadsPostedOnThePollingThreadInOrder) {
    Engine::CompletionQueue queue;
    std::vector<int> ran;
    const std::thread::id main = std::this_thread::get_id();
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            queue.Post([&ran, &main, i] {
                EXPECT_EQ(std::this_thread::get_id(), main);
                ran.push_back(i);
            });
        }
    });
    worker.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the poll";
    queue.RunPending();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    queue.RunPending();
    EXPECT_EQ(ran.size(), 3u) << "each completion runs once";
}

TEST(CompletionQueue, ACompletionPostedWhileRunningWaitsForTheNextRound) {
    Engine::CompletionQueue queue;
    int rounds = 0;
    queue.Post([&] {
        ++rounds;
        queue.Post([&] { ++rounds; });
    });
    queue.RunPending();
    EXPECT_EQ(rounds, 1);
    queue.RunPending();
    EXPECT_EQ(rounds, 2);
}

}  // namespace
