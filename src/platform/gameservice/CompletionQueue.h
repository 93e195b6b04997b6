// Work that finished on another thread, waiting to run on the main thread: a service's worker
// posts each completion here and the game loop's Poll runs them, so callers only ever see their
// callbacks on the main thread. Posting and running only swap a list under a mutex; running
// never waits for a worker.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

class CompletionQueue {
public:
    // Queues `completion` to run at the next RunPending; safe from any thread.
    void Post(std::function<void()> completion);
    // Queues the call `done(args...)`: the answer to a request refused without any work comes
    // the same way as every other.
    template <typename... Args>
    void PostCall(std::function<void(Args...)> done, Args... args) {
        Post([done = std::move(done), args...] { done(args...); });
    }
    // Runs, in the order they were posted, the completions queued before this call. Ones they
    // post in turn wait for the next call. Main thread only.
    void RunPending();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};

}  // namespace Engine
